// The demo backend against clients that send too much, send without the key, or say nothing.

#include "demo_backend.h"
#include "loopback_http.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace mh;
using namespace mh::test;

namespace {

const QByteArray apiKey = QByteArrayLiteral("abuse-key-77");

// A client on a raw connection, to send what no client library would.
struct RawClient {
    QTcpSocket socket;
    QByteArray received;
    bool connected = false;

    explicit RawClient(quint16 port) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::connected, [this] { connected = true; });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    bool closedByServer() {
        return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; },
                               5000);
    }
    // The status codes of the replies received so far, in order.
    QList<int> statuses() const {
        QList<int> codes;
        for (qsizetype at = received.indexOf("HTTP/1.1 "); at >= 0;
             at = received.indexOf("HTTP/1.1 ", at + 1))
            codes << received.mid(at + 9, 3).toInt();
        return codes;
    }
};

QByteArray head(const QByteArray& method, const QByteArray& path, const QByteArray& extra) {
    return method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

const QByteArray withKey = "Authorization: Apikey " + apiKey + "\r\n";

} // namespace

class TestDemoBackendAbuse : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> m_backend;
    QNetworkAccessManager m_network;

    // The backend still answers an ordinary request.
    bool stillServes() {
        const auto reply =
            httpRequest(m_network, "GET", QUrl(m_backend->baseUrl() + "/api/v1/assessments"),
                        {{"Authorization", "Apikey " + apiKey}});
        return reply.status == 200;
    }

private slots:
    void init() {
        m_backend = std::make_unique<DemoBackend>(DemoBackendOptions{
            .apiKey = QString::fromLatin1(apiKey), .limits = {.idleTimeoutMs = 400}});
    }
    void cleanup() { m_backend.reset(); }

    // Answered from the head alone, before a byte of the body is taken, and closed.
    void refusedFromTheHead_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("no key, large body")
            << head("POST", "/api/v1/assessment_values", "Content-Length: 500000000\r\n") << 401;
        QTest::newRow("wrong key on a path that does not exist")
            << head("GET", "/nothing", "Authorization: Apikey nope\r\n") << 401;
        QTest::newRow("body over the cap")
            << head("POST", "/api/v1/assessment_values", withKey + "Content-Length: 1048577\r\n")
            << 413;
        QTest::newRow("media body over the cap")
            << head("POST", "/media/a.png", "Content-Length: 2000000\r\n") << 413;
        QTest::newRow("body without a length")
            << head("POST", "/api/v1/assessment_values", withKey + "Transfer-Encoding: chunked\r\n")
            << 411;
        // Heads that the HTTP server could read otherwise than the guard: with a space before
        // its colon, the length would be none to the server, and the body a request of its own.
        QTest::newRow("space before a colon")
            << head("GET", "/media/a.png", "Content-Length : 45\r\n") +
                   head("GET", "/api/v1/assessments", {}).leftJustified(45, ' ')
            << 400;
        QTest::newRow("folded line")
            << head("GET", "/api/v1/assessments", withKey + "X-A: 1\r\n Content-Length: 5\r\n")
            << 400;
        QTest::newRow("line without a colon")
            << head("GET", "/api/v1/assessments", withKey + "Content-Length 5\r\n") << 400;
        QTest::newRow("two lengths")
            << head("POST", "/api/v1/assessment_values",
                    withKey + "Content-Length: 2\r\nContent-Length: 40\r\n")
            << 400;
        QTest::newRow("length that is no plain number")
            << head("POST", "/api/v1/assessment_values", withKey + "Content-Length: +2\r\n") << 400;
        QTest::newRow("head over the cap")
            << head("GET", "/api/v1/assessments",
                    withKey + "X-Pad: " + QByteArray(70000, 'p') + "\r\n")
            << 431;
    }

    void refusedFromTheHead() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        RawClient client(m_backend->port());
        client.socket.write(request);
        QVERIFY(client.closedByServer());
        QCOMPARE(client.statuses(), QList<int>{status});
        QVERIFY(client.received.contains("\"success\":false"));
        QVERIFY(stillServes());
    }

    // A body at the cap is read and handled; the next request on the same connection is
    // found after it, and its own head is checked.
    void requestsOnOneConnectionAreFramedByTheirLengths() {
        RawClient client(m_backend->port());
        // A blank line and brackets inside the body must not pass for a head or for structure.
        QByteArray body =
            "[{\"user_id\": \"u\", \"assessment_values\": {\"2\": \"\r\n\r\n[[{{\"}}]";
        body += QByteArray(1024 * 1024 - body.size(), ' ');
        client.socket.write(head("POST", "/api/v1/assessment_values",
                                 withKey + "Content-Type: application/json\r\nContent-Length: " +
                                     QByteArray::number(body.size()) + "\r\n") +
                            body);
        QTRY_COMPARE(client.statuses(), QList<int>{400});
        client.socket.write(head("GET", "/api/v1/assessments", {}));
        QVERIFY(client.closedByServer());
        QCOMPARE(client.statuses(), (QList<int>{400, 401}));
    }

    // A head that trickles in, each byte within the idle time-out, is cut at its own deadline.
    void aTricklingHeadIsCut() {
        m_backend = std::make_unique<DemoBackend>(
            DemoBackendOptions{.apiKey = QString::fromLatin1(apiKey),
                               .limits = {.idleTimeoutMs = 400, .headTimeoutMs = 1000}});
        RawClient client(m_backend->port());
        QTRY_VERIFY(client.connected);
        const QByteArray request = head("GET", "/api/v1/assessments", withKey);
        QElapsedTimer timer;
        timer.start();
        for (qsizetype at = 0;
             at < request.size() && client.socket.state() == QAbstractSocket::ConnectedState;
             ++at) {
            client.socket.write(request.mid(at, 1));
            QTest::qWait(100);
        }
        QVERIFY(client.closedByServer());
        QCOMPARE(client.statuses(), QList<int>{408});
        QVERIFY2(timer.elapsed() < 3000, "not cut at the deadline");
        QVERIFY(stillServes());
    }

    // Connections that say nothing are closed after the idle time-out, so that they cannot take
    // every connection the backend can hold.
    void silentConnectionsAreClosed() {
        std::vector<std::unique_ptr<RawClient>> silent;
        for (int i = 0; i < 40; ++i) // within the listen backlog
            silent.push_back(std::make_unique<RawClient>(m_backend->port()));
        QTRY_VERIFY(std::all_of(silent.begin(), silent.end(),
                                [](const auto& client) { return client->connected; }));
        RawClient halfHead(m_backend->port());
        halfHead.socket.write("GET /api/v1/assessments HTTP/1.1\r\n");
        QElapsedTimer timer;
        timer.start();
        QVERIFY(halfHead.closedByServer());
        for (const auto& client : silent)
            QVERIFY(client->closedByServer());
        QVERIFY2(timer.elapsed() >= 300, "closed before the time-out");
        QVERIFY(stillServes());
    }
};

QTEST_GUILESS_MAIN(TestDemoBackendAbuse)
#include "tst_demo_backend_abuse.moc"
