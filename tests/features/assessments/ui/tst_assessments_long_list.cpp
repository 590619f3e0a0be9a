#include "features/assessments/assessments_providers.h"
#include "list_views.h"
#include "screens_fixture.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

constexpr int kAssessments = 150;

// 150 assessments, the first completed, under two named categories without series, each of
// which lists them all: 300 rows.
void serveTwoLongCategories(ScreensFixture& s, const QList<Json>& storedValues) {
    Json assessments = Json::array();
    for (int i = 1; i <= kAssessments; ++i)
        assessments.push_back(s.assessment(i));
    s.serveList(
        assessments,
        Json::array({categoryJson(1, Json::array(), {{"name", "upper body"}}),
                     categoryJson(2, Json::array(), {{"name", "lower body"}, {"order", 1}})}),
        storedValues);
}

QQuickItem* list(ScreensFixture& s) {
    return s.module.find(QStringLiteral("assessmentsScroll"));
}

QQuickItem* rowAt(ScreensFixture& s, int index) {
    return delegateInView(list(s), index);
}

QString titleIn(QQuickItem* row) {
    QQuickItem* item = itemUnder(row, QStringLiteral("assessmentListItem"));
    return item ? item->property("title").toString() : QString();
}

// The category name above the row, empty when the row has none.
QString categoryNameAbove(QQuickItem* row) {
    QQuickItem* name = itemUnder(row, QStringLiteral("assessmentCategoryName"));
    return name && name->isVisible() ? name->property("text").toString() : QString();
}

bool completed(QQuickItem* row) {
    QQuickItem* badge = itemUnder(row, QStringLiteral("assessmentCompletedBadge"));
    return badge && badge->isVisible();
}

} // namespace

class TestAssessmentsLongList : public QObject {
    Q_OBJECT
private slots:
    // A long list makes the rows in view, not every row; each row still shows its own
    // assessment, and a category's name stands above its first row only. The counter counts
    // every row.
    void aLongListMakesOnlyTheRowsInView() {
        ScreensFixture s;
        serveTwoLongCategories(s, {Json::array({userValueJson(1, 1)})});
        QVERIFY(s.open());
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("2/300 complete"));
        QTRY_VERIFY(!s.all("assessmentListItem").isEmpty());
        QCOMPARE(list(s)->property("count").toInt(), 2 * kAssessments);

        struct Expected {
            int index;
            QString title;
            QString category;
            bool completed;
        };
        for (const Expected& e :
             {Expected{0, "Assessment 1", "Upper Body", true},
              Expected{1, "Assessment 2", "", false}, Expected{149, "Assessment 150", "", false},
              Expected{150, "Assessment 1", "Lower Body", true},
              Expected{299, "Assessment 150", "", false}}) {
            QQuickItem* row = rowAt(s, e.index);
            QVERIFY2(row, qPrintable(QString::number(e.index)));
            QCOMPARE(titleIn(row), e.title);
            QCOMPARE(categoryNameAbove(row), e.category);
            QCOMPARE(completed(row), e.completed);
            QVERIFY(s.all("assessmentListItem").size() < 30);
        }
    }

    // Far down the list, a row opens its own assessment, and back finds the list where it was;
    // so does a reload that marks a row completed.
    void theListKeepsItsPlaceAcrossAnAssessmentAndAReload() {
        ScreensFixture s;
        serveTwoLongCategories(s, {Json::array(), Json::array({userValueJson(1, 53)})});
        QVERIFY(s.open());
        QTRY_VERIFY(!s.all("assessmentListItem").isEmpty());
        QQuickItem* row = rowAt(s, 202);
        QCOMPARE(titleIn(row), QStringLiteral("Assessment 53"));
        const qreal place = list(s)->property("contentY").toReal();
        QVERIFY(place > 10000);

        QVERIFY(tapWhenStill(s, itemUnder(row, QStringLiteral("assessmentListItem"))));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessment"));
        QCOMPARE(s.usage().assessmentsStarted, 1);
        QCOMPARE(s.requestsTo("GET", assessmentsPath + "/53").size(), 1);
        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        s.waitForFrame();
        QCOMPARE(list(s)->property("contentY").toReal(), place);

        s.module.container.invalidate(assessmentsProvider);
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("2/300 complete"));
        s.waitForFrame();
        QCOMPARE(list(s)->property("contentY").toReal(), place);
        QCOMPARE(titleIn(row), QStringLiteral("Assessment 53"));
        QVERIFY(completed(row));

        // A reload with one assessment more, at the end of each category.
        Json longer = Json::array();
        for (int i = 1; i <= kAssessments + 1; ++i)
            longer.push_back(s.assessment(i));
        s.backend.setResult("GET", assessmentsPath, longer);
        s.module.container.invalidate(assessmentsProvider);
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("2/302 complete"));
        s.waitForFrame();
        QCOMPARE(list(s)->property("contentY").toReal(), place);
        QCOMPARE(titleIn(rowAt(s, 203)), QStringLiteral("Assessment 53"));
    }
};

QTEST_MAIN(TestAssessmentsLongList)
#include "tst_assessments_long_list.moc"
