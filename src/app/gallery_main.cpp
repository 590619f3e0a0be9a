/*
 * Command-line program that renders the whole gallery into the given folder and exits with the
 * gallery's result.
 */
#include "app/gallery.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// Links in the static QML plugin, which nothing else here refers to.
Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)

int main(int argc, char* argv[]) {
    // As the shell: the GStreamer media backend corrupts the heap at teardown on Qt 6.4.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("movement-health"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a PNG of every screen of the module's gallery into DIR, each "
                       "against a demo backend of its own, and exits."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The folder of the PNGs."));
    parser.process(app);
    // showHelp() ends the process, so the code below has exactly one argument.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    mh::Gallery pictures(parser.positionalArguments().constFirst(), mh::galleryShots());
    // Queued until exec() runs, since start() may call exit() at once.
    QTimer::singleShot(0, &pictures, &mh::Gallery::start);
    return app.exec();
}
