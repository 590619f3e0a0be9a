// The relief records and the relief endpoint of the client, over a loopback backend.

#include "api/api_client_error.h"
#include "api/relief_resource.h"
#include "api/tavo_api.h"
#include "await_task.h"
#include "record_checks.h"
#include "sample_json.h"
#include "test_backend.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// The path as the backend receives it, with the relief id 7 filled in. The calls below must pass 7
// as their last argument to reach this route.
const QString nextPagePath = QStringLiteral("/api/v1/relief/7/next_page");
// The same route as error messages name it, with a placeholder where the id stands. Failures for
// different ids therefore read alike.
const QString reliefPrefix = QStringLiteral("POST /api/v1/relief/:reliefId/next_page");

// Each entry decodes a record and encodes it again, so a row exercises both directions.
const QHash<QString, RoundTrip>& decoders() {
    static const QHash<QString, RoundTrip> table{
        {"Page", [](const Json& j) { return Page::fromJson(j).toJson(); }},
        {"ReliefResponse", [](const Json& j) { return ReliefResponse::fromJson(j).toJson(); }},
    };
    return table;
}

// The type is plain text and is not checked here, so the helper doesn't depend on the PageType
// values.
Json pageJson(const char* type, qint64 id) {
    return {{"type", type}, {"id", id}};
}

} // namespace

// The slots that call the client share one network manager, while each of them makes its own
// backend and client.
class TestReliefRecords : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;

