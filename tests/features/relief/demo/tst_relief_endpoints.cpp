// The relief programme of the demo backend over real HTTP on 127.0.0.1: the answers choose the
// way through it, requests it cannot serve are refused, and a broken seed stops the server.

#include "demo_backend.h"
#include "loopback_http.h"
#include "relief_programmes.h"
#include "seed.h"

#include "api/relief_response.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// The server is created with this key, and requests send it back in the authorization header after
// the word "Apikey".
const QByteArray apiKey = QByteArrayLiteral("relief-key-16");

// Both members are written on each call, so the rows that need one missing or of the wrong type
// spell out their body by hand.
QByteArray stepBody(qint64 node, const Json& values) {
    return QByteArray::fromStdString(
        Json{{"current_node", node}, {"assessment_values", values}}.dump());
}

// The object is taken by value, so the caller's node stays intact and each seed row starts from
// the same good one.
Json changed(Json object, const char* key, const Json& value) {
    object[key] = value;
    return object;
}

// The smallest seed the server accepts: one programme with one node, whose only rule leads to
// null, the end. The extra braces matter: the JSON library makes an object of a brace list only
// when each element is a pair starting with a string, so one more level gives a list holding that
// object.
Json validSeed() {
    return {{"programmes",
             {{{"relief_id", 1},
               {"start_node", 1},
               {"nodes",
                {{{"node_id", 1},
                  {"page", {{"type", "Assessment"}, {"id", 2}}},
                  {"next", {{{"node_id", nullptr}}}}}}}}}}};
}

} // namespace

// Walks the programme through step(), which posts one node with the answers so far and decodes the
// reply, and sends refused requests through post() to look at the raw status. The seed tests build
// ReliefProgrammes directly instead, because a broken seed shows as an exception from its
// constructor.
class TestReliefEndpoints : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;
    // Qt Test runs init() and cleanup() around each data row but calls the _data functions before
    // them, so this is null while rows are being built and they can't use the server's address.
    std::unique_ptr<DemoBackend> m_backend;

    HttpReply post(qint64 reliefId, const QByteArray& body, bool withKey = true) {
        Headers headers;
        if (withKey)
            headers.push_back({"authorization", "Apikey " + apiKey});
        const QUrl url(m_backend->baseUrl() + "/api/v1/relief/" + QString::number(reliefId) +
                       "/next_page");
        return httpRequest(m_network, "POST", url, headers, body);
    }

    // The reply to one step, decoded as the module decodes it.
    ReliefResponse step(qint64 node, const Json& values) {
        const HttpReply reply = post(1, stepBody(node, values));
        // A helper that returns a value can't use QCOMPARE, which returns from a void function.
        // The warning prints the server's answer before at() throws on a reply without "result".
        if (reply.status != 200)
            qWarning("status %d: %s", reply.status, reply.body.constData());
        return ReliefResponse::fromJson(reply.json().at("result"));
    }

