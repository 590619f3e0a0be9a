// Playback against a bare Qt Quick window that plays the same clip: CPU time and frames a
// second while an assessment page plays its clip (its information sheet opens by itself), and
// the peak memory. Medians of interleaved runs; the clip comes from the demo media, through the
// demo backend, and is in the module's cache before the measured runs.
//   bench_playback [--runs N] [--warmup-ms MS] [--measure-ms MS] [--media DIR] [--check]
// --check fails when the module spends more than twice the bare window's CPU time.

#include "child_runs.h"
#include "demo_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace mh::bench;

namespace {

// A multiple-choice assessment: its clip plays on the page and in the information sheet.
constexpr int kAssessmentId = 2;
const char* const kClip = "assessments/deep-squat.mp4";
const char* const kKey = "bench-demo-key";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int runs = intArgument(arguments, QStringLiteral("--runs"), 7);
    const int warmupMs = intArgument(arguments, QStringLiteral("--warmup-ms"), 3000);
    const int measureMs = intArgument(arguments, QStringLiteral("--measure-ms"), 5000);
    const QString media =
        textArgument(arguments, QStringLiteral("--media"), QStringLiteral(MH_DEMO_MEDIA));
    const bool check = arguments.contains(QStringLiteral("--check"));
    if (!displayAvailable())
        return kSkipped;
    const QString clip = QDir(media).filePath(QLatin1String(kClip));
    if (!QFile::exists(clip)) {
        std::printf("skipped: no %s (demo/media/make_media.sh %s makes it)\n", qPrintable(clip),
                    qPrintable(media));
        return kSkipped;
    }

    mh::DemoBackend backend({.apiKey = QString::fromLatin1(kKey), .mediaFolder = media});
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("settings.json"));
    QFile file(settings);
    const QByteArray text = QStringLiteral(R"({"apiKey":"%1","userId":"bench-user",)"
                                           R"("apiBaseUrl":"%2","startingPage":"assessment",)"
                                           R"("assessmentId":%3})")
                                .arg(QString::fromLatin1(kKey), backend.baseUrl())
                                .arg(kAssessmentId)
                                .toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return 1;
    file.close();
    const auto environment = childEnvironment(folder.filePath(QStringLiteral("cache")));
    const QString probe = QStringLiteral("%1,%2").arg(warmupMs).arg(measureMs);
    const int timeoutMs = warmupMs + measureMs + 30000;
    const auto moduleRun = [&] {
        return runProbe(QStringLiteral(MH_SHELL), {"--settings", settings, "--probe", probe},
                        environment, timeoutMs);
    };
    const auto bareRun = [&] {
        return runProbe(QStringLiteral(MH_BARE_WINDOW), {"--clip", clip, "--probe", probe},
                        environment, timeoutMs);
    };

    if (!moduleRun()) // fills the module's cache with the clip
        return 1;
    std::vector<double> cpu[2], fps[2], rss[2];
    for (int i = 0; i < runs; ++i) {
        const auto b = bareRun();
        const auto m = moduleRun();
        if (!b || !m)
            return 1;
        int side = 0;
        for (const auto& report : {*b, *m}) {
            cpu[side].push_back(report.cpuPercent());
            fps[side].push_back(report.fps());
            rss[side].push_back(double(report.peakRssKb) / 1024);
            ++side;
        }
    }
    const double cpuRatio = median(cpu[1]) / median(cpu[0]);
    std::printf("while the clip plays, medians of %d interleaved runs of %d ms:\n", runs,
                measureMs);
    std::printf("  CPU: module %.0f %%, bare window %.0f %%, ratio %.2f (budget 2.00)\n",
                median(cpu[1]), median(cpu[0]), cpuRatio);
    std::printf("  frames a second: module %.1f, bare window %.1f\n", median(fps[1]),
                median(fps[0]));
    std::printf("  peak RSS: module %.1f MiB, bare window %.1f MiB, difference %.1f MiB\n",
                median(rss[1]), median(rss[0]), median(rss[1]) - median(rss[0]));
    return check && cpuRatio > 2 ? 1 : 0;
}
