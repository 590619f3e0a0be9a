// Start-up against a bare Qt Quick window: the time from exec to the first swapped frame, and
// the peak memory once the page has settled. The module opens on its directory page. Beside
// them, the same page's content drawn in plain Qt Quick shows what the content costs on its own,
// and the bare window drawing one rectangle what drawing anything at all costs.
// Runs are interleaved, so that all programs see the same machine; the figures are medians. All
// is measured with software OpenGL, then again on Qt Quick's software renderer.
//   bench_first_frame [--runs N] [--check]
// --check fails when the module is over its budget with OpenGL: 1.5 x the bare window's first
// frame, and 30 MiB above its peak memory.

#include "child_runs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace mh::bench;

namespace {

// Medians over interleaved runs of the four programs, in ms and MiB.
struct Figures {
    double moduleMs = 0;
    double bareMs = 0;
    double plainMs = 0;
    double moduleMiB = 0;
    double bareMiB = 0;
    double plainMiB = 0;
    double rectangleMiB = 0;
};

using Run = std::function<std::optional<ProbeReport>(const QString& probe)>;

struct Programs {
    Run module;
    Run bare;
    Run plain;
    Run rectangle;
};

std::optional<Figures> measure(const Programs& programs, int runs) {
    std::vector<double> moduleMs;
    std::vector<double> bareMs;
    std::vector<double> plainMs;
    for (int i = 0; i < runs; ++i) {
        const auto b = programs.bare(QStringLiteral("0"));
        const auto m = programs.module(QStringLiteral("0"));
        const auto p = programs.plain(QStringLiteral("0"));
        if (!b || !m || !p)
            return std::nullopt;
        bareMs.push_back(b->firstFrameMs);
        moduleMs.push_back(m->firstFrameMs);
        plainMs.push_back(p->firstFrameMs);
    }
    std::vector<double> moduleKb;
    std::vector<double> bareKb;
    std::vector<double> plainKb;
    std::vector<double> rectangleKb;
    for (int i = 0; i < std::max(1, runs / 3); ++i) {
        const auto b = programs.bare(QStringLiteral("1000,500"));
        const auto m = programs.module(QStringLiteral("1000,500"));
        const auto p = programs.plain(QStringLiteral("1000,500"));
        const auto r = programs.rectangle(QStringLiteral("1000,500"));
        if (!b || !m || !p || !r)
            return std::nullopt;
        bareKb.push_back(double(b->peakRssKb));
        moduleKb.push_back(double(m->peakRssKb));
        plainKb.push_back(double(p->peakRssKb));
        rectangleKb.push_back(double(r->peakRssKb));
    }
    return Figures{.moduleMs = median(moduleMs),
                   .bareMs = median(bareMs),
                   .plainMs = median(plainMs),
                   .moduleMiB = median(moduleKb) / 1024,
                   .bareMiB = median(bareKb) / 1024,
                   .plainMiB = median(plainKb) / 1024,
                   .rectangleMiB = median(rectangleKb) / 1024};
}

// The budgets are those of the OpenGL figures.
void print(const Figures& f, int runs, bool withBudgets) {
    const char* frameBudget = withBudgets ? " (budget 1.50)" : "";
    const char* memoryBudget = withBudgets ? " (budget 30)" : "";
    std::printf("first frame, median of %d interleaved runs: module %.0f ms, bare window %.0f ms, "
                "ratio %.2f%s\n",
                runs, f.moduleMs, f.bareMs, f.moduleMs / f.bareMs, frameBudget);
    std::printf("peak RSS on the directory page: module %.1f MiB, bare window %.1f MiB, "
                "difference %.1f MiB%s\n",
                f.moduleMiB, f.bareMiB, f.moduleMiB - f.bareMiB, memoryBudget);
    std::printf("the same content in plain Qt Quick: first frame %.0f ms (%.2f x the bare window; "
                "the module %.2f x it), peak RSS %.1f MiB (bare %+.1f MiB; the module %+.1f MiB)\n",
                f.plainMs, f.plainMs / f.bareMs, f.moduleMs / f.plainMs, f.plainMiB,
                f.plainMiB - f.bareMiB, f.moduleMiB - f.plainMiB);
    std::printf("the bare window drawing one rectangle: peak RSS %.1f MiB (bare %+.1f MiB)\n",
                f.rectangleMiB, f.rectangleMiB - f.bareMiB);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int runs = intArgument(arguments, QStringLiteral("--runs"), 15);
    const bool check = arguments.contains(QStringLiteral("--check"));
    if (!displayAvailable())
        return kSkipped;

    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("settings.json"));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly) || file.write("{}") != 2)
        return 1;
    file.close();
    const auto programs = [&](const QProcessEnvironment& environment) {
        const QString module = QStringLiteral(MH_SHELL);
        const QString bare = QStringLiteral(MH_BARE_WINDOW);
        const auto run = [environment](const QString& program, QStringList arguments) {
            return [=](const QString& probe) {
                return runProbe(program, arguments + QStringList{"--probe", probe}, environment,
                                30000);
            };
        };
        return Programs{.module = run(module, {"--settings", settings}),
                        .bare = run(bare, {}),
                        .plain = run(bare, {"--plain-directory"}),
                        .rectangle = run(bare, {"--one-rectangle"})};
    };
    const auto environment = childEnvironment(folder.filePath(QStringLiteral("cache")));
    const Programs openGL = programs(environment);

    // The first launch also bakes the shaders into the cache folder.
    const auto coldModule = openGL.module(QStringLiteral("0"));
    const auto coldBare = openGL.bare(QStringLiteral("0"));
    if (!coldModule || !coldBare || !openGL.plain(QStringLiteral("0")))
        return 1;
    const auto figures = measure(openGL, runs);
    // Qt Quick's own software renderer draws the directory page the same, and compiles no
    // shaders: beside the figures above, it shows what the module costs where drawing does not
    // load a shader compiler into the process, as software OpenGL does.
    QProcessEnvironment softwareEnvironment = environment;
    softwareEnvironment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    const auto software = measure(programs(softwareEnvironment), runs);
    if (!figures || !software)
        return 1;

    std::printf("first launch (shader cache cold): module %.0f ms, bare window %.0f ms\n",
                coldModule->firstFrameMs, coldBare->firstFrameMs);
    print(*figures, runs, true);
    std::printf("\non Qt Quick's software renderer:\n");
    print(*software, runs, false);
    const bool within =
        figures->moduleMs / figures->bareMs <= 1.5 && figures->moduleMiB - figures->bareMiB <= 30;
    return check && !within ? 1 : 0;
}
