/*
 * Decodes prescription and audio settings records from sample JSON and checks which keys are
 * required, which have defaults and how an error names its place. Each table row gives a record
 * name, a JSON value and the key path expected to fail. decoding() finds the record's
 * decode-and-encode function by that name and hands all three to verifyDecoding. The failing rows
 * are made by altering valid samples, so the expected path points at the altered part. The
 * remaining tests look at fields, equality, hashes and text directly.
 */
#include "api/body_segment_exercise.h"
#include "foundation/json_read.h"
#include "media/audio_settings.h"
#include "record_checks.h"
#include "sample_json.h"

#include <QTest>

#include <functional>

using namespace mh;
using namespace mh::test;

namespace {

// Decodes with the named record and encodes again, so a row also checks the round trip.
const QHash<QString, RoundTrip>& decoders() {
    // RoundTrip has to be this same std::function type, or the returned reference could not bind
    // to the table.
    static const QHash<QString, std::function<Json(const Json&)>> table{
        {"PrescribedExercise",
         [](const Json& j) { return PrescribedExercise::fromJson(j).toJson(); }},
        {"ExerciseCue", [](const Json& j) { return ExerciseCue::fromJson(j).toJson(); }},
        {"BodySegmentExercise",
         [](const Json& j) { return BodySegmentExercise::fromJson(j).toJson(); }},
        {"AudioSettings", [](const Json& j) { return AudioSettings::fromJson(j).toJson(); }},
    };
    return table;
}

} // namespace

// QTest runs each private slot as a test, except the ones ending in _data, which only supply rows
// for the slot they are named after.
class TestPrescriptionRecords : public QObject {
    Q_OBJECT

private slots:
    void decoding_data() {
        QTest::addColumn<QString>("record");
        // The column holds a Json value, not text, so rows can be put together from the sample
        // helpers. QFETCH must name the same type.
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("failingKey"); // empty: decodes

        const Json exercise = prescribedExerciseJson(1);
        const Json segment = bodySegmentJson(4, {1, 2});
        QTest::newRow("exercise") << "PrescribedExercise" << exercise << "";
        QTest::newRow("exercise without cues")
            << "PrescribedExercise" << withChanges(exercise, {{"exercise_cues", Json::array()}})
            << "";
        // Four keys, each once absent and once null, give eight rows. Neither form may be filled
        // with a default. The key is part of the row name, so a failure shows which one it was.
        for (const char* key : {"id", "name", "is_bilateral", "exercise_cues"}) {
            QTest::addRow("exercise without %s", key)
                << "PrescribedExercise" << without(exercise, {key}) << key;
            QTest::addRow("exercise with null %s", key)
                << "PrescribedExercise" << withChanges(exercise, {{key, nullptr}}) << key;
        }
        // The key is optional, but its default stands in for a missing or null value only. 1.5
        // must fail, not be cut to 1.
        QTest::newRow("duration 1.5")
            << "PrescribedExercise" << withChanges(exercise, {{"recommended_duration", 1.5}})
            << "recommended_duration";
        QTest::newRow("video as a number")
            << "PrescribedExercise" << withChanges(exercise, {{"exercise_video", 3}})
            << "exercise_video";
        QTest::newRow("cues as an object")
            << "PrescribedExercise" << withChanges(exercise, {{"exercise_cues", Json::object()}})
            << "exercise_cues";
        // The list holds a single cue, so the path carries index 0 before the missing key.
        QTest::newRow("cue without label")
            << "PrescribedExercise"
            << withChanges(exercise, {{"exercise_cues",
                                       Json::array({without(exerciseCueJson(1, 1), {"label"})})}})
            << "exercise_cues[0].label";
        QTest::newRow("cue") << "ExerciseCue" << exerciseCueJson(3, 1) << "";
        // The text "1" is not converted to the number 1.
        QTest::newRow("cue id as text")
            << "ExerciseCue" << withChanges(exerciseCueJson(3, 1), {{"exercise_id", "1"}})
            << "exercise_id";
        QTest::newRow("segment") << "BodySegmentExercise" << segment << "";
        QTest::newRow("segment without exercises")
            << "BodySegmentExercise"
            << withChanges(segment, {{"prescribed_execises", Json::array()}}) << "";
        // Only the wire's own spelling is read.
        Json spelledRight = without(segment, {"prescribed_execises"});
        // The list itself is valid and only its key differs. The failure shows that this key is
        // not taken as an alternative and that a missing list is not read as an empty one.
        spelledRight["prescribed_exercises"] = segment.at("prescribed_execises");
        QTest::newRow("exercises under prescribed_exercises")
            << "BodySegmentExercise" << spelledRight << "prescribed_execises";
        QTest::newRow("segment status null")
            << "BodySegmentExercise" << withChanges(segment, {{"status", nullptr}}) << "status";
        // The first exercise is valid and the second lacks a key, so the path has to carry index
        // 1. An error without the index would not say which exercise is broken.
        QTest::newRow("broken exercise in a segment")
            << "BodySegmentExercise"
            << withChanges(segment,
                           {{"prescribed_execises",
                             Json::array({exercise, without(exercise, {"is_bilateral"})})}})
            << "prescribed_execises[1].is_bilateral";
        const Json settings = {{"audio_name", true}, {"timing_cues", false}, {"form_tips", true}};
        QTest::newRow("audio settings") << "AudioSettings" << settings << "";
        // A default-constructed AudioSettings has form tips on, yet decoding does not fall back to
        // that: the key must be present.
        QTest::newRow("audio settings without form tips")
            << "AudioSettings" << without(settings, {"form_tips"}) << "form_tips";
    }

