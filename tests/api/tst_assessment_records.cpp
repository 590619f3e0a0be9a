/*
 * Checks how the assessment records are read from JSON, written back, copied and printed. The
 * row-driven decoding test looks up a record by name in a table of functions that decode and
 * re-encode, then hands function, JSON and expected failing key to verifyDecoding. The other tests
 * call fromJson directly and compare the fields they get. Sample JSON comes from builder
 * functions, and failing rows are made by altering a good sample, so a new row should change just
 * what it is about.
 */
#include "api/assessment.h"
#include "api/assessments_dimensions.h"
#include "api/user_assessment_value.h"
#include "foundation/json_read.h"
#include "record_checks.h"
#include "sample_json.h"

#include <QTest>

#include <functional>

using namespace mh;
using namespace mh::test;

namespace {

// Decodes with the named record and encodes again, so a row also checks the round trip.
const QHash<QString, RoundTrip>& decoders() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. RoundTrip has to be the same type as the function type written here: otherwise
    // the return could not bind to the table itself.
    static const QHash<QString, std::function<Json(const Json&)>> table{
        {"Assessment", [](const Json& j) { return Assessment::fromJson(j).toJson(); }},
        {"UserAssessmentValue",
         [](const Json& j) { return UserAssessmentValue::fromJson(j).toJson(); }},
        {"AssessmentSerie", [](const Json& j) { return AssessmentSerie::fromJson(j).toJson(); }},
        {"AssessmentCategory",
         [](const Json& j) { return wire::AssessmentCategory::fromJson(j).toJson(); }},
        {"AssessmentsDimensions",
         [](const Json& j) { return AssessmentsDimensions::fromJson(j).toJson(); }},
    };
    return table;
}

} // namespace

// QTest takes the private slots as tests. A slot ending in _data runs first and fills the rows for
// the slot of the same name, which then runs once per row.
class TestAssessmentRecords : public QObject {
    Q_OBJECT

private slots:
    void decoding_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("failingKey"); // empty: decodes

        const Json assessment = assessmentJson(1);
        QTest::newRow("assessment") << "Assessment" << assessment << "";
        for (const char* label :
             {"Drop-down", "Video-Slider", "Multiple Choice", "Discrete slider"})
            QTest::addRow("type %s", label)
                << "Assessment" << withChanges(assessment, {{"assessment_type", label}}) << "";
        // Labels match exactly, including case, space and hyphen: "Drop-down" decodes but
        // "drop-down" and "Dropdown" do not, and "Video-Slider" needs the hyphen that "Discrete
        // slider" lacks. An unknown label is an error, not a fallback to some default type.
        for (const char* label : {"Dropdown", "drop-down", "Discrete Slider", "Video Slider"})
            QTest::addRow("type %s rejected", label)
                << "Assessment" << withChanges(assessment, {{"assessment_type", label}})
                << "assessment_type";
        QTest::newRow("type null")
            << "Assessment" << withChanges(assessment, {{"assessment_type", nullptr}})
            << "assessment_type";
        QTest::newRow("type missing")
            << "Assessment" << without(assessment, {"assessment_type"}) << "assessment_type";
        // The number 1.0 is held as floating point, and an integer key refuses that even though
        // the value is whole. The series id row below applies the same rule to an optional key:
        // given but of the wrong kind is still an error.
        QTest::newRow("id 1.0") << "Assessment" << withChanges(assessment, {{"id", 1.0}}) << "id";
        QTest::newRow("id as text")
            << "Assessment" << withChanges(assessment, {{"id", "1"}}) << "id";
        QTest::newRow("cue that is a number")
            << "Assessment" << withChanges(assessment, {{"cues", {"Keep still", 2}}}) << "cues[1]";
        QTest::newRow("cues missing") << "Assessment" << without(assessment, {"cues"}) << "cues";
        QTest::newRow("bilateral as text")
            << "Assessment" << withChanges(assessment, {{"is_bilateral", "true"}})
            << "is_bilateral";
        QTest::newRow("series id 2.0")
            << "Assessment" << withChanges(assessment, {{"assessment_series_id", 2.0}})
            << "assessment_series_id";
        // The failing key is a path with zero-based indexes that nests through lists of records:
        // element 0 is complete, element 1 lacks its value, so the error is
        // available_assessment_values[1].value and the good element does not rescue the rest.
        QTest::newRow("one bad available value fails all")
            << "Assessment"
            << withChanges(assessment, {{"available_assessment_values",
                                         {availableValueJson(1, 1, "1"),
                                          without(availableValueJson(2, 1, "2"), {"value"})}}})
            << "available_assessment_values[1].value";
        // Json::array is spelled out because braces around a single Json can be taken as a copy of
        // that value instead of a list holding it.
        QTest::newRow("value image optional")
            << "Assessment"
            << withChanges(assessment, {{"available_assessment_values",
                                         Json::array({without(availableValueJson(1, 1, "1"),
                                                              {"assessment_value_image"})})}})
            << "";

