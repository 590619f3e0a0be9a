// The yardsticks of the start-up and playback benchmarks: a bare Qt Quick window of the module's
// size, white, with nothing in it, or playing one clip in a 300 x 300 view as the module's
// information sheet does, or drawing one rectangle, or showing the directory page's content in
// plain Qt Quick. It takes the module shell's --probe option.

#include "frame_probe.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>

int main(int argc, char* argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg"); // as the module
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption probe(QStringLiteral("probe"),
                                   QStringLiteral("As the module shell's --probe."),
                                   QStringLiteral("WARMUP_MS[,MEASURE_MS]"));
    const QCommandLineOption clip(QStringLiteral("clip"),
                                  QStringLiteral("Play FILE, looping and silent."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption plainDirectory(
        QStringLiteral("plain-directory"),
        QStringLiteral("Show the directory page's content, drawn without the module."));
    const QCommandLineOption oneRectangle(QStringLiteral("one-rectangle"),
                                          QStringLiteral("Draw one rectangle in the window."));
    parser.addOptions({probe, clip, plainDirectory, oneRectangle});
    parser.process(app);

    int warmupMs = 0;
    int measureMs = 0;
    if (parser.isSet(probe) &&
        !mh::FrameProbe::parseOption(parser.value(probe), warmupMs, measureMs))
        return 2;
    QQuickStyle::setStyle(QStringLiteral("Basic")); // as the module
    QQmlApplicationEngine engine;
    engine.setInitialProperties(
        {{QStringLiteral("clip"),
          parser.isSet(clip) ? QUrl::fromLocalFile(parser.value(clip)) : QUrl()}});
    const char* page = parser.isSet(clip)             ? "BareVideoWindow"
                       : parser.isSet(plainDirectory) ? "PlainDirectoryWindow"
                       : parser.isSet(oneRectangle)   ? "OneRectangleWindow"
                                                      : "BareWindow";
    engine.load(QUrl(QStringLiteral("qrc:/bench/%1.qml").arg(QLatin1String(page))));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (parser.isSet(probe))
        new mh::FrameProbe(window, warmupMs, measureMs);
    return app.exec();
}
