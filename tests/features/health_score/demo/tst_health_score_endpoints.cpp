// The score and the body flags of the demo backend: how answers are judged, and the endpoints
// over real HTTP on 127.0.0.1.

#include "body_segment_scoring.h"
#include "demo_backend.h"
#include "loopback_http.h"
#include "seed.h"

#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <stdexcept>

using namespace mh;
using namespace mh::test;

namespace {

const QByteArray apiKey = QByteArrayLiteral("hs-key-81");

// A: assessment 1 on 1..4. B: assessment 2 on 1..4 and 7 on the reversed scale 4..1.
// C: assessment 3 on 0..6 seconds.
const Json smallSeed = Json::parse(R"({"body_segments": [
    {"body_segment_id": 10, "label": "A", "assessments": [{"assessment_id": 1, "worst": 1, "best": 4}]},
    {"body_segment_id": 20, "label": "B", "assessments": [{"assessment_id": 2, "worst": 1, "best": 4},
                                                          {"assessment_id": 7, "worst": 4, "best": 1}]},
    {"body_segment_id": 30, "label": "C", "assessments": [{"assessment_id": 3, "worst": 0, "best": 6}]}
]})");

// Loaded from the seed on the first call and then shared by the tests, which only read it.
const AssessmentCatalogue& catalogue() {
    static const AssessmentCatalogue c(loadSeed(QStringLiteral("assessments"), QString()));
    return c;
}

// An answer without sides: value is filled and both side fields are null. The sides helper below
// builds the opposite form.
Json plain(qint64 assessmentId, const char* value) {
    return {{"assessment_id", assessmentId},
            {"value", value},
            {"left_value", nullptr},
            {"right_value", nullptr}};
}

Json sides(qint64 assessmentId, const char* left, const char* right) {
    return {{"assessment_id", assessmentId},
            {"value", nullptr},
            {"left_value", left},
            {"right_value", right}};
}

// "id:STATUS" of each flag, in order.
QStringList flagTexts(const Json& flags) {
    QStringList texts;
    for (const Json& flag : flags)
        texts << QStringLiteral("%1:%2")
                     .arg(flag.at("body_segment_id").get<qint64>())
                     .arg(QString::fromStdString(flag.at("status").get<std::string>()));
    return texts;
}

} // namespace

// The tests over HTTP share one network manager, but each starts its own DemoBackend, so no
// answers carry over from one to another.
class TestHealthScoreEndpoints : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;

    HttpReply get(const DemoBackend& backend, const QString& path, const QString& userId) {
        QUrl url(backend.baseUrl() + path);
        // A null string leaves user_id out of the request altogether, while an empty but non-null
        // one would still send the parameter. The test for a missing user relies on this.
        if (!userId.isNull())
            url.setQuery(QUrlQuery{{QStringLiteral("user_id"), userId}});
        return httpRequest(m_network, "GET", url, {{"authorization", "Apikey " + apiKey}});
    }
    // Returns the whole envelope with success and result; callers pick out result when that is all
    // they compare.
    Json score(const DemoBackend& backend, const QString& userId) {
        return get(backend, QStringLiteral("/api/v1/movement_health/score"), userId).json();
    }
    Json flags(const DemoBackend& backend, const QString& userId) {
        return get(backend, QStringLiteral("/api/v1/body_segments/user_body_flags"), userId).json();
    }
    // Posts one user's answers, keyed by assessment id. A value is either a string or an object
    // with left_value and right_value.
    void answer(const DemoBackend& backend, const QString& userId, const Json& values) {
        const Json body =
            Json::array({{{"user_id", userId.toStdString()}, {"assessment_values", values}}});
        const HttpReply reply = httpRequest(
            m_network, "POST",
            QUrl(backend.baseUrl() + QStringLiteral("/api/v1/assessment_values")),
            {{"authorization", "Apikey " + apiKey}}, QByteArray::fromStdString(body.dump()));
        // A failure here returns only from this helper. The test is marked as failed, but its
        // remaining lines still run.
        QCOMPARE(reply.status, 200);
    }

