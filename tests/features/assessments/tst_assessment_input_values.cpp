/*
 * Checks the rules that turn the opened panel, the picked choice or the slider position of an
 * input control into an answer text. The free functions are tested first with values built in C++,
 * where std::nullopt means no answer. The last test calls the same rules through
 * InputControlValues, with values parsed from JSON, and expects a null QVariant in that case.
 * These are plain calls with no backend or waiting, so the tests do not depend on their order.
 */
#include "sample_json.h"

#include "api/assessment.h"
#include "features/assessments/assessment_input_values.h"
#include "features/assessments/input_control_values.h"
#include "foundation/json_read.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace mh;
using namespace mh::test;

namespace {

// Three values; the second and third share the value text "2".
const AvailableValues threeValues{
    {.id = 10,
     .description = "Low",
     .assessmentId = 4,
     .value = "1",
     .assessmentValueImage = "a.png"},
    {.id = 11,
     .description = "Mid",
     .assessmentId = 4,
     .value = "2",
     .assessmentValueImage = "b.png"},
    {.id = 12,
     .description = "Top",
     .assessmentId = 4,
     .value = "2",
     .assessmentValueImage = "c.png"},
};

// The facade test reads just its available values: id 10 with text "1" and id 11 with text "2".
Assessment fullAssessment() {
    return Assessment::fromJson(
               assessmentJson(4, {{"assessment_type", "Discrete slider"},
                                  {"assessment_series_id", 10},
                                  {"assessment_category_id", 3},
                                  {"is_bilateral", true},
                                  {"primary_assessment_id", 2},
                                  {"sub_assessment_order", 1},
                                  {"cues", Json::array({"Breathe", "Hold"})},
                                  {"available_assessment_values",
                                   Json::array({availableValueJson(10, 4, "1"),
                                                availableValueJson(11, 4, "2")})}}))
        .copyWith(true);
}

} // namespace

class TestAssessmentInputValues : public QObject {
    Q_OBJECT
private slots:
    // The panel is found by its id, not by its place or text: 12 is the third value and gives "2".
    // An unknown id and an empty list both give no answer.
    void dropDownReportsTheValueOfTheOpenedPanel() {
        QCOMPARE(dropDownAnswer(threeValues, 10), QStringLiteral("1"));
        QCOMPARE(dropDownAnswer(threeValues, 12), QStringLiteral("2"));
        QCOMPARE(dropDownAnswer(threeValues, 99), std::nullopt);
        QCOMPARE(dropDownAnswer({}, 10), std::nullopt);
    }

    // An empty stored answer means that nothing is picked yet. The pick is held as value text and
    // not as an id, so two values sharing the text "2" both show as picked.
    void multipleChoiceStartsFromTheStoredAnswerAndMatchesByValue() {
        QCOMPARE(initialChoice(QString()), std::nullopt);
        QCOMPARE(initialChoice(QStringLiteral("2")), QStringLiteral("2"));
        const auto picked = initialChoice(QStringLiteral("2"));
        QCOMPARE(isChoicePicked(threeValues[0], picked), false);
        QCOMPARE(isChoicePicked(threeValues[1], picked), true);
        QCOMPARE(isChoicePicked(threeValues[2], picked), true); // same value text
        QCOMPARE(isChoicePicked(threeValues[1], std::nullopt), false);
    }

    // Positions count from 1, so position 1 is the value at index 0. The dragged position is
    // limited to 1 up to the number of values, here 3.
    void discreteSliderReportsTheValueAtItsPosition_data() {
        QTest::addColumn<double>("dragged");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("answer");

        QTest::newRow("start") << 1.0 << 1.0 << "a.png"
                               << "1";
        QTest::newRow("third") << 3.0 << 3.0 << "c.png"
                               << "2";
        // The position itself stays at 2.7 so the slider can move smoothly; image and answer drop
        // the fraction and take step 2, which is index 1.
        QTest::newRow("between steps: the step below") << 2.7 << 2.7 << "b.png"
                                                       << "2";
        QTest::newRow("never below 1") << 0.2 << 1.0 << "a.png"
                                       << "1";
        // 5.0 is limited to 3.0 before the lookup, which keeps the index inside the list.
        QTest::newRow("never past the last") << 5.0 << 3.0 << "c.png"
                                             << "2";
        // Comparisons with NaN are false, so limiting by comparison alone would let it through. It
        // has to count as the start.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << "a.png"
                                      << "1";
    }
    void discreteSliderReportsTheValueAtItsPosition() {
        QFETCH(double, dragged);
        QCOMPARE(discreteSliderMaximum(threeValues), 3);
        QTEST(discreteSliderPosition(threeValues, dragged), "position");
        QTEST(discreteSliderImage(threeValues, dragged), "image");
        QTEST(discreteSliderAnswer(threeValues, dragged).value_or(QString()), "answer");
    }