private slots:
    void init() { m_backend = std::make_unique<DemoBackend>(DemoBackendOptions{.apiKey = apiKey}); }
    void cleanup() { m_backend.reset(); }

    // Type 0 stands beside the assessments 2 and 6, type 1 beside the exercises 801 and 702.
    // Answers 1 and 2 share a way, so the rows also show that the middle answer does not skip the
    // ankles.
    void theAnswersChooseTheWay_data() {
        QTest::addColumn<QString>("squat");   // the answer to assessment 2
        QTest::addColumn<QStringList>("way"); // "node:type:id" of each page, then "end"

        QTest::newRow("poor squat: ankles next")
            << "1" << QStringList{"1:0:2", "2:0:6", "3:1:801", "end"};
        QTest::newRow("fair squat: ankles next")
            << "2" << QStringList{"1:0:2", "2:0:6", "3:1:801", "end"};
        QTest::newRow("good squat: straight to the exercise")
            << "4" << QStringList{"1:0:2", "4:1:702", "end"};
    }

    // With squat "4", node 0 gives node 1 with assessment 2, the answers become {"2": "4"}, node 1
    // gives node 4 with exercise 702, and node 4 gives the end: three requests for three entries
    // in way.
    void theAnswersChooseTheWay() {
        QFETCH(QString, squat);
        QFETCH(QStringList, way);
        // The answers grow as the module gathers them; a prescription adds none.
        Json values = Json::object();
        qint64 node = 0;
        QStringList walked;
        // The bound turns a programme that goes round in circles into a failed comparison instead
        // of a test that hangs.
        for (int guard = 0; guard < 10; ++guard) {
            const ReliefResponse response = step(node, values);
            if (response.finished()) {
                QVERIFY(!response.hasPage());
                walked << "end";
                break;
            }
            walked << QStringLiteral("%1:%2:%3")
                          .arg(*response.nodeId)
                          .arg(response.pageTypeValue())
                          .arg(response.pageId());
            // Answers are keyed by assessment id as text. Assessment 6 is two-sided, so its answer
            // is one string holding both sides, not a JSON object.
            if (response.page->type == PageType::assessment)
                values[std::to_string(response.pageId())] = response.pageId() == 6
                                                                ? "{left_value: 3, right_value: 4}"
                                                                : squat.toStdString();
            // The node just shown is the one the next request reports as current; the server picks
            // the way on from it and the answers.
            node = *response.nodeId;
        }
        QCOMPARE(walked, way);
    }

    // Answers already given must not carry the walk past the first node when the current node is
    // 0.
    void nodeZeroStartsAgainWhateverWasAnswered() {
        QCOMPARE(step(0, {{"2", "1"}, {"6", "{left_value: 1, right_value: 1}"}}).nodeId, 1);
    }

    void theSeedPagesExistOnThisServer() {
        const auto get = [this](const QString& path) {
            return httpRequest(m_network, "GET", QUrl(m_backend->baseUrl() + path),
                               {{"authorization", "Apikey " + apiKey}});
        };
        const HttpReply ankles = get("/api/v1/assessments/6");
        QCOMPARE(ankles.status, 200);
        QVERIFY(ankles.json().at("result").at("is_bilateral").get<bool>());
        QCOMPARE(get("/api/v1/assessments/2").status, 200);
        for (const char* id : {"801", "702"})
            QCOMPARE(get(QStringLiteral("/api/v1/partner_exercises/") + id).status, 200);
    }

    // The rows use programme 1 and a sound body except for the point they name, so the status can
    // be put down to that point.
    void requestsItCannotServeAreRefused_data() {
        QTest::addColumn<qint64>("reliefId");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<int>("status");

        QTest::newRow("no key") << qint64(1) << stepBody(0, Json::object()) << false << 401;
        QTest::newRow("unknown programme")
            << qint64(99) << stepBody(0, Json::object()) << true << 404;
        QTest::newRow("unknown node") << qint64(1) << stepBody(9, Json::object()) << true << 400;
        QTest::newRow("not json") << qint64(1) << QByteArray("{\"current_node\"") << true << 400;
        QTest::newRow("a list") << qint64(1) << QByteArray("[]") << true << 400;
        QTest::newRow("node as text")
            << qint64(1) << QByteArray("{\"current_node\": \"1\", \"assessment_values\": {}}")
            << true << 400;
        QTest::newRow("no answers object")
            << qint64(1) << QByteArray("{\"current_node\": 1}") << true << 400;
        // The brackets are balanced, so this is well-formed JSON that is refused for its depth
        // alone.
        QTest::newRow("nested past the limit")
            << qint64(1)
            << "{\"current_node\": 1, \"assessment_values\": {\"6\": " + QByteArray(100000, '[') +
                   QByteArray(100000, ']') + "}}"
            << true << 400;
        QTest::newRow("sides as an object")
            << qint64(1) << stepBody(1, {{"6", {{"left_value", "1"}, {"right_value", "2"}}}})
            << true << 400;
    }

    void requestsItCannotServeAreRefused() {
        QFETCH(qint64, reliefId);
        QFETCH(QByteArray, body);
        QFETCH(bool, withKey);
        QFETCH(int, status);
        const HttpReply reply = post(reliefId, body, withKey);
        QCOMPARE(reply.status, status);
        QVERIFY(!reply.json().at("success").get<bool>());
    }

    void brokenSeedsAreRefused_data() {
        QTest::addColumn<Json>("seed");
        const Json good = validSeed();
        const Json node = good["programmes"][0]["nodes"][0];

        QTest::newRow("valid") << good;
        // Each call copies the good seed, so no row inherits another row's change.
        const auto withNode = [&](const Json& changed) {
            Json seed = good;
            seed["programmes"][0]["nodes"][0] = changed;
            return seed;
        };
        QTest::newRow("unknown assessment")
            << withNode(changed(node, "page", {{"type", "Assessment"}, {"id", 999}}));
        // Id 2 exists as an assessment, so this row fails only if the id is looked up among the
        // exercises, as the page type demands.
        QTest::newRow("unknown exercise")
            << withNode(changed(node, "page", {{"type", "Prescription"}, {"id", 2}}));
        QTest::newRow("unlisted page type")
            << withNode(changed(node, "page", {{"type", "Video"}, {"id", 2}}));
        QTest::newRow("rule to no node") << withNode(changed(node, "next", {{{"node_id", 5}}}));
        QTest::newRow("node 0") << withNode(changed(node, "node_id", 0));
        Json noStart = good;
        noStart["programmes"][0]["start_node"] = 3;
        QTest::newRow("start is no node") << noStart;
        Json twice = good;
        twice["programmes"].push_back(good["programmes"][0]);
        QTest::newRow("programme twice") << twice;
    }

    // The valid row takes the same path as the broken ones, which proves the base seed sound and
    // the refusals due to the change. A broken seed that is accepted stops at QVERIFY(valid); a
    // good one that is refused reports the exception's text.
    void brokenSeedsAreRefused() {
        QFETCH(Json, seed);
        // Pages are checked against the demo's own catalogues, so the ids in validSeed() must
        // exist in those seeds.
        const AssessmentCatalogue assessments(loadSeed("assessments", m_backend->baseUrl()));
        const PrescriptionCatalogue prescriptions(loadSeed("prescriptions", m_backend->baseUrl()));
        const bool valid = QString(QTest::currentDataTag()) == "valid";
        try {
            const ReliefProgrammes programmes(seed, assessments, prescriptions);
            QVERIFY(valid);
            QVERIFY(programmes.find(1) != nullptr);
            QVERIFY(programmes.find(2) == nullptr);
        } catch (const std::runtime_error& error) {
            QVERIFY2(!valid, error.what());
            QVERIFY(QByteArray(error.what()).startsWith("relief seed: "));
        }
    }
};

QTEST_GUILESS_MAIN(TestReliefEndpoints)
#include "tst_relief_endpoints.moc"
