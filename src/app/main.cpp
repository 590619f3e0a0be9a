#include "app/desktop_shell.h"
#include "app/gallery.h"
#include "theme/module_fonts.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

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
    const QCommandLineOption gallery(
        QStringLiteral("gallery"),
        QStringLiteral("Write a PNG of every screen of the gallery into DIR and exit."),
        QStringLiteral("DIR"));
    parser.addOptions({settings, screenshot, gallery});
    parser.process(app);

    mh::registerModuleFonts();
    if (parser.isSet(gallery)) {
        mh::Gallery pictures(parser.value(gallery), mh::galleryShots());
        QTimer::singleShot(0, &pictures, &mh::Gallery::start);
        return app.exec();
    }
    mh::DesktopShell shell;
    if (parser.isSet(settings)) {
        QFile file(parser.value(settings));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(parser.value(settings)));
            return 2;
        }
        shell.sendSettings(QString::fromUtf8(file.readAll()));
    }
    if (!shell.show())
        return 1;
    if (parser.isSet(screenshot))
        shell.screenshotAndQuit(parser.value(screenshot));
    return app.exec();
}
