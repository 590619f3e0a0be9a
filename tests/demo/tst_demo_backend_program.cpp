// The demo backend as a program: what scripts rely on (the first line, exit codes, signals).

#include "loopback_http.h"

#include <QProcess>
#include <QTcpServer>
#include <QTest>

#include <csignal>

using namespace mh;
using namespace mh::test;

// Starts the built backend as a child process and checks what shows from outside: its output, its
// exit code and its answers over HTTP. One test reads the port from the first output line, sends
// requests to it and then stops the program with a signal. The others give it arguments or a port
// it cannot use and expect an error text and a non-zero exit. A _data slot supplies the rows for
// the test slot of the same name, which runs once for each row.
class TestDemoBackendProgram : public QObject {
    Q_OBJECT

private slots:
    void announcesPortServesAndStops_data();
    void announcesPortServesAndStops();
    void refusesToStart_data();
    void refusesToStart();
    void portInUse();
};

void TestDemoBackendProgram::announcesPortServesAndStops_data() {
    QTest::addColumn<int>("signal");

    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestDemoBackendProgram::announcesPortServesAndStops() {
    QFETCH(int, signal);

    QProcess backend;
    // Port 0 leaves the choice of a free port to the system, so the number is known only from the
    // line read below.
    backend.start(QStringLiteral(MH_DEMO_BACKEND),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--api-key"),
                   QStringLiteral("k3y")});
    QVERIFY(backend.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return backend.canReadLine(); }, 10000));
    const QByteArray line = backend.readLine();
    QVERIFY2(line.startsWith("listening on ") && line.endsWith('\n'), line);
    // The prefix checked above is 13 characters long, so "listening on 40123" leaves 40123 once
    // the line end is trimmed. toUShort gives 0 for text that is no port, which the next check
    // catches.
    const quint16 port = line.sliced(13).trimmed().toUShort();
    QVERIFY(port != 0);

    QNetworkAccessManager network;
    const QUrl list(QStringLiteral("http://127.0.0.1:%1/api/v1/assessments").arg(port));
    QCOMPARE(httpRequest(network, "GET", list, {{"authorization", "Apikey k3y"}}).status, 200);
    QCOMPARE(httpRequest(network, "GET", list).status, 401);

    ::kill(static_cast<pid_t>(backend.processId()), signal);
    QVERIFY(backend.waitForFinished(10000));
    // QProcess reports a process killed by the signal itself as CrashExit, so this holds only if
    // the program handles the signal and ends normally.
    QCOMPARE(backend.exitStatus(), QProcess::NormalExit);
    QCOMPARE(backend.exitCode(), 0);
    QCOMPARE(backend.readAllStandardOutput(), QByteArray()); // one line, nothing after it
    QCOMPARE(backend.readAllStandardError(), QByteArray());  // and no request logged
    QVERIFY(refusesConnections(port));
}

// Exit code 2 goes with arguments the program does not accept, 1 with a start that fails although
// they are well formed. The message is a piece of the error text: the option or value at fault.
void TestDemoBackendProgram::refusesToStart_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("no key") << QStringList{"--port", "0"} << 2 << QStringLiteral("--api-key");
    QTest::newRow("empty key") << QStringList{"--api-key", ""} << 2 << QStringLiteral("--api-key");
    QTest::newRow("key with a blank")
        << QStringList{"--api-key", "a b"} << 2 << QStringLiteral("--api-key");
    QTest::newRow("port not a number")
        << QStringList{"--api-key", "k", "--port", "x"} << 2 << QStringLiteral("--port");
    // 65535 is the largest port, so this is the first number beyond the range.
    QTest::newRow("port too large")
        << QStringList{"--api-key", "k", "--port", "65536"} << 2 << QStringLiteral("--port");
    QTest::newRow("stray argument")
        << QStringList{"--api-key", "k", "extra"} << 2 << QStringLiteral("extra");
    QTest::newRow("no media folder")
        << QStringList{"--api-key", "k", "--media-dir", "/nonexistent/media"} << 1
        << QStringLiteral("/nonexistent/media");
}

void TestDemoBackendProgram::refusesToStart() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QProcess backend;
    backend.start(QStringLiteral(MH_DEMO_BACKEND), arguments);
    QVERIFY(backend.waitForFinished(10000));
    QCOMPARE(backend.exitStatus(), QProcess::NormalExit);
    QCOMPARE(backend.exitCode(), exitCode);
    QCOMPARE(backend.readAllStandardOutput(), QByteArray());
    const QString errors = QString::fromLocal8Bit(backend.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
}

void TestDemoBackendProgram::portInUse() {
    QTcpServer taken;
    // Listening without a port number takes a free one, and taken holds it until the test ends.
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    QProcess backend;
    backend.start(QStringLiteral(MH_DEMO_BACKEND),
                  {QStringLiteral("--api-key"), QStringLiteral("k"), QStringLiteral("--port"),
                   QString::number(taken.serverPort())});
    QVERIFY(backend.waitForFinished(10000));
    QCOMPARE(backend.exitCode(), 1);
    QCOMPARE(backend.readAllStandardOutput(), QByteArray());
    QVERIFY(backend.readAllStandardError().contains("cannot listen"));
}

QTEST_GUILESS_MAIN(TestDemoBackendProgram)
#include "tst_demo_backend_program.moc"
