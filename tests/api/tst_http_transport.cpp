/*
 * Sends requests through HttpTransport to a local TestBackend and checks that each ends as a whole
 * reply, whatever its status, or as an HttpError. The backend's delivery mode decides how a body
 * arrives: at once, in chunks, held back, byte by byte or cut off. Several tests also check that
 * error messages leave out the query and header values, which may be private. Tests that need
 * their own time-out or destroy the network manager make one; the others share m_network.
 */
#include "api/http_error.h"
#include "api/http_transport.h"
#include "api/tavo_api.h"
#include "await_task.h"
#include "peak_memory.h"
#include "state/network_provider.h"
#include "test_backend.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {
// The accented letters take two bytes each in UTF-8, so decoding with the wrong charset shows at
// once. The dash does not exist in Latin-1, which is why the Latin-1 rows use a shorter text
// without it.
const QString stretchName = QStringLiteral("Étirement du mollet – côté gauche");
} // namespace

class TestHttpTransport : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;

    // The temporary transport lives until the end of the full expression, so it is still there
    // while awaitTask waits.
    HttpReply get(const QString& url, HttpHeaders headers = {}) {
        return awaitTask(HttpTransport(m_network).get(QUrl(url), std::move(headers)));
    }

private slots:
    // The rows follow one order of choice: a charset that is named wins, JSON without one is
    // UTF-8, and other content without one is Latin-1.
    void bodyTextFollowsTheCharset_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");

        const QByteArray utf8 = stretchName.toUtf8();
        const QByteArray latin1 = QStringLiteral("côté gauche").toLatin1();
        QTest::newRow("utf-8 named")
            << QByteArray("application/json; charset=utf-8") << utf8 << stretchName;
        QTest::newRow("json without charset is utf-8")
            << QByteArray("application/json") << utf8 << stretchName;
        // The type is recognised by its "+json" ending, not only by the exact name
        // application/json.
        QTest::newRow("json suffix without charset is utf-8")
            << QByteArray("application/problem+json") << utf8 << stretchName;
        // Charset names ignore case, and the quotes around them are not part of the name.
        QTest::newRow("quoted upper-case charset")
            << QByteArray("text/plain;charset=\"UTF-8\"") << utf8 << stretchName;
        // A named charset beats the JSON default. Read as UTF-8, these bytes would be broken.
        QTest::newRow("latin-1 named on json") << QByteArray("application/json; charset=ISO-8859-1")
                                               << latin1 << QStringLiteral("côté gauche");
        QTest::newRow("text without charset is latin-1")
            << QByteArray("text/plain") << latin1 << QStringLiteral("côté gauche");
        QTest::newRow("no content type is latin-1")
            << QByteArray() << latin1 << QStringLiteral("côté gauche");
        // 0xFF lies outside ASCII and becomes the replacement character. Read as Latin-1 it would
        // have been a letter.
        QTest::newRow("ascii") << QByteArray("text/plain; charset=us-ascii")
                               << QByteArray("plain\xff") << QStringLiteral("plain\ufffd");
        // 0xFF can never occur in UTF-8, and 0xC3 starts a two-byte character that the body's end
        // cuts short. Each gives one replacement character, so three bytes become three characters
        // and nothing is thrown.
        QTest::newRow("broken utf-8 in json")
            << QByteArray("application/json") << QByteArray("a\xff\xc3")
            << QStringLiteral("a\ufffd\ufffd");
    }

    void bodyTextFollowsTheCharset() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        TestBackend backend;
        backend.setReply("GET", "/text", {.status = 200, .body = body, .contentType = contentType});

        const HttpReply reply = get(backend.baseUrl() + "/text");

        // The body stays as received, and only text() and utf8() apply the charset. In the Latin-1
        // rows "ô" is one byte in body but two in utf8().
        QCOMPARE(reply.body, body);
        QCOMPARE(reply.contentType, contentType);
        QCOMPARE(reply.text(), text);
        QCOMPARE(reply.utf8(), text.toUtf8());
    }

    void everyStatusIsAReply_data() {
        QTest::addColumn<int>("status");
        // The transport does not judge a status. Turning 404 or 500 into an error is left to the
        // client above it.
        for (int status : {201, 204, 299, 400, 401, 404, 418, 500, 503})
            QTest::addRow("%d", status) << status;
    }

    void everyStatusIsAReply() {
        QFETCH(int, status);
        TestBackend backend;
        // HTTP allows no body with 204, so that row expects an empty one.
        const QByteArray body = status == 204 ? QByteArray() : QByteArray("{\"why\": 1}");
        backend.setReply("GET", "/x", {.status = status, .body = body});

        const HttpReply reply = get(backend.baseUrl() + "/x");

        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
    }

    void headersAndBodyAreSent() {
        TestBackend backend;
        backend.setReply("GET", "/g", {.body = "{}"});
        backend.setReply("POST", "/p", {.body = "{}"});
        const HttpHeaders headers{{"Authorization", "Apikey k1"}, {"X-Extra", "two words"}};

        get(backend.baseUrl() + "/g?a=1", headers);
        const QByteArray body = stretchName.toUtf8();
        awaitTask(HttpTransport(m_network).post(QUrl(backend.baseUrl() + "/p"), body,
                                                {{"content-type", "application/json"}}));

        // Each request was awaited before the next was sent, so the list is in sending order and
        // the indexes below are fixed.
        const QList<ReceivedRequest> requests = backend.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].method, "GET");
        QCOMPARE(requests[0].query.queryItemValue("a"), "1");
        // Sent as "Authorization" and looked up in lower case; the lookup of "Content-Type" below
        // does the reverse. Header names do not depend on case.
        QCOMPARE(requests[0].header("authorization"), "Apikey k1");
        QCOMPARE(requests[0].header("x-extra"), "two words");
        QCOMPARE(requests[1].method, "POST");
        QCOMPARE(requests[1].header("Content-Type"), "application/json");
        QCOMPARE(requests[1].body, body);
        // Headers belong to a single request: the key sent with the GET must not stay on the
        // network manager and go out with the POST.
        QVERIFY(!requests[1].hasHeader("authorization"));
    }

    void failuresWithoutAReplyRaiseHttpError_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected"); // part of the message

        // The backend has held this port and is gone when the lambda returns, so a connection to
        // it is refused.
        const quint16 closedPort = [] {
            TestBackend gone;
            return gone.port();
        }();
        QTest::newRow("nothing listening")
            << QStringLiteral("http://127.0.0.1:%1/api/v1/assessment_values?user_id=secret-user")
                   .arg(closedPort)
            << "refused";
        QTest::newRow("no host") << "/api/v1/assessment_values?user_id=secret-user"
                                 << "the URL has no host";
        // Here the scheme is present and only the host is empty. It must give the same message as
        // the relative URL above.
        QTest::newRow("empty host") << "http:///api/v1/assessment_values?user_id=secret-user"
                                    << "the URL has no host";
    }

    void failuresWithoutAReplyRaiseHttpError() {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        try {
            get(url);
            QFAIL("no error");
        } catch (const HttpError& error) {
            QVERIFY2(error.message().contains(expected, Qt::CaseInsensitive),
                     qPrintable(error.message()));
            QVERIFY2(error.message().startsWith("GET "), qPrintable(error.message()));
            // Status 0 means that no HTTP reply came, which lets a caller tell this from a status
            // the backend sent.
            QCOMPARE(error.status(), 0);
            // The query holds the user id and stays out of messages.
            QVERIFY(!error.message().contains("secret-user"));
        }
    }

    // The limit itself is still accepted and one byte more is not. The rows cover a body delivered
    // at once and one in chunks, where the size must be counted as the data arrives.
    void aReplyPastTheSizeLimitEndsAsItArrives_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<Delivery>("delivery");
        QTest::addColumn<bool>("taken");
        constexpr qint64 limit = HttpTransport::maxBodyBytes;
        QTest::newRow("at the limit, announced") << limit << Delivery::immediate << true;
        QTest::newRow("past the limit, announced") << limit + 1 << Delivery::immediate << false;
        QTest::newRow("at the limit, in chunks") << limit << Delivery::paced << true;
        // 50,000,000 bytes are about 47.7 MiB and 150,000,000 about 143 MiB, so both rows pass the
        // 32 MiB named in the error message.
        QTest::newRow("50 MB in chunks") << qint64(50'000'000) << Delivery::paced << false;
        QTest::newRow("150 MB in chunks") << qint64(150'000'000) << Delivery::paced << false;
    }

    void aReplyPastTheSizeLimitEndsAsItArrives() {
        QFETCH(qint64, bytes);
        QFETCH(Delivery, delivery);
        QFETCH(bool, taken);
        TestBackend backend;
        // The body is built before the peak is reset, so its own memory belongs to the starting
        // level and not to the growth.
        backend.setReply("GET", "/big", {.body = QByteArray(bytes, '7')}, delivery);
        // Only a paced body leaves the backend without copies of its own in this process.
        const bool measured =
            !taken && delivery == Delivery::paced && memoryIsMeasurable() && resetPeakMemory();
        // Read after the reset above; read earlier, it could hold an older and higher peak that
        // hides the growth.
        const qint64 before = peakMemoryBytes();

        // Exactly one of the two is filled: size when the reply was taken, error when it was
        // refused.
        std::optional<qint64> size;
        QString error;
        try {
            size = get(backend.baseUrl() + "/big?user_id=secret-user").body.size();
        } catch (const HttpError& e) {
            error = e.message();
        }

        if (taken) {
            QCOMPARE(size, bytes);
        } else {
            QVERIFY(!size);
            QVERIFY2(error.contains("larger than 32 MiB"), qPrintable(error));
            QVERIFY2(!error.contains("secret-user"), qPrintable(error));
        }
        if (measured) {
            const qint64 growth = peakMemoryBytes() - before;
            qInfo("peak memory grew by %.1f MiB", double(growth) / (1024 * 1024));
            // At most what the limit lets in, however large the body.
            QVERIFY2(growth < HttpTransport::maxBodyBytes + 16 * 1024 * 1024,
                     qPrintable(QString::number(growth)));
        }
    }

    // The connection ends before the whole body has come. Handing over the part that did arrive
    // would pass for a complete file, so an HttpError is the only accepted end.
    void aReplyCutOffHalfWayIsAFailure() {
        TestBackend backend;
        backend.setReply("GET", "/video", {.body = QByteArray(64 * 1024, 'v')},
                         Delivery::cutOffHalfWay);
        try {
            get(backend.baseUrl() + "/video?user_id=secret-user");
            QFAIL("a short body was taken for the whole");
        } catch (const HttpError& error) {
            QVERIFY2(!error.message().contains("secret-user"), qPrintable(error.message()));
        }
        // The broken request was not sent a second time.
        QCOMPARE(backend.requests().size(), 1);
    }

    void aRedirectKeepsTheKeyWithinItsOriginOnly_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("keyName");
        // A POST moved with 307 or 308 goes again with its body, which Qt 6.8 now and then fails
        // to send on a kept connection ("Unknown error"): a transport failure, shown as one.
        // This table is about the key.
        for (const QByteArray method : {"GET", "POST"})
            for (int status : {301, 302, 303, 307, 308})
                for (const QString keyName : {"Authorization", "authorization"})
                    if (method == "GET" || status < 307)
                        QTest::addRow("%s %d %s", method.constData(), status, qPrintable(keyName))
                            << method << status << keyName;
    }

    void aRedirectKeepsTheKeyWithinItsOriginOnly() {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(QString, keyName);
        // Two backends listen on different ports, and a different port is enough to make a
        // different origin.
        TestBackend backend;
        TestBackend elsewhere;
        backend.setReply(method, "/moved", {.status = status, .headers = {{"Location", "/here"}}});
        backend.setReply(method, "/here", {.body = "here"});
        // After 301, 302 or 303 a POST may go on as a GET, so the target answers both methods.
        // Otherwise a POST row could fail for want of a reply rather than for the key.
        backend.setReply("GET", "/here", {.body = "here"});
        backend.setReply(
            method, "/away",
            {.status = status, .headers = {{"Location", elsewhere.baseUrl().toUtf8() + "/here"}}});
        elsewhere.setReply(method, "/here", {.body = "there"});
        elsewhere.setReply("GET", "/here", {.body = "there"});
        const HttpHeaders key{{keyName, "Apikey k1"}, {"Content-Type", "application/json"}};
        const HttpTransport transport(m_network);
        const auto send = [&](const QString& path) {
            const QUrl url(backend.baseUrl() + path);
            return awaitTask(method == "POST" ? transport.post(url, "{}", key)
                                              : transport.get(url, key));
        };

        // The move within the origin comes first and shows that redirects are followed at all, so
        // the refusal below can only be due to the other origin.
        QCOMPARE(send("/moved").body, "here");
        QCOMPARE(backend.requests().last().path, "/here");
        QCOMPARE(backend.requests().last().header("authorization"), "Apikey k1");

        // The API key must not reach another origin.
        QVERIFY_THROWS_EXCEPTION(HttpError, send("/away"));
        // Following the redirect without the key would not do either: the other backend must not
        // see any request.
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void anUntrustedCertificateIsRefused() {
        TestBackend backend(Security::untrustedTls);
        backend.setReply("GET", "/x", {.body = "{}"});
        try {
            get(backend.baseUrl() + "/x");
            QFAIL("a self-signed certificate was accepted");
        } catch (const HttpError& error) {
            QCOMPARE(error.status(), 0);
        }
        // The handshake failed, so no request reached the handler.
        QVERIFY(backend.requests().isEmpty());
    }

    void aHeldReplyArrivesOnlyWhenReleased() {
        TestBackend backend;
        backend.setReply("GET", "/slow", {.body = "late"}, Delivery::held);

        std::optional<HttpReply> reply;
        // The temporary transport is gone after this statement while the request still runs, so
        // the task must not depend on it.
        auto task = HttpTransport(m_network).get(QUrl(backend.baseUrl() + "/slow"), {});
        task.then([&](HttpReply r) { reply = std::move(r); });
        // Waits until the backend has the request. Without this, the pause below could pass before
        // anything was sent and would prove nothing.
        QTRY_COMPARE(backend.heldCount(), 1);
        QTest::qWait(50);
        QVERIFY(!reply);

        backend.releaseHeld();
        QTRY_VERIFY(reply.has_value());
        QCOMPARE(reply->body, "late");
        QCOMPARE(backend.heldCount(), 0);
    }

    // The module closes (its network manager goes) while a request waits for its reply. Newer
    // QCoro then ends the wait, after the reply is deleted, and the request fails; QCoro 0.8
    // never ends it.
    void aRequestWhoseNetworkGoesEndsWithoutItsReply() {
        TestBackend backend;
        backend.setReply("GET", "/slow", {.body = "late"}, Delivery::held);
        // Held by pointer so that it can be destroyed in the middle of the request.
        auto network = std::make_unique<QNetworkAccessManager>();
        std::optional<QString> failure;
        auto task = HttpTransport(*network).get(QUrl(backend.baseUrl() + "/slow"), {});
        task.then([](HttpReply) { QFAIL("a reply arrived"); },
                  [&](const std::exception& error) { failure = QString::fromUtf8(error.what()); });
        // The request must be waiting at the backend before the manager goes, or the test would
        // cover a request that never started.
        QTRY_COMPARE(backend.heldCount(), 1);
        network.reset();
        // Keeps the event loop running so that an end of the wait, or a reply that should not
        // come, has time to show.
        QTest::qWait(200);
        if (failure)
            QVERIFY2(failure->startsWith("GET "), qPrintable(*failure));
    }

    // A value with a line break would end its header early and write headers, or a second
    // request, of its own: nothing is sent.
    void headersWithControlCharactersAreNotSent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("CR LF in the value") << "Authorization"
                                            << "Apikey k\r\nHost: evil";
        QTest::newRow("LF alone") << "Authorization"
                                  << "Apikey k\nX: y";
        // Appended as a QChar, because a plain char literal turned into a QString would end at the
        // NUL.
        QTest::newRow("NUL") << "Authorization" << QStringLiteral("Apikey k") + QChar(0);
        QTest::newRow("next line (U+0085)")
            << "Authorization" << QStringLiteral("Apikey k") + QChar(0x85) + "X: y";
        // Not a line break in HTTP, but one in Unicode, and refused as well: the check covers more
        // than CR and LF.
        QTest::newRow("line separator (U+2028)")
            << "Authorization" << QStringLiteral("Apikey k") + QChar(0x2028) + "X: y";
        QTest::newRow("in the name") << "X-A\r\nHost"
                                     << "v";
    }

    void headersWithControlCharactersAreNotSent() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        TestBackend backend;
        backend.setReply("GET", "/x", {.body = "{}"});
        try {
            get(backend.baseUrl() + "/x", {{name, value}});
            QFAIL("sent");
        } catch (const HttpError& error) {
            QVERIFY2(error.message().contains("holds control characters"),
                     qPrintable(error.message()));
            // The message may say what is wrong but must not repeat the value, which can hold the
            // key.
            QVERIFY(!error.message().contains("evil"));
        }
        // The module's client writes the key into its header: the same last check applies.
        TavoApi api(m_network, "k\r\nHost: evil", backend.baseUrl());
        QVERIFY_THROWS_EXCEPTION(HttpError, awaitTask(api.get("/x")));
        // Covers both attempts, the direct one and the one through TavoApi: neither reached the
        // backend.
        QVERIFY(backend.requests().isEmpty());
    }

    // A backend that accepts and never answers: the request ends as a transport failure once
    // nothing arrived for the time-out, 30 s unless the network manager sets its own.
    // A backend that sends nothing meets the idle time-out; one that trickles in restarts that
    // with every byte and meets the request's deadline.
    void aSlowBackendEndsTheRequest_data() {
        QTest::addColumn<Delivery>("delivery");
        QTest::addColumn<QString>("expected");
        QTest::newRow("silent") << Delivery::held << QString();
        // The test sets an idle time-out of 300 ms, and this row expects a deadline of 0.6 s,
        // twice as long.
        QTest::newRow("trickling") << Delivery::trickle << QStringLiteral("within 0.6 s");
    }

    void aSlowBackendEndsTheRequest() {
        QFETCH(Delivery, delivery);
        QFETCH(QString, expected);
        // A manager with no time-out of its own gets 30,000 ms; the requests below use a shorter
        // one to keep the test quick.
        QCOMPARE(transferTimeoutOf(QNetworkAccessManager()), 30000);
        TestBackend backend;
        backend.setReply("GET", "/slow", {.body = QByteArray(1000, 'x')}, delivery);
        // A manager of its own, so the short time-out does not reach the tests that share
        // m_network.
        QNetworkAccessManager network;
        network.setTransferTimeout(300);
        QElapsedTimer timer;
        timer.start();
        try {
            awaitTask(HttpTransport(network).get(QUrl(backend.baseUrl() + "/slow"), {}));
            QFAIL("the whole reply arrived");
        } catch (const HttpError& error) {
            QCOMPARE(error.status(), 0);
            QVERIFY2(error.message().startsWith("GET "), qPrintable(error.message()));
            QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
        }
        // Well below the default 30 s, so passing shows that the manager's own 300 ms was used.
        QVERIFY(timer.elapsed() < 5000);
        // The request did arrive and was still unanswered, so the failure came from waiting and
        // not from connecting.
        if (delivery == Delivery::held)
            QCOMPARE(backend.heldCount(), 1);
    }
};

// The backend and the transport work through the event loop of this core application; no display
// is needed.
QTEST_GUILESS_MAIN(TestHttpTransport)
#include "tst_http_transport.moc"
