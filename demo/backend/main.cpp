// movement-health-demo-backend: the demo backend as a program. Prints "listening on PORT" once
// it accepts connections, so that scripts started with --port 0 learn the port.

#include "demo_backend.h"
#include "termination_signals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

// Exits with status 2, so that a caller can tell a wrong command line from a backend that failed
// to start, which ends with 1. Because it never returns, the checks in main need no else branch
// after it.
[[noreturn]] void usageError(const QCommandLineParser& parser, const QString& message) {
    std::fprintf(stderr, "%s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo backend of the movement health module, "
                                                    "on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on; 0 (the default) picks a free "
                                                 "one."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption apiKey(QStringLiteral("api-key"),
                                    QStringLiteral("The key every API request must carry "
                                                   "(required)."),
                                    QStringLiteral("K"));
    const QCommandLineOption mediaDir(QStringLiteral("media-dir"),
                                      QStringLiteral("Folder served under /media/."),
                                      QStringLiteral("DIR"));
    parser.addOptions({port, apiKey, mediaDir});
    // parse() only reports errors, where process() would print and exit by itself. The help option
    // is therefore handled by hand, and before the key is checked, so that --help works without
    // --api-key.
    if (!parser.parse(app.arguments()))
        usageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty())
        usageError(parser, QStringLiteral("unexpected argument: ") +
                               parser.positionalArguments().constFirst());

    const QString key = parser.value(apiKey);
    if (key.isEmpty())
        usageError(parser, QStringLiteral("--api-key is required"));
    if (key.contains(QRegularExpression(QStringLiteral("\\s"))))
        usageError(parser, QStringLiteral("--api-key needs a key without blanks"));
    bool portOk = false;
    // toUInt clears portOk for texts such as "abc" or "-1". 70000 converts well and is caught only
    // by the range check, without which the cast to quint16 below would wrap it to 4464.
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535)
        usageError(parser, QStringLiteral("--port needs a number from 0 to 65535"));

    // The handlers go in before the backend is built: a signal during start-up then leaves its
    // byte waiting and ends the event loop once that runs.
    mh::quitOnTerminationSignals();
    try {
        const mh::DemoBackend backend({.apiKey = key,
                                       .mediaFolder = parser.value(mediaDir),
                                       .port = static_cast<quint16>(portNumber)});
        // The port comes from the backend, not from portNumber, which is still 0 when a free port
        // was asked for.
        std::printf("listening on %u\n", backend.port());
        // Output to a pipe is buffered in blocks, so without the flush a waiting script would not
        // see the line while the program runs.
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "movement-health-demo-backend: %s\n", error.what());
        return 1;
    }
}
