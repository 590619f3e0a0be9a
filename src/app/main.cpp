/*
 * Runs the module in one DesktopShell window: the settings file, if given, is sent first, then the
 * window is shown, then a screenshot is requested if asked for. Exit status 2 means the settings
 * could not be sent, 1 that the window could not be shown; after that the event loop decides it.
 */
#include "app/desktop_shell.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Keeps the statically linked QML plugin in the program, since nothing else here refers to it.
Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)

int main(int argc, char* argv[]) {
    // The FFmpeg media backend: the GStreamer one corrupts the heap at teardown on Qt 6.4.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("movement-health"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The movement health module in a desktop window. Host calls arrive as "
                       "JSON lines on standard input; the module's calls leave on standard "
                       "output."));
    parser.addHelpOption();
    const QCommandLineOption settings(
        QStringLiteral("settings"),
        QStringLiteral("Send the settings JSON in FILE as \"getResult\"."), QStringLiteral("FILE"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"), QStringLiteral("Write a PNG of the window to FILE and exit."),
        QStringLiteral("FILE"));
    parser.addOptions({settings, screenshot});
    parser.process(app);

    // Declared after app, so it is destroyed before the application object on every return below.
    mh::DesktopShell shell;
    if (parser.isSet(settings) && !shell.sendSettingsFile(parser.value(settings)))
        return 2;
    if (!shell.show())
        return 1;
    if (parser.isSet(screenshot))
        shell.screenshotAndQuit(parser.value(screenshot));
    return app.exec();
}
