/*
 * Drives an assessment series through its screen, from the list row to the post and back, against
 * canned backend replies. SeriesScreen serves a list whose one row is a two-question series, and
 * openSeries must succeed before a test touches a question. The tests then tap choices by
 * zero-based index and compare what is shown with the posts that the backend received and the
 * usage counts. Every test builds its own SeriesScreen, so replies, posts and counts start afresh.
 */
#include "screens_fixture.h"

#include "theme/theme_notifiers.h"

using namespace mh;
using namespace mh::test;

namespace {

// A series of a multiple-choice question and a drop-down one, the only row of its list.
struct SeriesScreen : ScreensFixture {
    SeriesScreen() {
        // Both assessments carry series id 1, which makes them one row. The two value lists at the
        // end are for successive loads: nothing answered at first, then both questions answered
        // when the list is shown again after the post.
        serveList(Json::array({assessment(20, {{"assessment_type", "Multiple Choice"},
                                               {"assessment_series_id", 1}}),
                               assessment(21, {{"assessment_series_id", 1}})}),
                  Json::array({categoryJson(
                      2, Json::array(
                             {serieJson(1, {{"thumbnail_url", media("s1.png").toStdString()}})}))}),
                  {Json::array(), Json::array({userValueJson(1, 20), userValueJson(2, 21)})});
    }

    // Opens the list and the series from its row.
    bool openSeries() {
        // Reports failure through the result, because QVERIFY returns without a value and cannot
        // be used in a function that returns bool. Callers wrap the call in QVERIFY.
        if (!open() || !QTest::qWaitFor([&] { return shows("assessmentListItem"); }))
            return false;
        return tapWhenStill(*this, "assessmentListItem") &&
               QTest::qWaitFor([&] { return shows("seriesQuestionHeader"); });
    }

    // A QML border is a grouped object, so its colour is read in two steps. The index counts from
    // 0 and must exist, as at() does not accept one out of range.
    QColor borderOf(int choice) {
        return all("multipleChoiceBorder")
            .at(choice)
            ->property("border")
            .value<QObject*>()
            ->property("color")
            .value<QColor>();
    }
    // Read from the running module's theme, so the comparison holds whatever colour the theme
    // gives.
    QColor assessmentsColour() {
        return module.container.read(colorThemeNotifierProvider).assessments.color();
    }
};

} // namespace

