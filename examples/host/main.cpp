// A host app that opens the movement health module over its own window.
//
//   host-example [--settings FILE] [--open PAGE [--screenshot FILE]]
//
// FILE holds the settings JSON of every visit (the API key among them, so it is not given on
// the command line).
// --open opens the module on PAGE at start; with --screenshot it writes a PNG of the window once
// the module is shown, presses back until the module leaves, and exits.

#include "module_opener.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

// Long enough for the first page and its pictures; the module loads from the backend on its own.
constexpr int kShownMs = 1500;
constexpr int kBackEveryMs = 300;
constexpr int kLeaveWithinMs = 10'000;

void screenshotThenLeave(QQuickWindow* window, ModuleOpener* opener, const QString& file) {
    QObject::connect(opener, &ModuleOpener::closed, window, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(kShownMs, window, [window, opener, file] {
        if (!window->grabWindow().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            QCoreApplication::exit(1);
            return;
        }
        auto* back = new QTimer(window);
        QObject::connect(back, &QTimer::timeout, opener, &ModuleOpener::back);
        back->start(kBackEveryMs);
        QTimer::singleShot(kLeaveWithinMs, window, [] {
            std::fprintf(stderr, "the module did not leave\n");
            QCoreApplication::exit(1);
        });
    });
}

} // namespace

int main(int argc, char* argv[]) {
    // The module plays video; the FFmpeg media backend is the one it is tested with.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("The settings JSON of every visit."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Open the module on PAGE at start."),
                                  QStringLiteral("PAGE"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("With --open: write a PNG of the window to FILE, leave the module, exit."),
        QStringLiteral("FILE"));
    parser.addOptions({settings, open, screenshot});
    parser.process(app);

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/HostExample/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    auto* opener = window->property("opener").value<ModuleOpener*>();
    if (parser.isSet(settings)) {
        QFile file(parser.value(settings));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(parser.value(settings)));
            return 2;
        }
        opener->setProperty("settings", file.readAll());
    }
    if (parser.isSet(open))
        opener->open(parser.value(open));
    if (parser.isSet(open) && parser.isSet(screenshot))
        screenshotThenLeave(window, opener, parser.value(screenshot));
    return app.exec();
}
