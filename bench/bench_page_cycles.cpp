// Memory over hours of use: the module shell opens an assessment page that plays its clip,
// closes it again for the directory page, and so on, driven as a host drives it (each
// "getResult" with another starting page starts the module over on that page). The shell's
// resident memory is sampled after every page, with the part in the allocator's per-thread
// arenas. The clip comes from the demo media, through the demo backend, and is in the module's
// cache before the first page.
//   bench_page_cycles [--pages N] [--open-ms MS] [--media DIR] [--check]
// --check fails when the memory grows by more than 5 MiB per 100 pages after the first 30.

#include "child_runs.h"
#include "demo_backend.h"
#include "process_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace mh::bench;

namespace {

constexpr int kAssessmentId = 2; // its clip plays on the page and in its information sheet
const char* const kKey = "bench-demo-key";
constexpr int kSettledPages = 30; // the pages after which the memory should stay flat
constexpr double kBudgetMiBPer100 = 5;

void wait(int ms) {
    QEventLoop loop; // the demo backend answers meanwhile
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The host's "getResult" line with these settings.
QByteArray settingsLine(const QString& baseUrl, const QString& startingPage) {
    const QJsonObject settings{{"apiKey", QString::fromLatin1(kKey)},
                               {"userId", "bench-user"},
                               {"apiBaseUrl", baseUrl},
                               {"startingPage", startingPage},
                               {"assessmentId", kAssessmentId}};
    const QJsonObject line{
        {"method", "getResult"},
        {"argument", QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact))}};
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

double mib(qint64 kb) {
    return double(kb) / 1024;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int pages = intArgument(arguments, QStringLiteral("--pages"), 300);
    const int openMs = intArgument(arguments, QStringLiteral("--open-ms"), 1500);
    const QString media =
        textArgument(arguments, QStringLiteral("--media"), QStringLiteral(MH_DEMO_MEDIA));
    const bool check = arguments.contains(QStringLiteral("--check"));
    if (!displayAvailable())
        return kSkipped;
    if (!QFile::exists(QDir(media).filePath(QStringLiteral("assessments/deep-squat.mp4")))) {
        std::printf("skipped: no demo media in %s (demo/media/make_media.sh makes it)\n",
                    qPrintable(media));
        return kSkipped;
    }

    mh::DemoBackend backend({.apiKey = QString::fromLatin1(kKey), .mediaFolder = media});
    QTemporaryDir folder;
    QProcess shell;
    shell.setProcessEnvironment(childEnvironment(folder.filePath(QStringLiteral("cache"))));
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    shell.start(QStringLiteral(MH_SHELL), {});
    if (!shell.waitForStarted())
        return 1;
    const QByteArray assessment = settingsLine(backend.baseUrl(), QStringLiteral("assessment"));
    const QByteArray directory = settingsLine(backend.baseUrl(), QStringLiteral("directory"));
    shell.write(directory);
    wait(3000); // the window, the graphics and the first page
    shell.write(assessment);
    wait(3000); // the clip into the cache
    shell.write(directory);
    wait(500);

    std::vector<ProcessMemory> samples;
    for (int page = 0; page < pages && shell.state() == QProcess::Running; ++page) {
        shell.write(assessment);
        wait(openMs);
        shell.write(directory);
        wait(openMs / 3);
        samples.push_back(processMemory(shell.processId()));
    }
    const bool ran = shell.state() == QProcess::Running && int(samples.size()) == pages;
    shell.kill();
    shell.waitForFinished();
    if (!ran || pages <= kSettledPages) {
        std::fprintf(stderr, ran ? "--pages must be more than %d\n" : "the shell ended early\n",
                     kSettledPages);
        return 1;
    }

    // The least-squares slope of the samples after the first pages: a page's sample rises and
    // falls by a few MiB with what the allocator happens to hold at that moment.
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    const int n = pages - kSettledPages + 1;
    for (int at = kSettledPages - 1; at < pages; ++at) {
        const double y = mib(samples[at].rssKb);
        sumX += at;
        sumY += y;
        sumXX += double(at) * at;
        sumXY += at * y;
    }
    const double per100 = 100 * (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
    std::printf("%d assessment pages opened and closed, %d ms each:\n", pages, openMs);
    for (int at : {0, kSettledPages - 1, (pages - 1) / 2, pages - 1})
        std::printf("  after page %d: RSS %.1f MiB, of it %.1f MiB in %d per-thread arenas\n",
                    at + 1, mib(samples[at].rssKb), mib(samples[at].arenaRssKb),
                    samples[at].arenas);
    std::printf("  growth after the first %d (fitted): %.2f MiB per 100 pages (budget %.0f)\n",
                kSettledPages, per100, kBudgetMiBPer100);
    return check && per100 > kBudgetMiBPer100 ? 1 : 0;
}