        const Json value = userValueJson(1, 2);
        QTest::newRow("user value") << "UserAssessmentValue" << value << "";
        QTest::newRow("user value sides only")
            << "UserAssessmentValue"
            << without(withChanges(value, {{"left_value", "2"}, {"right_value", "4"}}), {"value"})
            << "";
        QTest::newRow("user id as number")
            << "UserAssessmentValue" << withChanges(value, {{"user_id", 5}}) << "user_id";
        QTest::newRow("tavo user id missing")
            << "UserAssessmentValue" << without(value, {"tavo_user_id"}) << "tavo_user_id";

        QTest::newRow("serie") << "AssessmentSerie" << serieJson(3) << "";
        QTest::newRow("serie thumbnail required")
            << "AssessmentSerie" << without(serieJson(3), {"thumbnail_url"}) << "thumbnail_url";
        QTest::newRow("serie order 1.5")
            << "AssessmentSerie" << withChanges(serieJson(3), {{"order", 1.5}}) << "order";

        QTest::newRow("category") << "AssessmentCategory"
                                  << categoryJson(4, {serieJson(1), serieJson(2)}) << "";
        QTest::newRow("category series required")
            << "AssessmentCategory"
            << without(categoryJson(4, Json::array()), {"assessment_series"})
            << "assessment_series";
        QTest::newRow("category with a bad serie")
            << "AssessmentCategory"
            << categoryJson(4, {serieJson(1), withChanges(serieJson(2), {{"name", nullptr}})})
            << "assessment_series[1].name";

