/*
 * Checks how the workout records are read from JSON, written back, compared, hashed and printed as
 * text. The decoding rows name a record, a JSON value and the path of the key that must fail; a
 * table turns the name into a decode-and-encode function that verifyDecoding runs. Other tests pin
 * down single values: the exercise id conversion, defaults, UTC dates, equality together with
 * hashes, and the text forms. Rows mostly start from valid JSON made by the helpers and change one
 * thing, so a failure points to that change.
 */
#include "record_checks.h"
#include "workout_json.h"

#include "api/exercise_data.h"
#include "api/json_string_to_int.h"
#include "api/template_attributes.h"
#include "api/workout.h"
#include "api/workout_category.h"
#include "api/workout_question.h"
#include "foundation/json_read.h"

#include <QTest>
#include <QTimeZone>

#include <functional>

using namespace mh;
using namespace mh::test;

namespace {

// Decodes with the named record and encodes again, so a row also checks the round trip.
const QHash<QString, RoundTrip>& decoders() {
    // The keys are the names used in the first column of the decoding rows, and a misspelt one
    // would yield an empty function. The question records are absent because their test builds
    // them directly and only encodes them.
    static const QHash<QString, std::function<Json(const Json&)>> table{
        {"Workout", [](const Json& j) { return Workout::fromJson(j).toJson(); }},
        {"WorkoutTemplateBody",
         [](const Json& j) { return WorkoutTemplateBody::fromJson(j).toJson(); }},
        {"WorkoutBlock", [](const Json& j) { return WorkoutBlock::fromJson(j).toJson(); }},
        {"WorkoutExercise", [](const Json& j) { return WorkoutExercise::fromJson(j).toJson(); }},
        {"ExerciseData", [](const Json& j) { return ExerciseData::fromJson(j).toJson(); }},
        {"ExerciseCue", [](const Json& j) { return workout::ExerciseCue::fromJson(j).toJson(); }},
        {"Equipment", [](const Json& j) { return Equipment::fromJson(j).toJson(); }},
        {"TemplateAttributes",
         [](const Json& j) { return TemplateAttributes::fromJson(j).toJson(); }},
        {"WorkoutTemplate", [](const Json& j) { return WorkoutTemplate::fromJson(j).toJson(); }},
        {"WorkoutCategory", [](const Json& j) { return WorkoutCategory::fromJson(j).toJson(); }},
    };
    return table;
}

// Dumped text is stricter than comparing Json values, where the numbers 1 and 1.0 are equal. It
// also makes a failed comparison show both sides in full.
QString jsonText(const Json& json) {
    return QString::fromStdString(json.dump());
}

// Two exercises are needed: the cue row below changes exercises[1], and defaultsAndFields counts
// two.
Json oneBlock() {
    return Json::array({blockJson("Main", 2)});
}

} // namespace

class TestWorkoutRecords : public QObject {
    Q_OBJECT

private slots:
    // The third column is the path that the decode error must report, starting at the record named
    // in the row and not at the workout around it. List positions count from 0 and appear in
    // brackets.
    void decoding_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("failingKey"); // empty: decodes

        const Json workout = workoutJson(1, oneBlock());
        QTest::newRow("workout") << "Workout" << workout << "";
        QTest::newRow("workout created_at not a date")
            << "Workout" << withChanges(workout, {{"created_at", "yesterday"}}) << "created_at";
        // Dates must be text, so a count of seconds is refused and not converted.
        QTest::newRow("workout updated_at a number")
            << "Workout" << withChanges(workout, {{"updated_at", 1709285400}}) << "updated_at";
        // An offset is allowed on input. This instant is 07:30 in UTC.
        QTest::newRow("workout date with an offset")
            << "Workout" << withChanges(workout, {{"created_at", "2024-03-01T09:30:00+02:00"}})
            << "";
        QTest::newRow("workout body missing")
            << "Workout" << without(workout, {"workout_template_body"}) << "workout_template_body";
        QTest::newRow("workout partner id null")
            << "Workout" << withChanges(workout, {{"partner_id", nullptr}}) << "partner_id";
        // Works on a copy, because the rows above and the expected paths rely on the unchanged
        // workout. The second exercise is damaged so that the path has to carry an index other
        // than 0, which a decoder reporting a fixed position would get wrong.
        Json cueWithoutDate = workout;
        cueWithoutDate["workout_template_body"]["workout_blocks"][0]["exercises"][1]
                      ["exercise_data"]["exercise_cues"][0]
                          .erase("created_at");
        // One missing key four levels down makes the whole workout fail; the cue is not dropped.
        // The path gains a part at each level on the way up.
        QTest::newRow("a cue without created_at fails the workout")
            << "Workout" << cueWithoutDate
            << "workout_template_body.workout_blocks[0].exercises[1].exercise_data."
               "exercise_cues[0].created_at";