private slots:
    void decoding_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("failingKey"); // empty: decodes

        // These three names are the page types expected to decode. A new type on the wire needs a
        // row here as well.
        for (const char* type : {"Assessment", "Prescription", "Infographic"})
            QTest::addRow("page %s", type) << "Page" << pageJson(type, 12) << "";
        const Json page = pageJson("Assessment", 12);
        QTest::newRow("page without type") << "Page" << without(page, {"type"}) << "type";
        QTest::newRow("page type null")
            << "Page" << withChanges(page, {{"type", nullptr}}) << "type";
        // Names are matched with their case, so "assessment" is not read as "Assessment".
        QTest::newRow("page type in small letters")
            << "Page" << withChanges(page, {{"type", "assessment"}}) << "type";
        // An unlisted name is an error at its key. It is not mapped to some fallback type.
        QTest::newRow("page type unlisted")
            << "Page" << withChanges(page, {{"type", "Video"}}) << "type";
        // The type has to be a text. A number is not taken as a position in the enum.
        QTest::newRow("page type as a number")
            << "Page" << withChanges(page, {{"type", 0}}) << "type";
        QTest::newRow("page without id") << "Page" << without(page, {"id"}) << "id";
        QTest::newRow("page id as text") << "Page" << withChanges(page, {{"id", "12"}}) << "id";

        QTest::newRow("response") << "ReliefResponse" << Json{{"node_id", 3}, {"page", page}} << "";
        // Null is valid for both members together, and this is how the end of a programme looks.
        QTest::newRow("response at the end")
            << "ReliefResponse" << Json{{"node_id", nullptr}, {"page", nullptr}} << "";
        // Missing members count like null ones. Encoding an empty response writes both keys as
        // null, so the result has more keys than the object that was read.
        QTest::newRow("empty response") << "ReliefResponse" << Json::object() << "";
        QTest::newRow("node without page") << "ReliefResponse" << Json{{"node_id", 3}} << "";
        // node_id may be null or missing, but a value of the wrong type is still an error. It is
        // not treated as the end.
        QTest::newRow("node as text")
            << "ReliefResponse" << Json{{"node_id", "3"}, {"page", page}} << "node_id";
        QTest::newRow("node as a real")
            << "ReliefResponse" << Json{{"node_id", 3.5}, {"page", page}} << "node_id";
        // A list holding one valid page is not unwrapped. The path has no index because the list
        // itself is what has the wrong type.
        QTest::newRow("page as a list")
            << "ReliefResponse" << Json{{"node_id", 3}, {"page", Json::array({page})}} << "page";
        // The same fault gives "type" for a page on its own and "page.type" here, since the
        // response puts its own key in front.
        QTest::newRow("page with an unlisted type")
            << "ReliefResponse"
            << Json{{"node_id", 3}, {"page", withChanges(page, {{"type", "Quiz"}})}} << "page.type";
        QTest::newRow("page without type")
            << "ReliefResponse" << Json{{"node_id", 3}, {"page", without(page, {"type"})}}
            << "page.type";
    }

    void decoding() {
        QFETCH(QString, record);
        QFETCH(Json, json);
        QFETCH(QString, failingKey);
        verifyDecoding(decoders().value(record), json, failingKey);
    }

    // The page type travels as an int so that -1 can stand for "no page". The page id is then 0,
    // which only hasPage tells apart from a real id.
    void whatTheScreensRead_data() {
        QTest::addColumn<Json>("json");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("hasPage");
        QTest::addColumn<int>("pageType");
        QTest::addColumn<qint64>("pageId");

        QTest::newRow("assessment") << Json{{"node_id", 1}, {"page", pageJson("Assessment", 12)}}
                                    << false << true << int(PageType::assessment) << qint64(12);
        QTest::newRow("prescription")
            << Json{{"node_id", 2}, {"page", pageJson("Prescription", 801)}} << false << true
            << int(PageType::prescription) << qint64(801);
        // Node 0 is a real node. finished() must ask whether node_id is there, not whether it is
        // nonzero.
        QTest::newRow("infographic") << Json{{"node_id", 0}, {"page", pageJson("Infographic", 4)}}
                                     << false << true << int(PageType::infographic) << qint64(4);
        QTest::newRow("end") << Json{{"node_id", nullptr}, {"page", nullptr}} << true << false << -1
                             << qint64(0);
        // finished() depends on the node alone: without node_id the programme has ended, yet the
        // page that came along can still be read.
        QTest::newRow("end with a page") << Json{{"page", pageJson("Infographic", 4)}} << true
                                         << true << int(PageType::infographic) << qint64(4);
        // The reverse case: a node without a page is not the end, so a caller has to ask for both.
        QTest::newRow("node without page")
            << Json{{"node_id", 5}} << false << false << -1 << qint64(0);
    }

    void whatTheScreensRead() {
        QFETCH(Json, json);
        QFETCH(bool, finished);
        QFETCH(bool, hasPage);
        QFETCH(int, pageType);
        QFETCH(qint64, pageId);
        const ReliefResponse response = ReliefResponse::fromJson(json);
        QCOMPARE(response.finished(), finished);
        QCOMPARE(response.hasPage(), hasPage);
        QCOMPARE(response.pageTypeValue(), pageType);
        QCOMPARE(response.pageId(), pageId);
    }

    // Covers the filled and the empty response, because the optional members take a different path
    // in the text and in the JSON.
    void equalityHashAndText() {
        const ReliefResponse a{.nodeId = 3, .page = Page{PageType::prescription, 801}};
        ReliefResponse b = a;
        QCOMPARE(b, a);
        QCOMPARE(qHash(b), qHash(a));
        // The copy holds its own page, so the first response keeps its prescription, as the text
        // check below confirms.
        b.page->type = PageType::infographic;
        QVERIFY(b != a);
        QVERIFY(qHash(b) != qHash(a));
        QCOMPARE(a.toString(),
                 "ReliefResponse(nodeId: 3, page: Page(type: PageType.prescription, id: 801))");
        QCOMPARE(ReliefResponse{}.toString(), "ReliefResponse(nodeId: null, page: null)");
        // Empty members are written as null and not left out.
        QCOMPARE(QString::fromStdString(ReliefResponse{}.toJson().dump()),
                 "{\"node_id\":null,\"page\":null}");
    }

    // Follows one call through: the arguments into the path and the body, the key into a header,
    // and the reply back into a record.
    void nextPagePostsWhereTheProgrammeIsAndWhatWasAnswered() {
        TestBackend backend;
        backend.setResult("POST", nextPagePath,
                          {{"node_id", 4}, {"page", pageJson("Prescription", 801)}});
        // The backend has to exist first because the client is built with its address.
        TavoApi api(m_network, "key-9", backend.baseUrl());

        // The second answer looks like an object but is a text. It must reach the backend in
        // quotes, not as nested JSON.
        const ReliefAssessmentValues values{{"12", "3"}, {"15", "{left_value: 2, right_value: 4}"}};
        // The 2 goes into the body as current_node and the 7 into the path. Swapped, the request
        // would miss the route set up above.
        const ReliefResponse response = awaitTask(api.reliefResource().nextPage(values, 2, 7));

        QCOMPARE(response,
                 (ReliefResponse{.nodeId = 4, .page = Page{PageType::prescription, 801}}));
        const QList<ReceivedRequest> requests = backend.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, "POST");
        QCOMPARE(requests[0].header("authorization"), "Apikey key-9");
        QCOMPARE(requests[0].header("content-type"), "application/json");
        // The members in this order, the answers as texts.
        QCOMPARE(requests[0].body, QByteArray("{\"current_node\":2,\"assessment_values\":"
                                              "{\"12\":\"3\",\"15\":\"{left_value: 2, "
                                              "right_value: 4}\"}}"));
    }

    // An empty map must be sent as {} and not as null or a missing member. Node 0 is sent as a
    // number like other nodes.
    void noAnswersAreAnEmptyObject() {
        TestBackend backend;
        backend.setResult("POST", nextPagePath, {{"node_id", nullptr}, {"page", nullptr}});
        TavoApi api(m_network, "k", backend.baseUrl());
        const ReliefResponse response = awaitTask(api.reliefResource().nextPage({}, 0, 7));
        QCOMPARE(response, ReliefResponse{});
        // value(0) gives a default request if none arrived, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(backend.requests().value(0).body,
                 QByteArray("{\"current_node\":0,\"assessment_values\":{}}"));
    }

    void failuresNameTheRouteNotTheId_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        // Builds the expected message with the body quoted just as it was sent. Quotes inside the
        // body are not escaped.
        const auto invalid = [](const QByteArray& body) {
            return reliefPrefix + " returned invalid response \"" + QString::fromUtf8(body) + "\"";
        };
        const QByteArray unlisted(
            "{\"result\": {\"node_id\": 2, \"page\": {\"type\": \"Quiz\", \"id\": 1}}}");
        const QByteArray untyped("{\"result\": {\"node_id\": 2, \"page\": {\"id\": 1}}}");
        const QByteArray nullType(
            "{\"result\": {\"node_id\": 2, \"page\": {\"type\": null, \"id\": 1}}}");
        // An empty response record would decode, but the reply still needs its "result" member.
        // Fields placed at the top level don't count.
        const QByteArray noResult("{\"node_id\": 2}");
        const QByteArray nullResult("{\"result\": null}");
        // The rows with status 200 fail while the body is being read, so their message quotes the
        // body and gives no status.
        QTest::newRow("unlisted page type") << 200 << unlisted << invalid(unlisted);
        QTest::newRow("page without type") << 200 << untyped << invalid(untyped);
        QTest::newRow("page type null") << 200 << nullType << invalid(nullType);
        QTest::newRow("no result") << 200 << noResult << invalid(noResult);
        QTest::newRow("null result") << 200 << nullResult << invalid(nullResult);
        QTest::newRow("not json") << 200 << QByteArray("<html>") << invalid("<html>");
        QTest::newRow("status 500")
            << 500 << QByteArray("down")
            << reliefPrefix + " returned status 500 with the following response: \"down\"";
        // A 404 is an error like other statuses here and is not turned into an empty response.
        QTest::newRow("status 404")
            << 404 << QByteArray("no programme")
            << reliefPrefix + " returned status 404 with the following response: \"no programme\"";
    }

    void failuresNameTheRouteNotTheId() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        TestBackend backend;
        // setReply sends these bytes unchanged, which malformed bodies need. setResult is given
        // only the value that belongs under "result".
        backend.setReply("POST", nextPagePath, {.status = status, .body = body});
        TavoApi api(m_network, "k", backend.baseUrl());
        try {
            // The real id 7 goes into the request, while the expected message has the placeholder
            // in its place.
            awaitTask(api.reliefResource().nextPage({{"12", "3"}}, 1, 7));
            // Reached only when the call succeeds. Without it, a row whose error never comes would
            // pass.
            QFAIL("no error");
        } catch (const ApiClientError& error) {
            QCOMPARE(error.message(), message);
        }
    }
};

QTEST_GUILESS_MAIN(TestReliefRecords)
#include "tst_relief_records.moc"
