/*
 * Runs the clients and the envelope decoding against a local TestBackend. A test sets the replies
 * first, sends through awaitTask, which gives the result or throws the request's error, and then
 * checks both the outcome and the requests the backend recorded. The table tests take their rows
 * from the function of the same name ending in _data. One network manager serves the whole class,
 * while each test that needs a backend makes its own.
 */
#include "api/api_client.h"
#include "api/http_client.h"
#include "api/http_error.h"
#include "api/reply_envelope.h"
#include "api/tavo_api.h"
#include "await_task.h"
#include "foundation/json_read.h"
#include "test_backend.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// The smallest result an envelope can hold. Its readInt throws when the score is not an integer,
// which the "result does not decode" row relies on.
struct Score {
    qint64 score = 0;
    static Score fromJson(const Json& json) { return {readInt(json, "score")}; }
};

// The name given here is the one that comes back in the fallback message "Error
// getUserHealthScore", and the path is the one quoted in status errors, so the rows of
// envelope_data() must change with them.
QCoro::Task<Score> getUserHealthScore(HttpClient client) {
    return fetchEnvelopeResult(std::move(client), "getUserHealthScore",
                               "/api/v1/movement_health/score", {{"user_id", {"u1"}}},
                               &Score::fromJson);
}

} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;

private slots:
    void urlText_data() {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QueryItems>("query");
        QTest::addColumn<QString>("url");

        QTest::newRow("path of the base kept")
            << "http://h:1/tenant/v9"
            << "/api/v1/x" << QueryItems{} << "http://h:1/tenant/v9/api/v1/x";
        // The base ends in a slash and the path starts with one and holds another pair. Both pairs
        // become a single slash, while the two after "https:" stay.
        QTest::newRow("double slash collapsed after the scheme")
            << "https://h/tenant/"
            << "/api//v1/x" << QueryItems{} << "https://h/tenant/api/v1/x";
        QTest::newRow("list values repeat the key")
            << "http://h"
            << "/w" << QueryItems{{"user_id", {"u1"}}, {"tags", {"a", "b"}}}
            << "http://h/w?user_id=u1&tags=a&tags=b";
        QTest::newRow("empty list sends nothing")
            << "http://h"
            << "/w" << QueryItems{{"tags", {}}} << "http://h/w";
        // The base already has its question mark, so a second one would make user_id part of the
        // value of "fixed".
        QTest::newRow("query in the base continues with &")
            << "http://h/w?fixed=1"
            << "" << QueryItems{{"user_id", {"u1"}}} << "http://h/w?fixed=1&user_id=u1";
        // The plus sign must be sent as %2B, since many servers read a bare + in a query as a
        // space. Left bare, & and = would be read as separators between and within items.
        QTest::newRow("reserved characters encoded")
            << "http://h"
            << "/w" << QueryItems{{"q", {"a b+c&d=e"}}} << "http://h/w?q=a%20b%2Bc%26d%3De";
        // The result is a relative URL, not an error: the failure comes only when it is requested,
        // as transportFailuresBecomeGeneralExceptions() shows.
        QTest::newRow("no base: no host") << ""
                                          << "/api/v1/x" << QueryItems{} << "/api/v1/x";
    }

    void urlText() {
        QFETCH(QString, baseUrl);
        QFETCH(QString, path);
        QFETCH(QueryItems, query);
        QFETCH(QString, url);
        const HttpClient client(m_network, baseUrl, {});
        // The default text form of a QUrl decodes some escapes, such as %20 to a space, and would
        // hide whether they were made.
        QCOMPARE(client.urlFor(path, query).toString(QUrl::FullyEncoded), url);
    }

    void requestsKeepTheBasePathAndCarryTheKey() {
        TestBackend backend;
        backend.setReply("GET", "/tenant/api/v1/exercises/equipment", {.body = "[1]"});
        // The base's closing slash meets the path's leading one here: "/tenant/" and "/api/v1/..."
        // must reach the backend as "/tenant/api/v1/...".
        const HttpClient client =
            ApiClient(m_network, "key-2", backend.baseUrl() + "/tenant/").init();
        QCOMPARE(client.headers(), (HttpHeaders{{"authorization", "Apikey key-2"}}));

        const Json reply = awaitTask(client.get("/api/v1/exercises/equipment",
                                                {{"user_id", {"u 1"}}, {"tags", {"x&y", "z"}}}));

        QCOMPARE(QString::fromStdString(reply.dump()), "[1]");
        // With no request recorded, value(0) gives an empty one, so the comparisons fail instead
        // of reading past the end of the list.
        const ReceivedRequest request = backend.requests().value(0);
        QCOMPARE(request.path, "/tenant/api/v1/exercises/equipment");
        QCOMPARE(request.header("authorization"), "Apikey key-2");
        // Decoded fully to compare with the values passed in. The tag "x&y" comes back whole only
        // if its & was escaped on the way out.
        QCOMPARE(request.query.queryItemValue("user_id", QUrl::FullyDecoded), "u 1");
        QCOMPARE(request.query.allQueryItemValues("tags", QUrl::FullyDecoded),
                 (QStringList{"x&y", "z"}));
    }

    // Both clients spell the key header differently; a move within the backend keeps it for both.
    void aRedirectWithinTheBackendKeepsTheKeyForBothClients() {
        TestBackend backend;
        // The Location has no host, so it resolves against the backend itself and the move stays
        // within one origin.
        backend.setReply(
            "GET", "/old/score",
            {.status = 301, .headers = {{"Location", "/api/v1/movement_health/score"}}});
        backend.setReply("GET", "/api/v1/movement_health/score",
                         {.body = R"({"success": true, "data": {"score": 71}})"});
        // The two clients carry different keys, so that the list built below shows which of them
        // kept its own.
        const HttpClient client = ApiClient(m_network, "key-2", backend.baseUrl()).init();
        const TavoApi api(m_network, "key-1", backend.baseUrl());

        awaitTask(client.get("/old/score", {}));
        awaitTask(api.get("/old/score"));

        // The network layer may send a request again on a connection the server just closed.
        QList<QByteArray> keysAtTheTarget;
        // Repeats are dropped and the first arrival sets the order. Two requests with key-2 and
        // one with key-1 still give two entries, while a request with any other header value adds
        // a third and fails the comparison.
        for (const ReceivedRequest& request : backend.requests())
            if (request.path == "/api/v1/movement_health/score" &&
                !keysAtTheTarget.contains(request.header("authorization")))
                keysAtTheTarget << request.header("authorization");
        QCOMPARE(keysAtTheTarget, (QList<QByteArray>{"Apikey key-2", "Apikey key-1"}));
    }

    void statusesOutside2xxRaiseHttpError_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fails");
        // 201 and 299 show that the whole 2xx range passes, not only 200.
        for (int status : {200, 201, 299})
            QTest::addRow("%d", status) << status << false;
        for (int status : {400, 404, 500})
            QTest::addRow("%d", status) << status << true;
    }

    void statusesOutside2xxRaiseHttpError() {
        QFETCH(int, status);
        QFETCH(bool, fails);
        TestBackend backend;
        backend.setReply("GET", "/x", {.status = status, .body = "{\"a\": 1}"});
        const HttpClient client(m_network, backend.baseUrl(), {});
        // Both ways out are checked against the row: a reply where an error is due fails in the
        // try block, and an error where a reply is due fails in the handler.
        try {
            const Json reply = awaitTask(client.get("/x"));
            QVERIFY(!fails);
            QCOMPARE(reply.at("a").get<int>(), 1);
        } catch (const HttpError& error) {
            QVERIFY2(fails, error.what());
            QCOMPARE(error.status(), status);
            // The message has the method and the path without the backend's address, for example
            // "GET /x returned status 404".
            QCOMPARE(error.message(), QStringLiteral("GET /x returned status %1").arg(status));
        }
    }

    void envelope_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Empty: success with score 80. The envelope's own errors are general exceptions and so
        // arrive as "Exception: " + their message; others arrive as their plain text.
        QTest::addColumn<QString>("message");

        QTest::newRow("success") << 200
                                 << QByteArray(R"({"success": true, "result": {"score": 80}})")
                                 << "";
        QTest::newRow("error message")
            << 200 << QByteArray(R"({"success": false, "error_message": "No score yet"})")
            << "Exception: No score yet";
        QTest::newRow("no error message")
            << 200 << QByteArray(R"({"success": false})") << "Exception: Error getUserHealthScore";
        QTest::newRow("null error message")
            << 200 << QByteArray(R"({"success": false, "error_message": null})")
            << "Exception: Error getUserHealthScore";
        // A usable result does not help: without "success" the reply counts as failed.
        QTest::newRow("success missing") << 200 << QByteArray(R"({"result": {"score": 80}})")
                                         << "Exception: Error getUserHealthScore";
        // The score is text, so readInt raises the error, and its message arrives without the
        // "Exception: " prefix.
        QTest::newRow("result does not decode")
            << 200 << QByteArray(R"({"success": true, "result": {"score": "80"}})")
            << "score: expected an integer";
        QTest::newRow("not an object") << 200 << QByteArray("[]")
                                       << "Exception: Error getUserHealthScore: the reply is not "
                                          "a JSON object";
        QTest::newRow("not json") << 200 << QByteArray("<html>")
                                  << "GET /api/v1/movement_health/score returned a body that is "
                                     "not JSON";
        // The status is judged before the envelope, so the message is about 503 and not about
        // "success" being false.
        QTest::newRow("status") << 503 << QByteArray(R"({"success": false})")
                                << "GET /api/v1/movement_health/score returned status 503";
    }

    void envelope() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        TestBackend backend;
        backend.setReply("GET", "/api/v1/movement_health/score", {.status = status, .body = body});
        const HttpClient client = ApiClient(m_network, "k", backend.baseUrl()).init();
        try {
            const Score score = awaitTask(getUserHealthScore(client));
            // Reached only when a score came back, so a row that expects an error fails here.
            QVERIFY2(message.isEmpty(), "no error");
            QCOMPARE(score.score, 80);
        } catch (const GeneralException& error) {
            QCOMPARE(error.message(), message);
            // toString() puts its prefix before whatever the message is. For "No score yet" the
            // message already reads "Exception: No score yet", and toString() gives "Exception:
            // Exception: No score yet".
            QCOMPARE(error.toString(), "Exception: " + message);
        }
        // Checked after success and failure alike: in each row the request itself must have gone
        // out with the user id.
        QCOMPARE(backend.requests().value(0).query.queryItemValue("user_id"), "u1");
    }

    void transportFailuresBecomeGeneralExceptions() {
        // The backend is destroyed when the lambda returns, so its address is well formed but
        // nothing listens there any more.
        const QString closed = [] {
            TestBackend gone;
            return gone.baseUrl();
        }();
        // The second base is empty and gives a URL without a host, so one loop covers a refused
        // connection and a request that cannot start.
        for (const QString& base : {closed, QString()}) {
            const HttpClient client = ApiClient(m_network, "k", base).init();
            // The same failure has two types: HttpError straight from the client, GeneralException
            // once it has passed through the envelope call.
            QVERIFY_THROWS_EXCEPTION(HttpError, awaitTask(client.get("/x")));
            try {
                awaitTask(getUserHealthScore(client));
                QFAIL("no error");
            } catch (const GeneralException& error) {
                QVERIFY2(error.message().startsWith("GET ") && error.message().contains("failed"),
                         qPrintable(error.message()));
            }
        }
    }
};

// The requests need an event loop but no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