        const Json body = templateBodyJson(oneBlock());
        QTest::newRow("body") << "WorkoutTemplateBody" << body << "";
        // Of the two keys left out in these rows, the equipment labels may be absent but the name
        // may not.
        QTest::newRow("body without equipment labels")
            << "WorkoutTemplateBody" << without(body, {"required_equipment_labels"}) << "";
        QTest::newRow("body without name")
            << "WorkoutTemplateBody" << without(body, {"workout_name"}) << "workout_name";
        QTest::newRow("body blocks not a list")
            << "WorkoutTemplateBody" << withChanges(body, {{"workout_blocks", Json::object()}})
            << "workout_blocks";
        // An integer field refuses a real even when its value is whole. exercise_id is the
        // exception, since its converter takes reals and truncates them.
        QTest::newRow("body duration 30.0")
            << "WorkoutTemplateBody" << withChanges(body, {{"workout_duration", 30.0}})
            << "workout_duration";

        const Json block = blockJson("Warm-up", 1);
        QTest::newRow("block") << "WorkoutBlock" << block << "";
        QTest::newRow("block without exercises")
            << "WorkoutBlock" << without(block, {"exercises"}) << "";
        // A null description decodes to an empty text, as defaultsAndFields checks, so null and ""
        // cannot be told apart after decoding.
        QTest::newRow("block description null")
            << "WorkoutBlock" << withChanges(block, {{"block_description", nullptr}}) << "";
        QTest::newRow("block name missing")
            << "WorkoutBlock" << without(block, {"block_name"}) << "block_name";
        // Text is not turned into a number here, unlike in exercise_id.
        QTest::newRow("block repetitions as text")
            << "WorkoutBlock" << withChanges(block, {{"number_of_repetitions", "2"}})
            << "number_of_repetitions";

        const Json exercise = workoutExerciseJson(17);
        QTest::newRow("exercise") << "WorkoutExercise" << exercise << "";
        QTest::newRow("exercise block name absent")
            << "WorkoutExercise" << without(exercise, {"block_name"}) << "";
        // These keys sit at the top level of the exercise, so the key itself is the expected path.
        for (const char* key : {"reps", "rest", "sets", "duration"})
            QTest::addRow("exercise %s missing", key)
                << "WorkoutExercise" << without(exercise, {key}) << key;
        QTest::newRow("exercise amrap as text")
            << "WorkoutExercise" << withChanges(exercise, {{"is_amrap", "false"}}) << "is_amrap";
        // The converter accepts text and numbers only. Null and booleans fail, while unreadable
        // text such as "abc" decodes to 0.
        QTest::newRow("exercise id null")
            << "WorkoutExercise" << withChanges(exercise, {{"exercise_id", nullptr}})
            << "exercise_id";
        QTest::newRow("exercise id a boolean")
            << "WorkoutExercise" << withChanges(exercise, {{"exercise_id", true}}) << "exercise_id";
        QTest::newRow("exercise data missing")
            << "WorkoutExercise" << without(exercise, {"exercise_data"}) << "exercise_data";
        QTest::newRow("exercise data a list")
            << "WorkoutExercise" << withChanges(exercise, {{"exercise_data", Json::array()}})
            << "exercise_data";
        // The inner record reports "name" and the exercise puts its own key in front, which gives
        // "exercise_data.name".
        QTest::newRow("exercise data with a bad name")
            << "WorkoutExercise"
            << withChanges(exercise, {{"exercise_data", exerciseDataJson(17, {{"name", 5}})}})
            << "exercise_data.name";

        QTest::newRow("exercise data") << "ExerciseData" << exerciseDataJson(3) << "";
        // ExerciseData requires no key at all, so an empty object decodes to a default record. A
        // key that is present must still have the right type, as the rows after the nulls show.
        QTest::newRow("exercise data empty") << "ExerciseData" << Json::object() << "";
        // Null counts as absent here, for a number as well as for lists.
        QTest::newRow("exercise data nulls")
            << "ExerciseData"
            << Json{{"id", nullptr}, {"tags", nullptr}, {"exercise_cues", nullptr}} << "";
        // The first tag is valid, so the path must name position 1 and not just the list.
        QTest::newRow("exercise data tag a number")
            << "ExerciseData" << exerciseDataJson(3, {{"tags", {"a", 1}}}) << "tags[1]";
        // The list is optional, but an element in it still has to be complete: this one has an id
        // and no label.
        QTest::newRow("exercise data bad equipment")
            << "ExerciseData"
            << exerciseDataJson(3, {{"exercise_equipment", Json::array({{{"id", 1}}})}})
            << "exercise_equipment[0].label";

