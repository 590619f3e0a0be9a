#include "screens_fixture.h"

#include "demo_backend.h"

using namespace mh;
using namespace mh::test;

// The screens over the demo backend and its seed content, as a user of the demo takes them.
class TestAssessmentsDemo : public QObject {
    Q_OBJECT
private slots:
    void fromTheDirectoryThroughAnAssessmentAndTheSeries() {
        DemoBackend demo({.apiKey = QStringLiteral("key")});
        ScreensFixture s;
        QVERIFY(s.open(R"("startingPage":"directory")", demo.baseUrl()));
        QVERIFY(tapWhenStill(s, "directoryAssessmentsCard"));
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("0/9 complete"));
        QCOMPARE(s.usage().assessmentsStarted, 0);

        // Shoulder Flexion: a drop-down on both sides.
        QVERIFY(tapWhenStill(s, assessmentRow(s, "Shoulder Flexion")));
        QTRY_VERIFY(s.shows("dropDownValues"));
        QVERIFY(tapNth(s, "panelHeader", 1));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.textOf("assessmentQuestion").contains("Right"));
        QVERIFY(tapNth(s, "panelHeader", 3));
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Confirm Values"));
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        QTRY_VERIFY(s.shows("completeDialogTitle"));

        // On to Deep Squat, a multiple choice, and back to the list.
        QVERIFY(tapWhenStill(s, "nextAssessmentButton"));
        QTRY_COMPARE(s.textOf("assessmentLabel"), QStringLiteral("DEEP SQUAT"));
        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("1/9 complete"));

        // The series: three questions of three kinds.
        QVERIFY(answerTheDemoSeries(s));
        QTRY_COMPARE(s.textOf("completeDialogName"), QStringLiteral("HIP & KNEE MOBILITY"));
        QVERIFY(tapWhenStill(s, "seeAllAssessmentsButton"));
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("2/9 complete"));
        QCOMPARE(s.usage().assessmentsStarted, 3);
        QCOMPARE(s.usage().assessmentsSubmitted, 2);
    }
};

QTEST_MAIN(TestAssessmentsDemo)
#include "tst_assessments_demo.moc"
