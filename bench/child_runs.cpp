/*
 * Starts a benchmark's child programs and turns what they print on standard error into figures.
 * The two availability checks come first, so that a benchmark can skip before it starts anything;
 * childEnvironment then supplies the settings that runProbe hands to the child. runProbe blocks
 * its caller but keeps the event loop turning, and passes on a report only after a clean exit with
 * a first-frame line. The argument readers and the median keep no state.
 */
#include "child_runs.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace mh::bench {

namespace {

// The child's first-frame stamp is subtracted from a reading of this clock, so both must be
// nanoseconds of the same clock. CLOCK_MONOTONIC is shared by the processes of one machine and
// does not jump when the wall clock is set.
qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

bool displayAvailable() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::printf("skipped: no display (./run bench and ./run test give the benchmarks one)\n");
    return false;
}

bool demoMediaAvailable(const QString& media, const QString& clip) {
    if (QFile::exists(QDir(media).filePath(clip)))
        return true;
    std::printf("skipped: no %s in %s (demo/media/make_media.sh makes it)\n", qPrintable(clip),
                qPrintable(media));
    return false;
}

// Starts from the benchmark's own environment, so the display variables reach the child; insert
// replaces a value that is already set.
QProcessEnvironment childEnvironment(const QString& cacheFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("default.debug=false;qt.multimedia.*=false"));
    return environment;
}

std::optional<ProbeReport> runProbe(const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& environment, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    QEventLoop loop;
    // A program that cannot start emits errorOccurred but not finished, so either signal has to
    // end the loop. The timer ends it for a child that hangs.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    const qint64 started = monotonicNs();
    process.start(program, arguments);
    loop.exec();
    // A process still running here outlasted the loop; it is killed and waited for before the
    // QProcess goes out of scope.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s: no report within %d ms\n", qPrintable(program), timeoutMs);
        return std::nullopt;
    }
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // Multiline anchors find the report lines among whatever else the child logs.
    static const QRegularExpression firstFrame(QStringLiteral("^first-frame (\\d+)$"),
                                               QRegularExpression::MultilineOption);
    static const QRegularExpression measured(
        QStringLiteral(
            "^frames (\\d+) cpu-ms (\\d+) wall-ms (\\d+) peak-rss-kb (\\d+) wakeups (\\d+)$"),
        QRegularExpression::MultilineOption);
    const auto first = firstFrame.match(errors);
    // A program that never started wrote no first-frame line, so the second test catches it
    // whatever the exit code says.
    if (process.exitCode() != 0 || !first.hasMatch()) {
        std::fprintf(stderr, "%s failed (exit %d):\n%s\n", qPrintable(program), process.exitCode(),
                     qPrintable(errors.right(2000)));
        return std::nullopt;
    }
    ProbeReport report;
    // Nanoseconds to milliseconds: started at 5,000,000,000 with a first frame at 5,250,000,000
    // gives 250.
    report.firstFrameMs = double(first.captured(1).toLongLong() - started) / 1e6;
    // Without this line the fields stay 0, and the report's rates then come out as 0 instead of
    // dividing by zero.
    if (const auto m = measured.match(errors); m.hasMatch()) {
        report.frames = m.captured(1).toLongLong();
        report.cpuMs = m.captured(2).toLongLong();
        report.wallMs = m.captured(3).toLongLong();
        report.peakRssKb = m.captured(4).toLongLong();
        report.wakeups = m.captured(5).toLongLong();
    }
    return report;
}

// Sorts its own copy. An even count averages the middle two: {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int intArgument(const QStringList& arguments, const QString& name, int fallback) {
    const qsizetype at = arguments.indexOf(name);
    bool ok = false;
    // A name at the end of the line yields an empty string here, which fails toInt and so gives
    // the fallback, as text that is no number does.
    const int value = at >= 0 ? arguments.value(at + 1).toInt(&ok) : 0;
    return ok ? value : fallback;
}

QString textArgument(const QStringList& arguments, const QString& name, const QString& fallback) {
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
}

} // namespace mh::bench
