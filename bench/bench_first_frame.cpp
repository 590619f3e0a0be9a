// Start-up against a bare Qt Quick window: the time from exec to the first swapped frame, and
// the peak memory once the page has settled. The module opens on its directory page. Beside
// them, the same page's content drawn in plain Qt Quick shows what the content costs on its own,
// and the bare window drawing one rectangle what drawing anything at all costs.
// Runs are interleaved, so that all programs see the same machine; the figures are medians.
//   bench_first_frame [--runs N] [--check]
// --check fails when the module is over its budget: 1.5 x the bare window's first frame, and
// 30 MiB above its peak memory.

#include "child_runs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace mh::bench;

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
    const auto environment = childEnvironment(folder.filePath(QStringLiteral("cache")));
    const QString module = QStringLiteral(MH_SHELL);
    const QString bare = QStringLiteral(MH_BARE_WINDOW);
    const auto moduleRun = [&](const QString& probe) {
        return runProbe(module, {"--settings", settings, "--probe", probe}, environment, 30000);
    };
    const auto bareRun = [&](const QString& probe) {
        return runProbe(bare, {"--probe", probe}, environment, 30000);
    };
    const auto plainRun = [&](const QString& probe) {
        return runProbe(bare, {"--plain-directory", "--probe", probe}, environment, 30000);
    };
    const auto rectangleRun = [&](const QString& probe) {
        return runProbe(bare, {"--one-rectangle", "--probe", probe}, environment, 30000);
    };

    // The first launch also bakes the shaders into the cache folder.
    const auto coldModule = moduleRun(QStringLiteral("0"));
    const auto coldBare = bareRun(QStringLiteral("0"));
    if (!coldModule || !coldBare || !plainRun(QStringLiteral("0")))
        return 1;

    std::vector<double> moduleMs;
    std::vector<double> bareMs;
    std::vector<double> plainMs;
    for (int i = 0; i < runs; ++i) {
        const auto b = bareRun(QStringLiteral("0"));
        const auto m = moduleRun(QStringLiteral("0"));
        const auto p = plainRun(QStringLiteral("0"));
        if (!b || !m || !p)
            return 1;
        bareMs.push_back(b->firstFrameMs);
        moduleMs.push_back(m->firstFrameMs);
        plainMs.push_back(p->firstFrameMs);
    }
    std::vector<double> moduleKb;
    std::vector<double> bareKb;
    std::vector<double> plainKb;
    std::vector<double> rectangleKb;
    for (int i = 0; i < std::max(1, runs / 3); ++i) {
        const auto b = bareRun(QStringLiteral("1000,500"));
        const auto m = moduleRun(QStringLiteral("1000,500"));
        const auto p = plainRun(QStringLiteral("1000,500"));
        const auto r = rectangleRun(QStringLiteral("1000,500"));
        if (!b || !m || !p || !r)
            return 1;
        bareKb.push_back(double(b->peakRssKb));
        moduleKb.push_back(double(m->peakRssKb));
        plainKb.push_back(double(p->peakRssKb));
        rectangleKb.push_back(double(r->peakRssKb));
    }

    const double firstModule = median(moduleMs);
    const double firstBare = median(bareMs);
    const double frameRatio = firstModule / firstBare;
    const double rssModule = median(moduleKb) / 1024;
    const double rssBare = median(bareKb) / 1024;
    const double firstPlain = median(plainMs);
    const double rssPlain = median(plainKb) / 1024;
    const double rssRectangle = median(rectangleKb) / 1024;
    std::printf("first launch (shader cache cold): module %.0f ms, bare window %.0f ms\n",
                coldModule->firstFrameMs, coldBare->firstFrameMs);
    std::printf("first frame, median of %d interleaved runs: module %.0f ms, bare window %.0f ms, "
                "ratio %.2f (budget 1.50)\n",
                runs, firstModule, firstBare, frameRatio);
    std::printf("peak RSS on the directory page: module %.1f MiB, bare window %.1f MiB, "
                "difference %.1f MiB (budget 30)\n",
                rssModule, rssBare, rssModule - rssBare);
    std::printf(
        "the same content in plain Qt Quick: first frame %.0f ms (%.2f x the bare window; "
        "the module %.2f x it), peak RSS %.1f MiB (bare + %.1f MiB; the module + %.1f MiB)\n",
        firstPlain, firstPlain / firstBare, firstModule / firstPlain, rssPlain, rssPlain - rssBare,
        rssModule - rssPlain);
    std::printf("the bare window drawing one rectangle: peak RSS %.1f MiB (bare + %.1f MiB)\n",
                rssRectangle, rssRectangle - rssBare);
    const bool within = frameRatio <= 1.5 && rssModule - rssBare <= 30;
    return check && !within ? 1 : 0;
}
