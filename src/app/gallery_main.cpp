/*
 * Turns the command line into a window size, a list of screens and an optional measuring mode, and
 * hands them to one Gallery that works inside the event loop. A refused size, screen name or probe
 * value returns 2 before the Gallery starts. Otherwise the exit status is the one the event loop
 * ends with.
 */
#include "app/frame_probe.h"
#include "app/gallery.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// A statically linked QML plugin needs this reference, or the linker may drop it and its QML
// module is not found.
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
    const QCommandLineOption size(
        QStringLiteral("size"),
        QStringLiteral("The window's size in points, such as 320x568 (375x812 unless given)."),
        QStringLiteral("WIDTHxHEIGHT"), QStringLiteral("375x812"));
    const QCommandLineOption shot(QStringLiteral("shot"),
                                  QStringLiteral("Only the screen of FILE, such as directory.png."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption probe(
        QStringLiteral("probe"),
        QStringLiteral("For the benchmarks: measure the screen as the module shell's --probe "
                       "does, in place of writing its picture; DIR is not needed."),
        QStringLiteral("WARMUP_MS[,MEASURE_MS]"));
    parser.addOptions({size, shot, probe});
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The folder of the PNGs."));
    parser.process(app);
    // DIR is required without --probe and refused with it. showHelp exits the process, so the code
    // below can rely on the count.
    if (parser.positionalArguments().size() != (parser.isSet(probe) ? 0 : 1))
        parser.showHelp(2);

    // Each side has two to four digits and no leading zero, so 10 to 9999: 375x812 passes, 5x812
    // does not, and toInt below cannot fail.
    static const QRegularExpression sizeForm(
        QStringLiteral("^([1-9][0-9]{1,3})x([1-9][0-9]{1,3})$"));
    const QRegularExpressionMatch sizeParts = sizeForm.match(parser.value(size));
    if (!sizeParts.hasMatch()) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT, such as 320x568\n");
        return 2;
    }

    QList<mh::GalleryShot> shots = mh::galleryShots();
    if (parser.isSet(shot)) {
        // The name must match exactly, including case.
        shots.removeIf([&](const mh::GalleryShot& s) { return s.file != parser.value(shot); });
        if (shots.isEmpty()) {
            std::fprintf(stderr, "--shot: no screen of that file name\n");
            return 2;
        }
    }
    // With --probe there is no positional argument, and value(0) then gives an empty string where
    // at(0) would be out of range.
    mh::Gallery pictures(parser.positionalArguments().value(0), shots);
    pictures.setWindowSize({sizeParts.captured(1).toInt(), sizeParts.captured(2).toInt()});
    if (parser.isSet(probe)) {
        int warmupMs = 0;
        int measureMs = 0;
        if (!mh::FrameProbe::parse(parser.value(probe), warmupMs, measureMs)) {
            std::fprintf(stderr, "--probe takes WARMUP_MS[,MEASURE_MS]\n");
            return 2;
        }
        pictures.setProbe(warmupMs, measureMs);
    }
    // Queued so that start runs inside exec: a quit called before the event loop runs would have
    // no effect.
    QTimer::singleShot(0, &pictures, &mh::Gallery::start);
    return app.exec();
}
