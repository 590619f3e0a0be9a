// The prescriptions of the demo backend over real HTTP on 127.0.0.1: which segments get
// exercises from the user's answers, single exercises, and a seed that the module decodes.

#include "demo_backend.h"
#include "loopback_http.h"
#include "prescription_catalogue.h"
#include "seed.h"

#include "api/body_segment_exercise.h"
#include "foundation/json_read.h"

#include <QTest>
#include <QUrlQuery>

using namespace mh;
using namespace mh::test;

namespace {

// The backend is started with this key and the helpers below send it, so a request fails for its
// key only when a test leaves it out.
const QByteArray apiKey = QByteArrayLiteral("rx-key-30");
const QString segmentsPath = QStringLiteral("/api/v1/body_segments/body_segment_exercises");

// "label:STATUS[ids]" of each segment, in order.
QStringList segmentTexts(const std::vector<BodySegmentExercise>& segments) {
    QStringList texts;
    for (const BodySegmentExercise& segment : segments) {
        QStringList ids;
        for (const PrescribedExercise& exercise : segment.prescribedExercises)
            ids << QString::number(exercise.id);
        // A segment without exercises keeps its empty brackets, as in "Shoulders:GREEN[]"; one
        // with two reads "Neck:RED[101,102]".
        texts << segment.label + ':' + segment.status + '[' + ids.join(',') + ']';
    }
    return texts;
}

} // namespace

class TestPrescriptionEndpoints : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;
    std::unique_ptr<DemoBackend> m_backend;

    // Without the key the authorization header is left out altogether, not sent with a wrong
    // value.
    HttpReply get(const QString& path, const QUrlQuery& query = {}, bool withKey = true) {
        QUrl url(m_backend->baseUrl() + path);
        url.setQuery(query);
        Headers headers;
        if (withKey)
            headers.push_back({"authorization", "Apikey " + apiKey});
        return httpRequest(m_network, "GET", url, headers);
    }

    // The user's segments, decoded as the module decodes them.
    std::vector<BodySegmentExercise> segments(const QString& userId, bool withEquipment = false) {
        // Equipment is allowed by leaving the parameter out; "false" is never sent.
        QUrlQuery query{{"user_id", userId}};
        if (!withEquipment)
            query.addQueryItem("exclude_all_equipment", "true");
        const HttpReply reply = get(segmentsPath, query);
        // Only a warning: it puts the status in the log before the decoding below meets a body
        // that may hold no result.
        if (reply.status != 200)
            qWarning("status %d", reply.status);
        return decodeList<BodySegmentExercise>(reply.json().at("result"), "result");
    }

    // Posts one user's answers as a list with a single entry. values maps an id to its left and
    // right value, both written as strings. A failed check returns from this helper only, not from
    // the test that called it.
    void answer(const QString& userId, const Json& values) {
        const Json body =
            Json::array({{{"user_id", userId.toStdString()}, {"assessment_values", values}}});
        const HttpReply reply = httpRequest(
            m_network, "POST", QUrl(m_backend->baseUrl() + "/api/v1/assessment_values"),
            {{"authorization", "Apikey " + apiKey}}, QByteArray::fromStdString(body.dump()));
        QCOMPARE(reply.status, 200);
    }

