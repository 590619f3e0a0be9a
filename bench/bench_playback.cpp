// Playback against a bare Qt Quick window that plays the same clip: CPU time, frames and
// wake-ups a second while a screen of the module plays its clip, and the peak memory. The
// screens: an assessment page (its information sheet opens by itself), in the module shell,
// and the prescription, workout exercise and coming-up screens, in the gallery; and the phase
// screen, whose count-down is all that moves. The gallery gives the phase and coming-up screens a
// count-down that outlasts the measurement, so that no other screen comes meanwhile. Medians of
// interleaved runs; the clips come from the demo media, through the demo backend, and are in the
// module's cache before the measured runs.
//   bench_playback [--runs N] [--warmup-ms MS] [--measure-ms MS] [--media DIR] [--only TEXT]
//                  [--check]
// --only measures only the screens whose name contains TEXT.
// --check fails when a screen spends more than twice the bare window's CPU time, or the lone
// count-down draws more than 2 frames or wakes the main and render threads more than 10 times a
// second.

#include "child_runs.h"
#include "demo_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

using namespace mh::bench;

namespace {

// A multiple-choice assessment: its clip plays on the page and in the information sheet.
constexpr int kAssessmentId = 2;
const char* const kKey = "bench-demo-key";

// A screen of the module that plays a clip, or only counts down when it has none.
struct Screen {
    const char* name;
    const char* galleryShot; // shown by the gallery; none: the assessment page, by the shell
    const char* clip;        // of the demo media
    int loadMs;              // from the first frame until the screen plays, added to the warm-up
};

const Screen kScreens[] = {
    {"assessment page", nullptr, "assessments/deep-squat.mp4", 0},
    {"prescription screen", "prescription-timer.png", "exercises/chin-tucks.mp4", 2500},
    {"workout exercise screen", "workout-session-exercise.png", "assessments/thoracic-rotation.mp4",
     5000},
    {"coming-up screen", "workout-session-coming-up.png", "assessments/thoracic-rotation.mp4",
     5000},
    {"lone count-down (phase screen)", "workout-session-phase.png", nullptr, 5000},
};

struct Figures {
    std::vector<double> cpu, fps, wakeups, rss;

    void add(const ProbeReport& report) {
        cpu.push_back(report.cpuPercent());
        fps.push_back(report.fps());
        wakeups.push_back(report.wakeupsPerSecond());
        rss.push_back(double(report.peakRssKb) / 1024);
    }
};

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
    const QString only = textArgument(arguments, QStringLiteral("--only"), QString());
    std::vector<Screen> screens;
    for (const Screen& screen : kScreens)
        if (QLatin1String(screen.name).contains(only))
            screens.push_back(screen);
    if (!displayAvailable())
        return kSkipped;
    std::map<QString, QString> clips; // by the demo media's name: its file
    for (const Screen& screen : screens) {
        if (!screen.clip)
            continue;
        const QString clip = QDir(media).filePath(QLatin1String(screen.clip));
        if (!QFile::exists(clip)) {
            std::printf("skipped: no %s (demo/media/make_media.sh %s makes it)\n", qPrintable(clip),
                        qPrintable(media));
            return kSkipped;
        }
        clips[QLatin1String(screen.clip)] = clip;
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
    const auto probe = [&](int loadMs) {
        return QStringLiteral("%1,%2").arg(warmupMs + loadMs).arg(measureMs);
    };
    const auto timeoutMs = [&](int loadMs) { return loadMs + warmupMs + measureMs + 30000; };
    const auto screenRun = [&](const Screen& screen) {
        if (!screen.galleryShot)
            return runProbe(QStringLiteral(MH_SHELL), {"--settings", settings, "--probe", probe(0)},
                            environment, timeoutMs(0));
        return runProbe(
            QStringLiteral(MH_GALLERY),
            {"--shot", QLatin1String(screen.galleryShot), "--probe", probe(screen.loadMs)},
            environment, timeoutMs(screen.loadMs));
    };
    const auto bareRun = [&](const QString& clip) {
        return runProbe(QStringLiteral(MH_BARE_WINDOW), {"--clip", clip, "--probe", probe(0)},
                        environment, timeoutMs(0));
    };

    for (const Screen& screen : screens) // fills the module's cache with the clips
        if (!screenRun(screen))
            return 1;
    std::map<QString, Figures> bare; // by clip
    std::vector<Figures> module(screens.size());
    for (int i = 0; i < runs; ++i) {
        for (const auto& [name, clip] : clips) {
            const auto report = bareRun(clip);
            if (!report)
                return 1;
            bare[name].add(*report);
        }
        for (size_t s = 0; s < screens.size(); ++s) {
            const auto report = screenRun(screens[s]);
            if (!report)
                return 1;
            module[s].add(*report);
        }
    }

    std::printf("while the clips play, medians of %d interleaved runs of %d ms:\n", runs,
                measureMs);
    bool withinBudget = true;
    for (size_t s = 0; s < screens.size(); ++s) {
        const Screen& screen = screens[s];
        const Figures& m = module[s];
        if (!screen.clip) {
            const double fps = median(m.fps);
            const double wakeups = median(m.wakeups);
            std::printf("  %s: CPU %.1f %%, %.1f frames and %.1f wake-ups of the main and render "
                        "threads a second (budgets 2 and 10)\n",
                        screen.name, median(m.cpu), fps, wakeups);
            withinBudget = withinBudget && fps <= 2 && wakeups <= 10;
            continue;
        }
        const Figures& b = bare[QLatin1String(screen.clip)];
        const double cpuRatio = median(m.cpu) / median(b.cpu);
        std::printf("  %s: CPU %.0f %% against the bare window's %.0f %%, ratio %.2f (budget "
                    "2.00); frames a second %.1f against %.1f; wake-ups a second %.0f against "
                    "%.0f; peak RSS %.1f MiB against %.1f MiB\n",
                    screen.name, median(m.cpu), median(b.cpu), cpuRatio, median(m.fps),
                    median(b.fps), median(m.wakeups), median(b.wakeups), median(m.rss),
                    median(b.rss));
        withinBudget = withinBudget && cpuRatio <= 2;
    }
    return check && !withinBudget ? 1 : 0;
}
