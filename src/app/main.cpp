/*
 * Runs the module in a desktop window with standard input and output as its host. The command line
 * is parsed first, then the settings are sent, the window is loaded, and a probe or screenshot is
 * attached before the event loop starts. Unusable option values exit with 2 and a window that
 * fails to load with 1.
 */
#include "app/desktop_shell.h"
#include "app/frame_probe.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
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
    const QCommandLineOption probe(
        QStringLiteral("probe"),
        QStringLiteral("For the benchmarks: write the time of the first frame on standard error "
                       "and exit, or with MEASURE_MS count frames, CPU time and peak memory "
                       "over MEASURE_MS after WARMUP_MS and exit."),
        QStringLiteral("WARMUP_MS[,MEASURE_MS]"));
    parser.addOptions({settings, screenshot, probe});
    // Ends the process itself for --help and for unknown options, before a shell is made.
    parser.process(app);

    // Declared after the application object, so it is destroyed before it.
    mh::DesktopShell shell;
    if (parser.isSet(settings)) {
        QFile file(parser.value(settings));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(parser.value(settings)));
            return 2;
        }
        shell.sendSettings(QString::fromUtf8(file.readAll()));
    }
    int warmupMs = 0;
    int measureMs = 0;
    // Checked before the window opens, so a bad value shows nothing. "500" alone is accepted and
    // means no measuring.
    if (parser.isSet(probe) && !mh::FrameProbe::parse(parser.value(probe), warmupMs, measureMs)) {
        std::fprintf(stderr, "--probe takes WARMUP_MS[,MEASURE_MS]\n");
        return 2;
    }
    if (!shell.show())
        return 1;
    // Has to be connected before the first swap, which it reports.
    if (parser.isSet(probe))
        new mh::FrameProbe(shell.window(), warmupMs, measureMs); // the window owns it
    // Together with a probe, whichever finishes first ends the program.
    if (parser.isSet(screenshot))
        shell.screenshotAndQuit(parser.value(screenshot));
    return app.exec();
}