private slots:
    // Runs before each test and each data row, so answers posted in one are unknown to the next.
    void init() { m_backend = std::make_unique<DemoBackend>(DemoBackendOptions{.apiKey = apiKey}); }
    void cleanup() { m_backend.reset(); }

    // All nine segments are listed even before the first answer; they only lack a judgement and
    // exercises.
    void aNewUserHasNoExercisesYet() {
        const auto result = segments("new user");
        QCOMPARE(result.size(), size_t(9));
        for (const BodySegmentExercise& segment : result) {
            QCOMPARE(segment.status, "NOT_ASSESSED");
            QVERIFY(segment.prescribedExercises.empty());
        }
    }

    void weakSegmentsGetTheirExercises() {
        // Neck at its worst, shoulders at their best, hips half-way.
        answer("u1", {{"9", {{"left_value", "1"}, {"right_value", "1"}}},
                      {"1", {{"left_value", "4"}, {"right_value", "4"}}},
                      {"10", {{"left_value", "2"}, {"right_value", "3"}}}});
        // Compares the whole list, so the order of the segments is checked too, and those without
        // answers have to stay NOT_ASSESSED.
        QCOMPARE(segmentTexts(segments("u1")),
                 (QStringList{"Neck:RED[101,102]", "Shoulders:GREEN[]", "Upper Back:NOT_ASSESSED[]",
                              "Lower Back:NOT_ASSESSED[]", "Hips:YELLOW[501,502]",
                              "Hamstrings:NOT_ASSESSED[]", "Knees:NOT_ASSESSED[]",
                              "Ankles:NOT_ASSESSED[]", "Feet:NOT_ASSESSED[]"}));
        // Asked with equipment allowed, the banded exercise comes too.
        QCOMPARE(segmentTexts(segments("u1", true))[4], "Hips:YELLOW[501,502,503]");
        // Another user is judged on their own answers.
        QVERIFY(segments("u2")[0].prescribedExercises.empty());
        // A better answer later takes the exercises away.
        answer("u1", {{"9", {{"left_value", "3"}, {"right_value", "3"}}}});
        // Only the neck is sent again. The new 3 and 3 replace the old 1 and 1, and 3 on both
        // sides is already enough for GREEN.
        QCOMPARE(segmentTexts(segments("u1"))[0], "Neck:GREEN[]");
    }

    void theSeedDecodesWithMediaOnThisServer() {
        // Read from the same seed with the same base URL as the server under test. It supplies the
        // ids to ask for, so an exercise that no segment lists is not visited.
        const PrescriptionCatalogue catalogue(loadSeed("prescriptions", m_backend->baseUrl()));
        int withCues = 0;
        for (const PrescriptionCatalogue::Segment& segment : catalogue.segments()) {
            for (const qint64 id : segment.exerciseIds) {
                const HttpReply reply = get("/api/v1/partner_exercises/" + QString::number(id));
                QCOMPARE(reply.status, 200);
                const PrescribedExercise e =
                    PrescribedExercise::fromJson(reply.json().at("result"));
                QCOMPARE(e.id, id);
                QVERIFY(e.recommendedDuration > 0);
                QVERIFY(!reply.json().at("result").contains("needs_equipment"));
                for (const QString& url : {e.exerciseVideo, e.exerciseImage, e.exerciseAudioName})
                    QVERIFY2(url.startsWith(m_backend->baseUrl() + "/media/exercises/"),
                             qPrintable(url));
                // Spoken form tips come with written ones.
                QCOMPARE(e.exerciseAudioCue.isEmpty(), e.exerciseCues.empty());
                // Adds 1 for an exercise with cues and 0 otherwise.
                withCues += !e.exerciseCues.empty();
            }
        }
        // Keeps the comparison of tips and cues from passing merely because both are empty
        // everywhere. An exercise listed by two segments would count twice.
        QCOMPARE(withCues, 2);
    }

    void requestsThatCannotBeServed_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("userId"); // null: no query
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown exercise")
            << "/api/v1/partner_exercises/999" << QString() << true << 404;
        // Exercise 101 exists, so the missing key is the only reason for the 401. The segments row
        // below names a user for the same reason.
        QTest::newRow("exercise without key")
            << "/api/v1/partner_exercises/101" << QString() << false << 401;
        QTest::newRow("segments without user") << segmentsPath << QString() << true << 400;
        QTest::newRow("segments without key") << segmentsPath << "u1" << false << 401;
    }

    void requestsThatCannotBeServed() {
        QFETCH(QString, path);
        QFETCH(QString, userId);
        QFETCH(bool, withKey);
        QFETCH(int, status);
        QUrlQuery query;
        // Tests for null, not for empty: an empty but non-null id would still be sent as a
        // parameter.
        if (!userId.isNull())
            query.addQueryItem("user_id", userId);
        const HttpReply reply = get(path, query, withKey);
        QCOMPARE(reply.status, status);
        // Refusals carry the JSON envelope as well, with success set to false.
        QCOMPARE(text(reply.json().at("success")), "false");
    }

    void brokenSeedFails_data() {
        QTest::addColumn<Json>("seed");
        // A complete exercise. Each row starts from valid parts and breaks one thing, so a throw
        // can be traced to that.
        const Json exercise = {
            {"id", 1}, {"name", "A"}, {"is_bilateral", false}, {"exercise_cues", Json::array()}};
        const auto seed = [](const Json& exercises, const Json& segments) {
            return Json{{"exercises", exercises}, {"body_segments", segments}};
        };
        const Json segment = {{"body_segment_id", 1}, {"label", "A"}, {"exercise_ids", {1}}};
        // The body_segments key is missing here, which is different from an empty list.
        QTest::newRow("no segments") << Json{{"exercises", Json::array({exercise})}};
        QTest::newRow("exercise repeats")
            << seed(Json::array({exercise, exercise}), Json::array({segment}));
        // Changes a copy, so the other rows keep the name. The segment list stays empty, leaving
        // the missing name as the only fault.
        Json nameless = exercise;
        nameless.erase("name");
        QTest::newRow("exercise without name") << seed(Json::array({nameless}), Json::array());
        // The segment asks for exercise 2 while the seed holds only exercise 1.
        QTest::newRow("unknown exercise")
            << seed(Json::array({exercise}),
                    Json::array({{{"body_segment_id", 1}, {"label", "A"}, {"exercise_ids", {2}}}}));
        QTest::newRow("segment repeats")
            << seed(Json::array({exercise}), Json::array({segment, segment}));
    }

    void brokenSeedFails() {
        QFETCH(Json, seed);
        // The constructor itself has to throw, before a request could meet the bad data. Types
        // derived from std::runtime_error pass too; an unrelated exception fails the row.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, PrescriptionCatalogue{seed});
    }
};

// No window is opened here; a core application is enough for the event loop that the network calls
// need.
QTEST_GUILESS_MAIN(TestPrescriptionEndpoints)
#include "tst_prescription_endpoints.moc"
