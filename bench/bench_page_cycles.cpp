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
#include "memory_growth.h"

#include <QCoreApplication>
#include <QEventLoop>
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

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int pages = intArgument(arguments, QStringLiteral("--pages"), 300);
    const int openMs = intArgument(arguments, QStringLiteral("--open-ms"), 1500);
    const QString media =
        textArgument(arguments, QStringLiteral("--media"), QStringLiteral(MH_DEMO_MEDIA));
    const bool check = arguments.contains(QStringLiteral("--check"));
    if (!displayAvailable() ||
        !demoMediaAvailable(media, QStringLiteral("assessments/deep-squat.mp4")))
        return kSkipped;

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
    if (!ran || pages <= kSettledRounds) {
        std::fprintf(stderr, ran ? "--pages must be more than %d\n" : "the shell ended early\n",
                     kSettledRounds);
        return 1;
    }

    const double per100 = growthMiBPer100(samples);
    std::printf("%d assessment pages opened and closed, %d ms each:\n", pages, openMs);
    printGrowth(samples, "page", kBudgetMiBPer100);
    return check && per100 > kBudgetMiBPer100 ? 1 : 0;
}