private slots:
    void judging_data() {
        QTest::addColumn<Json>("values");
        QTest::addColumn<Json>("score");
        QTest::addColumn<QStringList>("flags");

        // The score is null when no answer can be judged, which is different from 0, the score of
        // a worst answer.
        const Json none(nullptr);
        QTest::newRow("no answers") << Json::array() << none << QStringList();
        QTest::newRow("best answer")
            << Json::array({plain(1, "4")}) << Json(100) << QStringList{"10:GREEN"};
        // On the scale 1..4, an answer of 2 is (2 - 1) / (4 - 1), a third of the way, so the score
        // is 33.
        QTest::newRow("middle answer")
            << Json::array({plain(1, "2")}) << Json(33) << QStringList{"10:YELLOW"};
        // Left 4 gives 100 and right 1 gives 0. The lower side stands for the assessment, not the
        // mean of 50.
        QTest::newRow("weaker side counts")
            << Json::array({sides(1, "4", "1")}) << Json(0) << QStringList{"10:RED"};
        // With worst 4 and best 1 the same formula gives (1 - 4) / (1 - 4), so the lowest number
        // earns 100.
        QTest::newRow("reversed scale")
            << Json::array({plain(7, "1")}) << Json(100) << QStringList{"20:GREEN"};
        // The same answer "4" is worth 100 for assessment 2 and 0 for the reversed assessment 7,
        // so segment B ends at 50.
        QTest::newRow("segment takes the mean")
            << Json::array({plain(2, "4"), plain(7, "4")}) << Json(50) << QStringList{"20:YELLOW"};
        // On 0..6 an answer of 9 would come to 150 and is held at 100.
        QTest::newRow("beyond the best is the best")
            << Json::array({plain(3, "9")}) << Json(100) << QStringList{"30:GREEN"};
        QTest::newRow("text that is no number is left out")
            << Json::array({plain(1, "abc")}) << none << QStringList();
        // No segment in smallSeed links assessment 5, so it has nothing to count towards, just as
        // if it were unanswered.
        QTest::newRow("unlinked assessment is left out")
            << Json::array({plain(5, "3")}) << none << QStringList();
        // Segment C scores 0 and comes first; A and B tie at 100 and keep their order in the seed.
        // The mean of 100, 100 and 0 is 66.7, rounded to 67.
        QTest::newRow("weakest first, then seed order")
            << Json::array({plain(1, "4"), plain(2, "4"), plain(3, "0")}) << Json(67)
            << QStringList{"30:RED", "10:GREEN", "20:GREEN"};
        // A third and a full score average 66.7, which rounds up to 67. Segment C has no answer
        // and is left out; counted as 0 it would pull the score down to 44.
        QTest::newRow("score rounds") << Json::array({plain(1, "2"), plain(2, "4")}) << Json(67)
                                      << QStringList{"10:YELLOW", "20:GREEN"};
    }

    void judging() {
        QFETCH(Json, values);
        QFETCH(Json, score);
        QFETCH(QStringList, flags);
        // The seed is checked against the real catalogue, so the assessment ids in smallSeed must
        // exist there; an unknown id makes the constructor throw.
        const BodySegmentScoring scoring(smallSeed, catalogue());
        QCOMPARE(text(scoring.score(values)), text(Json{{"movement_health_score", score}}));
        QCOMPARE(flagTexts(scoring.flags(values)), flags);
        for (const Json& flag : scoring.flags(values))
            QVERIFY(flag.at("label").is_string());
    }

    void brokenSeedFailsStart_data() {
        QTest::addColumn<Json>("seed");
        // Wraps a list of segments in the seed's outer object, so that each row spells out only
        // the part that is broken.
        const auto segments = [](const char* text) {
            return Json{{"body_segments", Json::parse(text)}};
        };
        QTest::newRow("no segments") << Json::object();
        // Assessment 99 is not in the catalogue.
        QTest::newRow("unknown assessment") << segments(
            R"([{"body_segment_id": 1, "label": "A", "assessments": [{"assessment_id": 99, "worst": 1, "best": 2}]}])");
        // With worst equal to best the length of the scale is 0, and placing an answer on it would
        // divide by zero.
        QTest::newRow("scale without length") << segments(
            R"([{"body_segment_id": 1, "label": "A", "assessments": [{"assessment_id": 1, "worst": 2, "best": 2}]}])");
        // Flags name their segment by id, so two segments with the same id could not be told
        // apart.
        QTest::newRow("repeated id") << segments(
            R"([{"body_segment_id": 1, "label": "A", "assessments": []},
                {"body_segment_id": 1, "label": "B", "assessments": []}])");
        QTest::newRow("label missing")
            << segments(R"([{"body_segment_id": 1, "assessments": []}])");
    }

    void brokenSeedFailsStart() {
        QFETCH(Json, seed);
        // The type matters: the JSON library's own exceptions do not derive from
        // std::runtime_error, so one escaping from a missing field would fail this check.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, BodySegmentScoring(seed, catalogue()));
    }

    void scoreAndFlagsFollowTheUsersAnswers() {
        const DemoBackend backend({.apiKey = QString::fromLatin1(apiKey)});
        // The name goes through a JSON body when posting and through the query when reading.
        // QUrlQuery leaves "+" as it is, so a backend that took it for a space would look up a
        // different user and find no answers.
        const QString user = QStringLiteral("Zoë + 1");

        // A user without answers is not an error: the request succeeds with a null score and no
        // flags.
        QCOMPARE(text(score(backend, user)),
                 text(Json{{"success", true}, {"result", {{"movement_health_score", nullptr}}}}));
        QCOMPARE(text(flags(backend, user)),
                 text(Json{{"success", true}, {"result", Json::array()}}));

        // The weaker side puts assessment 1 at 0, which turns Shoulders red, while assessment 2 at
        // its best turns Knees green. The score is the mean, 50.
        answer(backend, user, {{"1", {{"left_value", "4"}, {"right_value", "1"}}}, {"2", "4"}});
        QCOMPARE(text(score(backend, user)["result"]), text(Json{{"movement_health_score", 50}}));
        QCOMPARE(
            text(flags(backend, user)["result"]),
            text(Json::array({{{"body_segment_id", 2}, {"status", "RED"}, {"label", "Shoulders"}},
                              {{"body_segment_id", 7}, {"status", "GREEN"}, {"label", "Knees"}}})));

        // A better answer replaces the earlier one, and the flag follows.
        answer(backend, user, {{"1", {{"left_value", "4"}, {"right_value", "4"}}}});
        QCOMPARE(text(score(backend, user)["result"]), text(Json{{"movement_health_score", 100}}));
        // The second post did not mention assessment 2, yet segment 7 is still green: new answers
        // are merged with the stored ones and do not replace the whole set.
        QCOMPARE(flagTexts(flags(backend, user)["result"]), (QStringList{"2:GREEN", "7:GREEN"}));

        // This name is only the beginning of the other one, so the null score shows that users are
        // matched by their full id.
        QCOMPARE(text(score(backend, QStringLiteral("Zoë"))["result"]),
                 text(Json{{"movement_health_score", nullptr}}));
    }

    void everySeededSegmentCanBeFlagged() {
        const DemoBackend backend({.apiKey = QString::fromLatin1(apiKey)});
        Json values = Json::object();
        // Answers each assessment in the catalogue with "1", so a segment stays without a flag
        // only if the seed gives it no usable link. The ids become strings because JSON object
        // keys must be.
        for (const Json& assessment : catalogue().assessments())
            values[std::to_string(assessment["id"].get<qint64>())] = "1";
        answer(backend, QStringLiteral("all"), values);
        const Json result = flags(backend, QStringLiteral("all"))["result"];
        QCOMPARE(result.size(), 9u);
        for (const Json& flag : result) {
            QVERIFY(flag["body_segment_id"].is_number_integer());
            QVERIFY(flag["label"].is_string() && !flag["label"].get<std::string>().empty());
            // Whether "1" is a good or a bad answer depends on the direction of each scale, so any
            // of the three statuses is accepted.
            QVERIFY(QStringList({"RED", "YELLOW", "GREEN"})
                        .contains(QString::fromStdString(flag["status"].get<std::string>())));
        }
    }

    void requestsNeedTheKeyAndAUser_data() {
        QTest::addColumn<QString>("path");
        QTest::addRow("score") << QStringLiteral("/api/v1/movement_health/score");
        QTest::addRow("flags") << QStringLiteral("/api/v1/body_segments/user_body_flags");
    }

    void requestsNeedTheKeyAndAUser() {
        QFETCH(QString, path);
        const DemoBackend backend({.apiKey = QString::fromLatin1(apiKey)});
        // The key is sent but no user, so the answer is 400 with a message in the envelope.
        const HttpReply noUser = get(backend, path, QString());
        QCOMPARE(noUser.status, 400);
        QCOMPARE(text(noUser.json()["success"]), text(Json(false)));
        QVERIFY(noUser.json()["error_message"].is_string());
        QCOMPARE(
            httpRequest(m_network, "GET", QUrl(backend.baseUrl() + path + "?user_id=u")).status,
            401);
    }
};

// No window is needed, but the network calls need the event loop of a core application, which this
// macro provides.
QTEST_GUILESS_MAIN(TestHealthScoreEndpoints)
#include "tst_health_score_endpoints.moc"
