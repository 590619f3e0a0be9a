/*
 * The command line of the gallery: it checks the options, picks the shots and builds a Gallery in
 * one of its modes, then lets the event loop run it. Plain use writes pictures into a folder,
 * --probe measures a window, and --hold-fd passes an inspector that keeps each screen up until
 * another process answers. Bad usage ends with 2 before a screen is shown; later the Gallery
 * decides the exit code, through its finished() signal when it has an inspector.
 */
#include "frame_probe.h"
#include "gallery.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// A statically linked QML plugin has to be named in the program, or the linker may leave it out
// and its module is not found.
Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)

namespace {

// Names the screen on standard output and keeps it on show, its events running, until a line
// (or the end) arrives on the descriptor: a reader in another process looks at it meanwhile.
// Not standard input, which the shell reads for the host's messages.
void holdUntilALine(int descriptor, const mh::GalleryShot& shot) {
    std::printf("shown %s\n", qPrintable(shot.file));
    // Standard output to a pipe is buffered in full; without the flush the reader would wait for
    // the name while this process waits for the reader.
    std::fflush(stdout);
    QEventLoop held;
    QSocketNotifier input(descriptor, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &held, [&held, descriptor] {
        char byte = 0;
        // Byte by byte, so that nothing past the line's end is taken: "\n\n" sent at once releases
        // two screens, one after the other. At the end of the input read() gives 0, which releases
        // this screen and those after it.
        while (::read(descriptor, &byte, 1) == 1 && byte != '\n') {
        }
        held.quit();
    });
    held.exec();
}

} // namespace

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
    const QCommandLineOption hold(
        QStringLiteral("hold-fd"),
        QStringLiteral("Writes no PNGs: prints \"shown FILE\" for each screen and holds it until "
                       "a line arrives on the open descriptor FD, for a reader in another "
                       "process; DIR is not needed."),
        QStringLiteral("FD"));
    parser.addOptions({size, shot, probe, hold});
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("The folder of the PNGs."));
    parser.process(app);
    const bool pictures = !parser.isSet(probe) && !parser.isSet(hold);
    // showHelp() exits with the given code and does not return, so below this a folder is given
    // exactly when pictures are written.
    if (parser.positionalArguments().size() != (pictures ? 1 : 0))
        parser.showHelp(2);

    // Each side is 10 to 9999 with no leading zero, so the toInt() calls further down cannot fail
    // or overflow: 320x568 passes, 0x568 and 9x568 do not.
    static const QRegularExpression sizeForm(
        QStringLiteral("^([1-9][0-9]{1,3})x([1-9][0-9]{1,3})$"));
    const QRegularExpressionMatch sizeParts = sizeForm.match(parser.value(size));
    if (!sizeParts.hasMatch()) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT, such as 320x568\n");
        return 2;
    }

    QList<mh::GalleryShot> shots = mh::galleryShots();
    if (parser.isSet(shot)) {
        shots.removeIf([&](const mh::GalleryShot& s) { return s.file != parser.value(shot); });
        if (shots.isEmpty()) {
            std::fprintf(stderr, "--shot: no screen of that file name\n");
            return 2;
        }
    }
    std::unique_ptr<mh::Gallery> gallery;
    if (parser.isSet(hold)) {
        bool number = false;
        const int descriptor = parser.value(hold).toInt(&number);
        // The descriptor must be 3 or higher, which keeps the standard streams out, and F_GETFD
        // fails on one that is not open.
        if (!number || descriptor <= STDERR_FILENO || ::fcntl(descriptor, F_GETFD) == -1) {
            std::fprintf(stderr, "--hold-fd takes an open descriptor past standard error\n");
            return 2;
        }
        // The inspector blocks in holdUntilALine(), which runs events meanwhile, so the screen
        // stays live and the Gallery moves on only after the line.
        gallery = std::make_unique<mh::Gallery>(
            shots, [descriptor](const mh::GalleryShot& shown, QQuickWindow&) {
                holdUntilALine(descriptor, shown);
            });
        // With an inspector the Gallery reports its end and does not quit, so the exit code is set
        // here.
        QObject::connect(gallery.get(), &mh::Gallery::finished, &app,
                         [](bool ok) { QCoreApplication::exit(ok ? 0 : 1); });
    } else {
        // With --probe there is no positional argument and value(0) is an empty string, which
        // start() does not use once the probe is set.
        gallery = std::make_unique<mh::Gallery>(parser.positionalArguments().value(0), shots);
    }
    gallery->setWindowSize({sizeParts.captured(1).toInt(), sizeParts.captured(2).toInt()});
    if (parser.isSet(probe)) {
        int warmupMs = 0;
        int measureMs = 0;
        if (!mh::FrameProbe::parseOption(parser.value(probe), warmupMs, measureMs))
            return 2;
        // Gallery::next() looks at the probe before the inspector, so with both --probe and
        // --hold-fd the window is measured and not held.
        gallery->setProbe(warmupMs, measureMs);
    }
    // Started from the running loop, because start() may call exit(), which has no effect before
    // exec().
    QTimer::singleShot(0, gallery.get(), &mh::Gallery::start);
    return app.exec();
}
