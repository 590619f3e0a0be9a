#pragma once

#include <QObject>

#include <atomic>

class QQuickWindow;

namespace mh {

// Measures a window for the benchmarks. At the window's first swapped frame it writes
// "first-frame NS" (CLOCK_MONOTONIC, so that the parent compares it with the time it started
// this process). Then, after warmupMs, it counts frames, process CPU time and the wake-ups of
// the main and render threads (their voluntary context switches) for measureMs, writes
// "frames N cpu-ms C wall-ms W peak-rss-kb R wakeups K" and quits. Without a measure time it
// quits at the first frame. Lines go to standard error, beside the host's protocol.
class FrameProbe : public QObject {
    Q_OBJECT
public:
    FrameProbe(QQuickWindow* window, int warmupMs, int measureMs);

    // "WARMUP_MS,MEASURE_MS" or "0"; false when the text is neither.
    static bool parse(const QString& text, int& warmupMs, int& measureMs);
    // The same for a --probe option's value, saying on standard error what the option takes
    // when the text is neither.
    static bool parseOption(const QString& text, int& warmupMs, int& measureMs);

private:
    void frameSwapped();
    void startMeasuring();
    void finish();

    int m_measureMs;
    int m_warmupMs;
    bool m_first = true;                   // the render thread's
    std::atomic<int> m_renderThread = 0;   // its thread id, from its first frame
    std::atomic<bool> m_measuring = false; // written here, read on the render thread
    std::atomic<qint64> m_frames = 0;
    qint64 m_cpuStartUs = 0;
    qint64 m_wallStartNs = 0;
    qint64 m_wakeupsStart = 0;
};

} // namespace mh
