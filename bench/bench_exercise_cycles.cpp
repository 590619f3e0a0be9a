// Memory over hours of use: a hundred prescribed exercises opened from the prescriptions list,
// each playing its clip for a while, and closed again, by taps in the module's own window
// (bench_exercise_window). Its resident memory is sampled after every exercise, with the part in
// the allocator's per-thread arenas. The clips come from the demo media through the demo
// backend, as a user whose knee and shoulder answers are low, so that exercises are prescribed.
//   bench_exercise_cycles [--exercises N] [--open-ms MS] [--media DIR] [--check]
// --check fails when the memory grows by more than 5 MiB per 100 exercises after the first 30.

#include "child_runs.h"
#include "demo_backend.h"
#include "memory_growth.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace mh::bench;

namespace {

const char* const kKey = "bench-demo-key";
const char* const kUser = "bench-user";
constexpr double kBudgetMiBPer100 = 5;

// Stores low answers for the shoulder (left and right) and knee assessments.
bool storeLowAnswers(const QString& baseUrl) {
    const QByteArray answers =
        QByteArray(R"([{"user_id":")") + kUser +
        R"(","assessment_values":{"1":{"left_value":"1","right_value":"1"},"2":"1"}}])";
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(baseUrl + QStringLiteral("/api/v1/assessment_values")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", QByteArray("Apikey ") + kKey);
    std::unique_ptr<QNetworkReply> reply(network.post(request, answers));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return reply->error() == QNetworkReply::NoError;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int exercises = intArgument(arguments, QStringLiteral("--exercises"), 100);
    const int openMs = intArgument(arguments, QStringLiteral("--open-ms"), 1500);
    const QString media =
        textArgument(arguments, QStringLiteral("--media"), QStringLiteral(MH_DEMO_MEDIA));
    const bool check = arguments.contains(QStringLiteral("--check"));
    if (!displayAvailable() ||
        !demoMediaAvailable(media, QStringLiteral("exercises/chin-tucks.mp4")))
        return kSkipped;
    if (exercises <= kSettledRounds) {
        std::fprintf(stderr, "--exercises must be more than %d\n", kSettledRounds);
        return 1;
    }

    mh::DemoBackend backend({.apiKey = QString::fromLatin1(kKey), .mediaFolder = media});
    if (!storeLowAnswers(backend.baseUrl())) {
        std::fprintf(stderr, "the demo backend did not take the answers\n");
        return 1;
    }
    QTemporaryDir folder;
    QFile settings(folder.filePath(QStringLiteral("settings.json")));
    const QByteArray text = QStringLiteral(R"({"apiKey":"%1","userId":"%2","apiBaseUrl":"%3",)"
                                           R"("startingPage":"prescriptions"})")
                                .arg(QLatin1String(kKey), QLatin1String(kUser), backend.baseUrl())
                                .toUtf8();
    if (!settings.open(QIODevice::WriteOnly) || settings.write(text) != text.size())
        return 1;
    settings.close();

    QProcess window;
    window.setProcessEnvironment(childEnvironment(folder.filePath(QStringLiteral("cache"))));
    window.setStandardErrorFile(QProcess::nullDevice());
    std::vector<ProcessMemory> samples;
    QEventLoop loop;
    QObject::connect(&window, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (window.canReadLine()) {
            const QByteArray line = window.readLine();
            if (line.startsWith("closed "))
                samples.push_back(processMemory(window.processId()));
            else if (line.startsWith("failed: "))
                std::fprintf(stderr, "%s", line.constData());
        }
    });
    QObject::connect(&window, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&window, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Far more than the rounds take: the first clips come through the backend meanwhile.
    QTimer::singleShot(30000 + exercises * openMs * 3, &loop, &QEventLoop::quit);
    window.start(QStringLiteral(MH_EXERCISE_WINDOW),
                 {QStringLiteral("--settings"), settings.fileName(), QStringLiteral("--exercises"),
                  QString::number(exercises), QStringLiteral("--open-ms"),
                  QString::number(openMs)});
    loop.exec();
    const bool ran = window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0 &&
                     int(samples.size()) == exercises;
    if (window.state() != QProcess::NotRunning) {
        window.kill();
        window.waitForFinished();
    }
    if (!ran) {
        std::fprintf(stderr, "the exercise window ended early, after %d exercises\n",
                     int(samples.size()));
        return 1;
    }

    const double per100 = growthMiBPer100(samples);
    std::printf("%d prescribed exercises opened and closed, %d ms each:\n", exercises, openMs);
    printGrowth(samples, "exercise", kBudgetMiBPer100);
    return check && per100 > kBudgetMiBPer100 ? 1 : 0;
}