class TestAssessmentSeriesScreen : public QObject {
    Q_OBJECT
private slots:
    // The series row counts a start and opens the questions; back drops the answer of the
    // question it leaves and shows the earlier answer again; the last question posts every
    // answer at once, and "See All Assessments" returns to the list, which marks the series.
    void answeringEveryQuestionPostsOnce() {
        SeriesScreen s;
        QVERIFY(s.openSeries());
        // The series counts as one start, not one per question.
        QCOMPARE(s.usage().assessmentsStarted, 1);
        QCOMPARE(s.topRoute(), QStringLiteral("assessment-series"));
        QCOMPARE(s.textOf("seriesQuestionHeader"), QStringLiteral("QUESTION 1/2"));
        QCOMPARE(s.textOf("assessmentQuestion"), QStringLiteral("Assessment 20"));
        QVERIFY(!s.shows("assessmentDirections"));
        // With no answer chosen there is no confirm button; later checks use this to tell whether
        // an answer is held.
        QVERIFY(!s.shows("assessmentConfirmButton"));

        // Index 1 is the second choice and is posted as "2": the posted value is the index plus
        // one.
        QVERIFY(tapNth(s, "multipleChoice", 1));
        // The label depends on the position: "Continue" while a question follows, "Complete" on
        // the last one.
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Continue"));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_COMPARE(s.textOf("seriesQuestionHeader"), QStringLiteral("QUESTION 2/2"));
        QTRY_VERIFY(s.shows("dropDownValues"));
        QCOMPARE(s.textOf("assessmentQuestion"), QStringLiteral("Assessment 21"));
        QVERIFY(!s.shows("assessmentConfirmButton"));

        // This first pick would be posted as "1". It must be gone after going back, and the post
        // at the end shows "3" instead.
        QVERIFY(tapNth(s, "panelHeader", 0));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Complete"));
        // Back: question 2 loses its answer, question 1 shows its own at once.
        QVERIFY(tapWhenStill(s, "seriesBackButton"));
        QTRY_COMPARE(s.textOf("seriesQuestionHeader"), QStringLiteral("QUESTION 1/2"));
        QTRY_VERIFY(s.shows("multipleChoiceValues"));
        QCOMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Continue"));
        // The chosen option is marked by its border colour, so choice 1 must have it and choice 0
        // must not.
        QCOMPARE(s.borderOf(1), s.assessmentsColour());
        QVERIFY(s.borderOf(0) != s.assessmentsColour());

        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("dropDownValues"));
        // Question 2 comes up without a button, which shows that its earlier answer was really
        // dropped.
        QVERIFY(!s.shows("assessmentConfirmButton"));
        QVERIFY(tapNth(s, "panelHeader", 2));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Complete"));
        // Moving between questions sends nothing; the answers leave only with "Complete".
        QVERIFY(s.posts().isEmpty());
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));

        QTRY_COMPARE(s.textOf("completeDialogTitle"), QStringLiteral("Complete"));
        QCOMPARE(s.textOf("completeDialogName"), QStringLiteral("SERIES 1"));
        // The series is the only row, so there is no next assessment to offer.
        QVERIFY(!s.shows("nextAssessmentButton"));
        // One post carries both answers: index 1 became "2" and index 2 became "3".
        QCOMPARE(s.posts(), QList<QByteArray>{postOf({{"20", "2"}, {"21", "3"}})});
        QCOMPARE(s.usage().assessmentsSubmitted, 1);

        QVERIFY(tapWhenStill(s, "seeAllAssessmentsButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QTRY_VERIFY(!s.shows("completeDialogTitle"));
        // Two answered assessments count as one completed row, hence 1/1 and a single badge.
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("1/1 complete"));
        QCOMPARE(s.all("assessmentCompletedBadge").size(), 1);
        QCOMPARE(s.posts().size(), 1);
    }

    // Only the close button asks; staying keeps the answers, leaving posts nothing.
    void closingAsksBeforeItLeaves() {
        SeriesScreen s;
        QVERIFY(s.openSeries());
        QVERIFY(tapNth(s, "multipleChoice", 0));
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));

        QVERIFY(tapWhenStill(s, "seriesCloseButton"));
        QTRY_VERIFY(s.module.showsText("Leave without finishing?"));
        QVERIFY(s.module.showsText("If you leave now, your responses won't be saved."));
        QVERIFY(s.module.tap("alertStay"));
        QTRY_VERIFY(!s.module.showsText("Leave without finishing?"));
        QCOMPARE(s.topRoute(), QStringLiteral("assessment-series"));
        // The button is shown only while an answer is held, so seeing it proves that staying kept
        // the choice.
        QVERIFY(s.shows("assessmentConfirmButton"));

        QVERIFY(tapWhenStill(s, "seriesCloseButton"));
        QTRY_VERIFY(s.shows("alertLeave"));
        QVERIFY(s.module.tap("alertLeave"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QTRY_VERIFY(!s.module.showsText("Leave without finishing?"));
        QVERIFY(s.posts().isEmpty());
        // Leaving ends at the list within the module, so no pop is recorded.
        QCOMPARE(s.module.pops, 0);
    }

    // Back on the first question leaves at once.
    void backOnTheFirstQuestionLeaves() {
        SeriesScreen s;
        QVERIFY(s.openSeries());
        // Nothing has been answered here, and back goes straight to the list without the question
        // that the close button asks.
        QVERIFY(tapWhenStill(s, "seriesBackButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QVERIFY(!s.module.showsText("Leave without finishing?"));
    }

    // A failed post shows no dialog; the button comes back and posts the same answers again.
    void failedPostCanBeSentAgain() {
        SeriesScreen s;
        // The first post gets a 500 and the second succeeds, so the same button is tried against
        // both outcomes.
        s.backend.setReplySequence("POST", valuesPath,
                                   {{.status = 500, .body = "down"}, resultReply(Json::array())});
        QVERIFY(s.openSeries());
        QVERIFY(tapNth(s, "multipleChoice", 2));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("dropDownValues"));
        QVERIFY(tapNth(s, "panelHeader", 1));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        // Waits for the post to reach the backend first. Otherwise the next check could be met by
        // the button as it was before the tap.
        QTRY_COMPARE(s.posts().size(), 1);
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));
        QVERIFY(!s.shows("completeDialogTitle"));
        QCOMPARE(s.usage().assessmentsSubmitted, 0);

        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("completeDialogTitle"));
        const QByteArray posted = postOf({{"20", "3"}, {"21", "2"}});
        // Both posts must match byte for byte. The outer parentheses keep the macro from splitting
        // its arguments at the comma inside the braces.
        QCOMPARE(s.posts(), (QList<QByteArray>{posted, posted}));
        // Two posts but one submission: the failed try is not counted.
        QCOMPARE(s.usage().assessmentsSubmitted, 1);
    }
};

QTEST_MAIN(TestAssessmentSeriesScreen)
#include "tst_assessment_series_screen.moc"