    // An unknown record name would give an empty function here, so the names in the rows must
    // match the keys of decoders().
    void decoding() {
        QFETCH(QString, record);
        QFETCH(Json, json);
        QFETCH(QString, failingKey);
        verifyDecoding(decoders().value(record), json, failingKey);
    }

    // Both rows run the same checks, since a missing key and a null one must lead to the same
    // record.
    void optionalMediaKeysTakeTheirDefaults_data() {
        QTest::addColumn<bool>("asNull");
        QTest::newRow("missing") << false;
        QTest::newRow("null") << true;
    }

    void optionalMediaKeysTakeTheirDefaults() {
        QFETCH(bool, asNull);
        Json json = prescribedExerciseJson(2);
        for (const char* key : {"recommended_duration", "exercise_video", "exercise_image",
                                "exercise_audio_cue", "exercise_audio_name"}) {
            // Assigning nullptr keeps the key with a null value, while erase removes the key
            // altogether.
            if (asNull)
                json[key] = nullptr;
            else
                json.erase(key);
        }
        const PrescribedExercise e = PrescribedExercise::fromJson(json);
        QCOMPARE(e.recommendedDuration, 0);
        QCOMPARE(e.exerciseVideo, "");
        QCOMPARE(e.exerciseImage, "");
        QCOMPARE(e.exerciseAudioCue, "");
        QCOMPARE(e.exerciseAudioName, "");
    }

    // The ids differ on purpose of telling levels apart: 4 for the segment, 7 for the exercise and
    // 70 for the cue. A field filled from the wrong level would show.
    void fieldsComeFromTheirKeys() {
        const BodySegmentExercise s = BodySegmentExercise::fromJson(
            bodySegmentJson(4, {7}, {{"status", "YELLOW"}, {"label", "Hüfte – links"}}));
        QCOMPARE(s.bodySegmentId, 4);
        QCOMPARE(s.status, "YELLOW");
        QCOMPARE(s.label, "Hüfte – links");
        QCOMPARE(s.prescribedExercises.size(), size_t(1));
        const PrescribedExercise& e = s.prescribedExercises[0];
        QCOMPARE(e.id, 7);
        QCOMPARE(e.name, "Exercise 7");
        QCOMPARE(e.recommendedDuration, 60);
        QCOMPARE(e.exerciseVideo, "https://media.test/e7.mp4");
        QCOMPARE(e.exerciseImage, "https://media.test/e7.png");
        QCOMPARE(e.exerciseAudioCue, "https://media.test/e7-tips.mp3");
        QCOMPARE(e.exerciseAudioName, "https://media.test/e7-name.mp3");
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(e.exerciseCues, (std::vector<ExerciseCue>{{70, 7, "Tip 70"}}));
        // Encoding must use the same key that decoding requires. The second check catches a record
        // that writes both spellings.
        QVERIFY(s.toJson().contains("prescribed_execises"));
        QVERIFY(!s.toJson().contains("prescribed_exercises"));
    }

    // A change deep in a copy must show in both the comparison and the hash, so that equal records
    // hash alike and nested labels are not ignored.
    void equalityAndHashCoverNestedLists() {
        const PrescribedExercise a = PrescribedExercise::fromJson(prescribedExerciseJson(1));
        PrescribedExercise b = a;
        QCOMPARE(b, a);
        QCOMPARE(qHash(b), qHash(a));
        // The copy has its own vector of cues, so this leaves the first record as it was.
        b.exerciseCues[0].label = "Other";
        QVERIFY(b != a);
        // Unequal values may share a hash in general. For these fixed values a difference shows
        // that the cue's label takes part in it.
        QVERIFY(qHash(b) != qHash(a));
        const AudioSettings on;
        QVERIFY(on.audioName && on.timingCues && on.formTips);
        AudioSettings off = on;
        off.timingCues = false;
        QVERIFY(off != on);
        QVERIFY(qHash(off) != qHash(on));
    }

    void textForm() {
        QCOMPARE(ExerciseCue({1, 2, "Knees soft"}).toString(),
                 "ExerciseCue(id: 1, exerciseId: 2, label: Knees soft)");
        // Only formTips is named, so the other two keep their default of true.
        QCOMPARE(AudioSettings{.formTips = false}.toString(),
                 "AudioSettings(audioName: true, timingCues: true, formTips: false)");
        const BodySegmentExercise s = BodySegmentExercise::fromJson(bodySegmentJson(4, {7}));
        // The start and the end are checked separately, and the media fields between them are left
        // out of the comparison.
        QVERIFY(s.toString().startsWith("BodySegmentExercise(bodySegmentId: 4, status: RED, "
                                        "label: Segment 4, prescribedExercises: "
                                        "[PrescribedExercise(id: 7, name: Exercise 7, "
                                        "isBilateral: false, recommendedDuration: 60, "));
        // From the inside out, the closing signs end the cue, the cue list, the exercise, the
        // exercise list and the segment.
        QVERIFY(s.toString().endsWith("exerciseCues: [ExerciseCue(id: 70, exerciseId: 7, "
                                      "label: Tip 70)])])"));
    }
};

QTEST_GUILESS_MAIN(TestPrescriptionRecords)
#include "tst_prescription_records.moc"
