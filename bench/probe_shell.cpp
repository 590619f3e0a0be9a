// The module's desktop shell measured by the frame probe: the module's window as
// movement-health shows it, for the benchmarks that start it as a child.
//   bench_probe_shell [--settings FILE] [--probe WARMUP_MS[,MEASURE_MS]]

#include "app/desktop_shell.h"
#include "frame_probe.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)

int main(int argc, char* argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg"); // as the module's shell
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("movement-health"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Send the settings JSON in FILE."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption probe(
        QStringLiteral("probe"),
        QStringLiteral("Write the time of the first frame on standard error and exit, or with "
                       "MEASURE_MS count frames, CPU time and peak memory over MEASURE_MS after "
                       "WARMUP_MS and exit."),
        QStringLiteral("WARMUP_MS[,MEASURE_MS]"));
    parser.addOptions({settings, probe});
    parser.process(app);

    int warmupMs = 0;
    int measureMs = 0;
    if (parser.isSet(probe) &&
        !mh::FrameProbe::parseOption(parser.value(probe), warmupMs, measureMs))
        return 2;
    mh::DesktopShell shell;
    if (parser.isSet(settings) && !shell.sendSettingsFile(parser.value(settings)))
        return 2;
    if (!shell.show())
        return 1;
    if (parser.isSet(probe))
        new mh::FrameProbe(shell.window(), warmupMs, measureMs); // the window owns it
    return app.exec();
}