    // The lower limit of 1 holds even though the maximum is 0, so a position exists while image
    // and answer stay empty.
    void discreteSliderWithoutValuesShowsAndReportsNothing() {
        QCOMPARE(discreteSliderMaximum({}), 0);
        QCOMPARE(discreteSliderPosition({}, 2), 1.0);
        QCOMPARE(discreteSliderImage({}, 1), QString());
        QCOMPARE(discreteSliderAnswer({}, 1), std::nullopt);
    }

    // The answer and the seek position come from the same whole second: 7.6 gives "7" and 7000 ms,
    // not 7600, so the frame shown belongs to the reported answer.
    void videoSliderReportsWholeSeconds_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<qint64>("seekMs");

        QTest::newRow("start") << 0.0 << "0" << qint64(0);
        QTest::newRow("fraction dropped") << 7.6 << "7" << qint64(7000);
        QTest::newRow("just under a second") << 0.99 << "0" << qint64(0);
        QTest::newRow("end of a 12.9 s clip") << 12.0 << "12" << qint64(12000);
        // Values below zero are raised to 0, so neither a negative answer nor a negative seek
        // position comes out.
        QTest::newRow("before the start") << -0.5 << "0" << qint64(0);
        QTest::newRow("not a number")
            << std::numeric_limits<double>::quiet_NaN() << "0" << qint64(0);
    }
    void videoSliderReportsWholeSeconds() {
        QFETCH(double, position);
        QTEST(videoSliderAnswer(position), "answer");
        QTEST(videoSeekPositionMs(position), "seekMs");
    }

    // Takes milliseconds and drops the part of a second: 12900 gives 12, and 999 gives 0. Rounding
    // up would let the slider go past the end of the clip.
    void videoSliderEndsAtTheLastWholeSecond() {
        QCOMPARE(videoSliderMaximum(12900), 12);
        QCOMPARE(videoSliderMaximum(12000), 12);
        QCOMPARE(videoSliderMaximum(999), 0);
        QCOMPARE(videoSliderMaximum(0), 0);
        QCOMPARE(videoSliderMaximum(-1), 0); // a player that does not know its duration yet
    }

    // The controls call the rules through the facade: an answer, or null for none.
    void qmlFacadeGivesTheSameAnswersAndNullForNone() {
        const InputControlValues controls;
        const AvailableValues values = fullAssessment().availableAssessmentValues;
        QCOMPARE(controls.dropDownAnswer(values, 11), QVariant("2"));
        // isNull accepts an invalid QVariant as well as one holding nullptr, so the test does not
        // fix which of them stands for no answer.
        QVERIFY(controls.dropDownAnswer(values, 99).isNull());
        QVERIFY(controls.initialChoice(QString()).isNull());
        QCOMPARE(controls.initialChoice("1"), QVariant("1"));
        QVERIFY(controls.isChoicePicked(values[0], "1"));
        QVERIFY(!controls.isChoicePicked(values[1], "1"));
        // A null pick, as QML passes it, must match no value.
        QVERIFY(!controls.isChoicePicked(values[0], QVariant::fromValue(nullptr)));
        QCOMPARE(controls.discreteSliderMaximum(values), 2);
        // Only two values are in this list, so 9 is limited to 2.0.
        QCOMPARE(controls.discreteSliderPosition(values, 9), 2.0);
        QCOMPARE(controls.discreteSliderImage(values, 2), "https://media.test/v11.png");
        QCOMPARE(controls.discreteSliderAnswer(values, 2), QVariant("2"));
        QVERIFY(controls.discreteSliderAnswer({}, 1).isNull());
        QCOMPARE(controls.videoSliderMaximum(12900), 12);
        QCOMPARE(controls.videoSliderAnswer(7.6), "7");
        QCOMPARE(controls.videoSeekPositionMs(7.6), 7000);
    }
};

QTEST_GUILESS_MAIN(TestAssessmentInputValues)
#include "tst_assessment_input_values.moc"
