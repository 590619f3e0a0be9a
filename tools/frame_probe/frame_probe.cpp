/*
 * Reports when a window first shows a frame, then what drawing costs over a fixed time, as
 * differences between two readings of the process's counters. frameSwapped() runs on whichever
 * thread swaps frames and, at the first one, queues the next step to the probe's own thread. There
 * timers lead through startMeasuring(), which takes the first readings, to finish(), which takes
 * the second, prints and quits. The atomics carry the thread id, the measuring flag and the frame
 * count between the two threads.
 */
#include "frame_probe.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace mh {

namespace {

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// User and system time together: 1.25 s and 0.5 s give 1'000'000 + 250'000 + 500'000 = 1'750'000.
qint64 cpuUs(const rusage& usage) {
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1'000'000 +
           usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

rusage selfUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// How often a thread of this process went to sleep and was woken again.
qint64 voluntarySwitches(int thread) {
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    // Matched only at the start of a line, since the nonvoluntary_ctxt_switches line holds the
    // same text further in.
    const std::string key = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size()));
    // Also the result when the thread has ended and its status file cannot be opened.
    return 0;
}

// The main thread's, and the render thread's when it is another.
qint64 wakeups(int renderThread) {
    // On Linux the main thread's id is the process id; a window that renders on the main thread is
    // thus counted once.
    const int main = int(getpid());
    return voluntarySwitches(main) +
           (renderThread != 0 && renderThread != main ? voluntarySwitches(renderThread) : 0);
}

} // namespace

FrameProbe::FrameProbe(QQuickWindow* window, int warmupMs, int measureMs)
    : QObject(window)
    , m_measureMs(measureMs)
    , m_warmupMs(warmupMs) {
    // Direct: on the render thread, as close to the swap as the window tells it.
    connect(window, &QQuickWindow::frameSwapped, this, &FrameProbe::frameSwapped,
            Qt::DirectConnection);
}

bool FrameProbe::parse(const QString& text, int& warmupMs, int& measureMs) {
    const QStringList parts = text.split(QLatin1Char(','));
    // "500,2000" gives 500 and 2000, and "500" alone gives a measure time of 0; three parts, an
    // empty text or a negative number fail.
    bool ok = parts.size() <= 2;
    warmupMs = ok ? parts.value(0).toInt(&ok) : 0;
    bool measureOk = true;
    measureMs = parts.size() == 2 ? parts[1].toInt(&measureOk) : 0;
    return ok && measureOk && warmupMs >= 0 && measureMs >= 0;
}

bool FrameProbe::parseOption(const QString& text, int& warmupMs, int& measureMs) {
    if (parse(text, warmupMs, measureMs))
        return true;
    std::fprintf(stderr, "--probe takes WARMUP_MS[,MEASURE_MS]\n");
    return false;
}

void FrameProbe::frameSwapped() {
    if (m_first) {
        m_first = false;
        // Stored before the call below is queued, so startMeasuring() finds it set.
        m_renderThread = int(gettid());
        std::fprintf(stderr, "first-frame %lld\n", static_cast<long long>(monotonicNs()));
        std::fflush(stderr);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_measureMs == 0)
                    QCoreApplication::exit(0);
                else
                    QTimer::singleShot(m_warmupMs, this, &FrameProbe::startMeasuring);
            },
            Qt::QueuedConnection);
        return;
    }
    if (m_measuring)
        ++m_frames;
}

void FrameProbe::startMeasuring() {
    m_cpuStartUs = cpuUs(selfUsage());
    m_wallStartNs = monotonicNs();
    m_wakeupsStart = wakeups(m_renderThread);
    // Set after the readings above, so that no frame is counted before they are taken.
    m_measuring = true;
    QTimer::singleShot(m_measureMs, this, &FrameProbe::finish);
}

void FrameProbe::finish() {
    m_measuring = false;
    const rusage usage = selfUsage();
    // The peak memory is the process's since its start, not that of the measured time; the other
    // figures are differences.
    std::fprintf(stderr, "frames %lld cpu-ms %lld wall-ms %lld peak-rss-kb %ld wakeups %lld\n",
                 static_cast<long long>(m_frames),
                 static_cast<long long>((cpuUs(usage) - m_cpuStartUs) / 1000),
                 static_cast<long long>((monotonicNs() - m_wallStartNs) / 1'000'000),
                 usage.ru_maxrss, static_cast<long long>(wakeups(m_renderThread) - m_wakeupsStart));
    std::fflush(stderr);
    QCoreApplication::exit(0);
}

} // namespace mh
