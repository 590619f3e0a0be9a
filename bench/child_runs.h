#pragma once

// Runs of a benchmark's child programs (the module shell and the bare window) with their
// --probe reports, and the small statistics over them.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mh::bench {

// What one run reported; the measured fields are set only for runs with a measure time.
struct ProbeReport {
    double firstFrameMs = 0; // from the start of the process
    qint64 frames = 0;
    qint64 cpuMs = 0;
    qint64 wallMs = 0;
    qint64 peakRssKb = 0;
    qint64 wakeups = 0; // of the main and render threads

    double cpuPercent() const { return wallMs > 0 ? 100.0 * double(cpuMs) / double(wallMs) : 0; }
    double fps() const { return perSecond(frames); }
    double wakeupsPerSecond() const { return perSecond(wakeups); }
    double perSecond(qint64 count) const {
        return wallMs > 0 ? 1000.0 * double(count) / double(wallMs) : 0;
    }
};

// The exit status of a benchmark that cannot run here, which CTest counts as skipped.
inline constexpr int kSkipped = 77;

// Whether the children have a display to open their windows on; says so when not.
bool displayAvailable();

// Whether the demo media folder holds clip (a path inside it); says so when not.
bool demoMediaAvailable(const QString& media, const QString& clip);

// The environment of every child: software OpenGL, a cache folder of the benchmark's own and
// the media backend's chatter off.
QProcessEnvironment childEnvironment(const QString& cacheFolder);

// Runs program with arguments until it exits (the event loop runs meanwhile, so that an
// in-process backend answers); none when it failed, with why on standard error.
std::optional<ProbeReport> runProbe(const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& environment, int timeoutMs);

double median(std::vector<double> values);

// "--runs N" and the like from the benchmark's own arguments, else fallback.
int intArgument(const QStringList& arguments, const QString& name, int fallback);
QString textArgument(const QStringList& arguments, const QString& name, const QString& fallback);

} // namespace mh::bench