        QTest::newRow("dimensions")
            << "AssessmentsDimensions"
            << Json{{"assessment_series", Json::array({serieJson(1)})},
                    {"assessment_categories", Json::array({categoryJson(4, Json::array())})}}
            << "";
        // The empty series list is accepted, so decoding goes on to the categories and fails on
        // their missing key.
        QTest::newRow("dimensions categories required")
            << "AssessmentsDimensions" << Json{{"assessment_series", Json::array()}}
            << "assessment_categories";
        // An array has no keys at all, so the failure is expected under assessment_series, not as
        // a separate kind of error.
        QTest::newRow("dimensions not an object")
            << "AssessmentsDimensions" << Json::array() << "assessment_series";
    }

    void decoding() {
        QFETCH(QString, record);
        QFETCH(Json, json);
        QFETCH(QString, failingKey);
        // value() yields an empty function for a name that decoders() lacks, so a row for a new
        // record type needs an entry there first.
        verifyDecoding(decoders().value(record), json, failingKey);
    }

    void optionalKeysTakeTheirDefaults_data() {
        QTest::addColumn<bool>("asNull");
        QTest::newRow("missing") << false;
        QTest::newRow("null") << true;
    }

    void optionalKeysTakeTheirDefaults() {
        QFETCH(bool, asNull);
        const std::initializer_list<std::string> optional{
            "assessment_thumbnail",   "assessment_video",     "assessment_series_id",
            "assessment_category_id", "assessment_question",  "answering_directions",
            "sub_assessment_order",   "primary_assessment_id"};
        // Starts with a series id of 5 and an order of 3, so the nullopt and 0 expected below can
        // only come from the defaults and not from values the sample happened to hold.
        Json json = assessmentJson(1, {{"assessment_series_id", 5}, {"sub_assessment_order", 3}});
        for (const std::string& key : optional) {
            if (asNull)
                json[key] = nullptr;
            else
                json.erase(key);
        }

        const Assessment a = Assessment::fromJson(json);

        QCOMPARE(a.assessmentThumbnail, "");
        QCOMPARE(a.assessmentVideo, "");
        QCOMPARE(a.assessmentQuestion, "");
        QCOMPARE(a.answeringDirections, "");
        // Texts default to empty and the order to 0, while ids become nullopt, so "no series"
        // stays distinct from a series with id 0.
        QCOMPARE(a.subAssessmentOrder, 0);
        QCOMPARE(a.assessmentSeriesId, std::nullopt);
        QCOMPARE(a.assessmentCategoryId, std::nullopt);
        QCOMPARE(a.primaryAssessmentId, std::nullopt);
        QCOMPARE(a.isCompleted, false);

        const UserAssessmentValue v =
            UserAssessmentValue::fromJson(without(userValueJson(1, 1), {"value", "left_value"}));
        QCOMPARE(v.value, std::nullopt);
        QCOMPARE(v.leftValue, std::nullopt);
        QCOMPARE(AssessmentSerie::fromJson(without(serieJson(1), {"order"})).order, 0);
    }

    void assessmentFieldsComeFromTheirKeys() {
        // The numbers all differ (id 12, partner 7, series 3, category 4, order 2, primary 11), so
        // a field read from the wrong key shows up as a wrong number.
        const Assessment a =
            Assessment::fromJson(assessmentJson(12, {{"assessment_type", "Discrete slider"},
                                                     {"assessment_series_id", 3},
                                                     {"assessment_category_id", 4},
                                                     {"is_bilateral", true},
                                                     {"primary_assessment_id", 11},
                                                     {"sub_assessment_order", 2},
                                                     {"is_completed", true}}));

        QCOMPARE(a.id, 12);
        QCOMPARE(a.partnerId, 7);
        QCOMPARE(a.label, "Assessment 12");
        QCOMPARE(a.assessmentThumbnail, "https://media.test/a12.png");
        QCOMPARE(a.assessmentVideo, "https://media.test/a12.mp4");
        QCOMPARE(a.assessmentType, AssessmentType::discreteSlider);
        QCOMPARE(a.assessmentSeriesId, 3);
        QCOMPARE(a.assessmentCategoryId, 4);
        QCOMPARE(a.cues, std::vector<QString>{"Keep your back straight"});
        QCOMPARE(a.description, "Description 12");
        QCOMPARE(a.availableAssessmentValues.size(), size_t(1));
        QCOMPARE(a.availableAssessmentValues[0].assessmentId, 12);
        QCOMPARE(a.isBilateral, true);
        // Not on the wire: a key of that sound is not read, and never written.
        QCOMPARE(a.isCompleted, false);
        QVERIFY(!a.copyWith(true).toJson().contains("is_completed"));
        QCOMPARE(a.assessmentQuestion, "How far?");
        QCOMPARE(a.answeringDirections, "Pick one");
        QCOMPARE(a.subAssessmentOrder, 2);
        QCOMPARE(a.primaryAssessmentId, 11);
        // The type is written back as its label on the wire, with the space and lower-case s, not
        // as the enumerator's name.
        QCOMPARE(QString::fromStdString(a.toJson().at("assessment_type").get<std::string>()),
                 "Discrete slider");
    }

    void copyWithChangesOnlyTheFlag() {
        const Assessment a = Assessment::fromJson(assessmentJson(1));
        const Assessment done = a.copyWith(true);
        QVERIFY(done.isCompleted);
        QVERIFY(done != a);
        // The flag takes part in both equality and hash. Setting it and clearing it again has to
        // give a value equal to the original, whose flag is false after decoding, so nothing else
        // may be lost in the copy.
        QCOMPARE(done.copyWith(false), a);
        QCOMPARE(qHash(done.copyWith(false)), qHash(a));
        QVERIFY(qHash(done) != qHash(a));
    }

    void textForm() {
        const AssessmentSerie serie = AssessmentSerie::fromJson(serieJson(3));
        QCOMPARE(serie.toString(), "AssessmentSerie(id: 3, name: Series 3, order: 0, description: "
                                   "About series 3, thumbnailUrl: https://media.test/s3.png)");
        const UserAssessmentValue value = UserAssessmentValue::fromJson(userValueJson(1, 2));
        // An absent side prints as null; the end of the text is enough to show a given value next
        // to two absent ones.
        QVERIFY(value.toString().endsWith("value: 3, leftValue: null, rightValue: null)"));
        const Assessment a = Assessment::fromJson(assessmentJson(1));
        QVERIFY(a.toString().contains("assessmentType: AssessmentType.dropdown, "
                                      "assessmentSeriesId: null"));
    }
};

QTEST_GUILESS_MAIN(TestAssessmentRecords)
#include "tst_assessment_records.moc"