        const Json cue = workoutExerciseCueJson(1, 3);
        QTest::newRow("cue") << "ExerciseCue" << cue << "";
        // The same key is read in two ways: WorkoutExercise accepts "3" for exercise_id, a cue
        // accepts only a number.
        QTest::newRow("cue exercise id as text is not converted")
            << "ExerciseCue" << withChanges(cue, {{"exercise_id", "3"}}) << "exercise_id";
        QTest::newRow("cue without updated_at")
            << "ExerciseCue" << without(cue, {"updated_at"}) << "updated_at";
        // The text has the right shape, but February 2024 ends on the 29th, so the day itself must
        // be checked.
        QTest::newRow("cue impossible date")
            << "ExerciseCue" << withChanges(cue, {{"created_at", "2024-02-30T10:00:00Z"}})
            << "created_at";

        QTest::newRow("equipment") << "Equipment" << equipmentJson(4, "Band") << "";
        QTest::newRow("equipment label null")
            << "Equipment" << Json{{"id", 4}, {"label", nullptr}} << "label";

        const Json attributes = attributesJson();
        QTest::newRow("attributes") << "TemplateAttributes" << attributes << "";
        // Keys are matched with their exact case, so none of the three is found. The error names
        // Modality, which therefore has to be the first one looked up.
        QTest::newRow("attributes lower-case keys") << "TemplateAttributes"
                                                    << Json{{"modality", Json::array()},
                                                            {"duration", Json::array()},
                                                            {"area_of_body", Json::array()}}
                                                    << "Modality";
        QTest::newRow("attributes duration as texts")
            << "TemplateAttributes" << withChanges(attributes, {{"Duration", {"15"}}})
            << "Duration[0]";
        QTest::newRow("attributes area missing")
            << "TemplateAttributes" << without(attributes, {"Area_of_body"}) << "Area_of_body";

        const Json workoutTemplate = templateJson(5, {"recommended"});
        QTest::newRow("template") << "WorkoutTemplate" << workoutTemplate << "";
        // Removes the five keys together, which also shows that none of them depends on another
        // being present.
        QTest::newRow("template without optional keys")
            << "WorkoutTemplate"
            << without(workoutTemplate,
                       {"link_to_image", "area_of_body", "equipment_needed", "tags", "description"})
            << "";
        // The elements must be equipment objects, so a bare label fails at the first position.
        QTest::newRow("template equipment as labels")
            << "WorkoutTemplate" << withChanges(workoutTemplate, {{"equipment_needed", {"Band"}}})
            << "equipment_needed[0]";
        QTest::newRow("template without modality")
            << "WorkoutTemplate" << without(workoutTemplate, {"modality"}) << "modality";

        QTest::newRow("category") << "WorkoutCategory"
                                  << Json{{"name", "Morning"}, {"tags", {"mobility"}}} << "";
        // The tags are left out here and the templates in the row above, so only the name is
        // required.
        QTest::newRow("category with templates")
            << "WorkoutCategory"
            << Json{{"name", "Morning"}, {"workout_templates", Json::array({workoutTemplate})}}
            << "";
        QTest::newRow("category without name")
            << "WorkoutCategory" << Json{{"tags", {"mobility"}}} << "name";
        // A value that is not an object is reported as a missing first key, "name", and not with
        // an empty path.
        QTest::newRow("category not an object") << "WorkoutCategory" << Json("Morning") << "name";
    }

    void decoding() {
        QFETCH(QString, record);
        QFETCH(Json, json);
        QFETCH(QString, failingKey);
        verifyDecoding(decoders().value(record), json, failingKey);
    }

    // A number is cut off toward zero, so 17.9 gives 17 and -2.5 gives -2. Text must be an integer
    // as a whole, so "17.9" gives 0 and not 17. Unreadable or empty text also gives 0 without an
    // error, which makes it look the same as a real id of 0.
    void exerciseIdConverter_data() {
        QTest::addColumn<Json>("value");
        QTest::addColumn<qint64>("decoded");
        QTest::newRow("text 17") << Json("17") << qint64(17);
        QTest::newRow("number 17") << Json(17) << qint64(17);
        QTest::newRow("real 17.9 truncates") << Json(17.9) << qint64(17);
        QTest::newRow("real -2.5 truncates toward zero") << Json(-2.5) << qint64(-2);
        QTest::newRow("text abc") << Json("abc") << qint64(0);
        QTest::newRow("text 17.9") << Json("17.9") << qint64(0);
        QTest::newRow("empty text") << Json("") << qint64(0);
        QTest::newRow("negative text") << Json("-4") << qint64(-4);
    }

    void exerciseIdConverter() {
        QFETCH(Json, value);
        QFETCH(qint64, decoded);
        // Goes through the whole exercise, so the test also proves that the record uses the
        // converter for this key.
        const WorkoutExercise exercise =
            WorkoutExercise::fromJson(workoutExerciseJson(1, {{"exercise_id", value}}));
        QCOMPARE(exercise.exerciseId, decoded);
        // The id is written back as text whatever form it came in: the number 17.9 decodes to 17
        // and is encoded as "17".
        QCOMPARE(jsonText(exercise.toJson().at("exercise_id")),
                 jsonText(Json(std::to_string(decoded))));
    }

    void exerciseIdOutOfRangeFails() {
        // Both values are too large for a qint64. The largest quint64 would become -1 if it were
        // simply cast, so the converter has to raise an error and not wrap around.
        for (const Json& value : {Json(1e300), Json(std::numeric_limits<quint64>::max())}) {
            try {
                // Calls the converter directly with the object and the key, so the path in the
                // error is the key alone.
                JsonStringToInt::fromJson(Json{{"exercise_id", value}}, "exercise_id");
                QFAIL(value.dump().c_str());
            } catch (const DecodeError& error) {
                QCOMPARE(error.path(), "exercise_id");
            }
        }
    }

    void defaultsAndFields() {
        const ExerciseData empty = ExerciseData::fromJson(Json::object());
        // Compares with a default-constructed record, then checks the fields one by one. Without
        // the single checks, a changed default in the type would go unnoticed, because both sides
        // would change together.
        QCOMPARE(empty, ExerciseData{});
        QCOMPARE(empty.id, 0);
        QVERIFY(empty.name.isEmpty() && empty.exerciseVideoUrl.isEmpty());
        QVERIFY(!empty.isBilateral);
        QVERIFY(empty.tags.empty() && empty.exerciseCues.empty() &&
                empty.exerciseEquipment.empty());

        // Combines a missing list with a null text, which must come out as an empty list and an
        // empty string.
        const WorkoutBlock block = WorkoutBlock::fromJson(withChanges(
            without(blockJson("Main", 1), {"exercises"}), {{"block_description", nullptr}}));
        QVERIFY(block.workoutExercises.empty());
        QCOMPARE(block.blockDescription, "");

        const WorkoutExercise exercise =
            WorkoutExercise::fromJson(without(workoutExerciseJson(3), {"block_name"}));
        // An absent block name stays nullopt and does not become "", unlike the block and template
        // descriptions. Callers can tell "not given" from "empty" for this field.
        QCOMPARE(exercise.blockName, std::nullopt);
        // getExerciseCues returns the labels of the cues as plain strings, not the cue records.
        QCOMPARE(exercise.exerciseData.getExerciseCues(), QStringList{"Brace"});

        const WorkoutTemplate bare = WorkoutTemplate::fromJson(
            without(templateJson(5, Json::array()), {"description", "tags"}));
        QCOMPARE(bare.description, "");
        QVERIFY(bare.tags.empty());

        const Workout workout = Workout::fromJson(workoutJson(9, oneBlock()));
        QCOMPARE(workout.workoutTemplateBody.workoutBlocks.at(0).workoutExercises.size(),
                 size_t(2));
        // The same time is checked as a decoded value and as encoded text, since the two
        // conversions could go wrong separately.
        QCOMPARE(workout.createdAt, QDateTime(QDate(2024, 3, 1), QTime(9, 30), QTimeZone::utc()));
        QCOMPARE(jsonText(workout.toJson().at("created_at")),
                 jsonText(Json("2024-03-01T09:30:00.000Z")));
        const TemplateAttributes attributes = TemplateAttributes::fromJson(attributesJson());
        // Expects integers in their original order, which also pins the element type of the
        // vector.
        QCOMPARE(attributes.duration, (std::vector<qint64>{15, 30, 45}));
        QCOMPARE(attributes.areaOfBody.at(1), "Lower Body");
    }

    // The rows are four spellings of one instant. 11:30 at +02:00 and 04:30 at -05:00 both come to
    // 09:30 UTC, so the test can use a single expected value.
    void datesAreWrittenBackInUtc_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Z with milliseconds") << "2024-03-01T09:30:00.000Z";
        QTest::newRow("Z without milliseconds") << "2024-03-01T09:30:00Z";
        QTest::newRow("offset") << "2024-03-01T11:30:00+02:00";
        QTest::newRow("negative offset with milliseconds") << "2024-03-01T04:30:00.000-05:00";
    }

    void datesAreWrittenBackInUtc() {
        QFETCH(QString, text);
        const auto cue = workout::ExerciseCue::fromJson(
            withChanges(workoutExerciseCueJson(1, 2), {{"created_at", text.toStdString()}}));
        // QDateTime compares instants, so this line alone would also accept a date that kept its
        // offset. The text check below proves that the output is in UTC, ends in Z and has three
        // digits of milliseconds even when the input had none.
        QCOMPARE(cue.createdAt, QDateTime(QDate(2024, 3, 1), QTime(9, 30), QTimeZone::utc()));
        QCOMPARE(jsonText(cue.toJson().at("created_at")),
                 jsonText(Json("2024-03-01T09:30:00.000Z")));
    }

    // The rows compare decoded records, not JSON, so two different texts may count as equal when
    // they mean the same thing.
    void equality_data() {
        QTest::addColumn<Json>("first");
        QTest::addColumn<Json>("second");
        QTest::addColumn<bool>("equal");
        const Json data = exerciseDataJson(1, {{"tags", {"a", "b"}}});
        QTest::newRow("same content")
            << data << exerciseDataJson(1, {{"tags", {"a", "b"}}}) << true;
        // Tags are compared as a list, so their order matters and the same two tags swapped make a
        // different record.
        QTest::newRow("tags in another order")
            << data << exerciseDataJson(1, {{"tags", {"b", "a"}}}) << false;
        // Replaces the cue with one whose updated_at is a single second later, 10:00:01 and not
        // 10:00:00. The difference is small and nested, so it shows that the comparison reaches
        // into the cues.
        QTest::newRow("a cue's date")
            << data
            << withChanges(
                   data,
                   {{"exercise_cues",
                     Json::array({withChanges(workoutExerciseCueJson(10, 1),
                                              {{"updated_at", "2024-03-02T10:00:01.000Z"}})})}})
            << false;
        // 10:30 at +01:00 is 09:30 UTC, the created_at the cue already has, so the records must be
        // equal and share a hash.
        QTest::newRow("same instant, another offset")
            << data
            << withChanges(
                   data,
                   {{"exercise_cues",
                     Json::array({withChanges(workoutExerciseCueJson(10, 1),
                                              {{"created_at", "2024-03-01T10:30:00+01:00"}})})}})
            << true;
    }

    void equality() {
        QFETCH(Json, first);
        QFETCH(Json, second);
        QFETCH(bool, equal);
        const ExerciseData a = ExerciseData::fromJson(first);
        const ExerciseData b = ExerciseData::fromJson(second);
        QCOMPARE(a == b, equal);
        // Equal records must have equal hashes or they would get lost in a QHash or QSet. The
        // opposite is no general rule, since different values may collide, but it has to hold for
        // these rows. It shows that the hash takes in tag order and cue dates.
        if (equal)
            QCOMPARE(qHash(a), qHash(b));
        else
            QVERIFY(qHash(a) != qHash(b));
        // Nested in a workout, the difference carries up.
        Json outerA = workoutExerciseJson(1, {{"exercise_data", first}});
        Json outerB = workoutExerciseJson(1, {{"exercise_data", second}});
        QCOMPARE(WorkoutExercise::fromJson(outerA) == WorkoutExercise::fromJson(outerB), equal);
    }

    // The texts are produced while the table is built, so a decoding error here stops the whole
    // table and not just one row.
    void textForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // One block with one exercise is enough to show the nesting.
        const Json workout = workoutJson(4, Json::array({blockJson("Main", 1)}));
        QTest::newRow("equipment")
            << Equipment{2, "Dumbbell"}.toString() << "Equipment(id: 2, label: Dumbbell)";
        // Dates are printed in the same UTC form with milliseconds that the JSON output uses.
        QTest::newRow("cue")
            << workout::ExerciseCue::fromJson(workoutExerciseCueJson(1, 3)).toString()
            << "ExerciseCue(id: 1, exerciseId: 3, label: Brace, createdAt: "
               "2024-03-01T09:30:00.000Z, updatedAt: 2024-03-02T10:00:00.000Z)";
        QTest::newRow("attributes")
            << TemplateAttributes::fromJson(attributesJson()).toString()
            << "TemplateAttributes(modality: [Strength, Mobility], duration: [15, 30, 45], "
               "areaOfBody: [Upper Body, Lower Body, Full Body])";
        QTest::newRow("answer") << QuestionAnswer{1, 0, "30 min", "30", true}.toString()
                                << "QuestionAnswer(id: 1, questionId: 0, description: 30 min, "
                                   "value: 30, selected: true)";
        // Only four fields are set. The rest print their defaults, so an empty list shows as []
        // and an unset text leaves nothing after the colon.
        QTest::newRow("question")
            << WorkoutQuestion{.id = 0, .question = "Q", .type = "Time", .icon = "i"}.toString()
            << "WorkoutQuestion(id: 0, question: Q, answers: [], expanded: false, "
               "multipleChoice: false, type: Time, icon: i, answersSelected: )";
        QTest::newRow("category")
            << WorkoutCategory{.name = "Morning", .tags = {"a"}}.toString()
            << "WorkoutCategory(name: Morning, tags: [a], workoutTemplates: [])";
        // The cut must equal the length of the expected text: "WorkoutTemplate(id: 5, name: T" has
        // 30 characters. Changing one means changing the other.
        QTest::newRow("template opening")
            << WorkoutTemplate::fromJson(templateJson(5, Json::array())).toString().left(30)
            << "WorkoutTemplate(id: 5, name: T";
        // Cut at 56 characters, the length of the expected opening.
        QTest::newRow("workout opening")
            << Workout::fromJson(workout).toString().left(56)
            << "Workout(id: 4, workoutTemplateBody: WorkoutTemplateBody(";
        const QString text = Workout::fromJson(workout).toString();
        // The three conditions form one bool, which QString::number turns into "1" or "0". A "0"
        // means that at least one fragment is missing from the text.
        QTest::newRow("workout nests block, exercise and data")
            << QString::number(
                   text.contains("workoutBlocks: [WorkoutBlock(workoutExercises: "
                                 "[WorkoutExercise(reps: 10") &&
                   text.contains("exerciseData: ExerciseData(id: 1, name: Exercise 1") &&
                   text.endsWith("createdAt: 2024-03-01T09:30:00.000Z, updatedAt: "
                                 "2024-03-01T09:30:00.000Z)"))
            << "1";
    }

    void textForms() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void questionEncoding() {
        // Leaves out expanded, so its default of false must still appear in the encoded question.
        // Designated initializers have to follow the order in which the fields are declared.
        const WorkoutQuestion question{.id = 1,
                                       .question = "Which?",
                                       .answers = {{4, 1, "Band", "Band", true}},
                                       .multipleChoice = true,
                                       .type = "Equipment",
                                       .icon = "assets/weight_icon.svg",
                                       .answersSelected = "Band"};
        // The answer repeats the id of its question as question_id. The list is written with
        // Json::array so that the nested braces cannot be taken for an object.
        const Json expected = {{"id", 1},
                               {"question", "Which?"},
                               {"answers", Json::array({{{"id", 4},
                                                         {"question_id", 1},
                                                         {"description", "Band"},
                                                         {"value", "Band"},
                                                         {"selected", true}}})},
                               {"expanded", false},
                               {"multiple_choice", true},
                               {"type", "Equipment"},
                               {"icon", "assets/weight_icon.svg"},
                               {"answers_selected", "Band"}};
        QCOMPARE(QString::fromStdString(question.toJson().dump()),
                 QString::fromStdString(expected.dump()));
        // Changes one flag in the copied answer. The question must then differ in both comparison
        // and hash, which shows that answers are compared by content and that the copy does not
        // share them with the original.
        WorkoutQuestion other = question;
        other.answers[0].selected = false;
        QVERIFY(other != question);
        QVERIFY(qHash(other) != qHash(question));
    }
};

// A core application is enough, as the records need no GUI. The moc include has to follow the
// class, because the generated code uses its definition.
QTEST_GUILESS_MAIN(TestWorkoutRecords)
#include "tst_workout_records.moc"
