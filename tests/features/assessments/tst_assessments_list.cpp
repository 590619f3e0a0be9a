/*
 * Tests what is built on the list of assessment categories: the completion counter, the lookup of
 * the assessment that follows a given one, and the providers that load the list. The first two are
 * checked as plain functions on hand-built categories. The provider tests serve canned replies
 * from a test backend, listen through a container, then change the keys, invalidate the list or
 * hold a reply back, and compare what can be read at each stage. They keep their listen handle in
 * a local so that the provider stays in use, and wait with QTRY macros because replies arrive
 * through the event loop.
 */
#include "assessments_fixture.h"

#include "features/assessments/assessments_counter.h"
#include "features/assessments/assessments_providers.h"
#include "features/assessments/next_assessment.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

using Categories = std::vector<AssessmentCategory>;
using List = AssessmentsFixture::List;

// An entry for one assessment: assessmentId is set and assessmentSeriesId stays empty. Only
// entries of this kind can be matched or returned by the next-assessment lookup.
AssessmentInfo single(qint64 id, bool completed = false) {
    return {.id = id, .isCompleted = completed, .assessmentId = id};
}

// An entry for a series: assessmentSeriesId is set and assessmentId stays empty. It is a row for
// the counter, but its number must not be taken for an assessment id.
AssessmentInfo series(qint64 id, bool completed = false) {
    return {.id = id, .isCompleted = completed, .assessmentSeriesId = id};
}

AssessmentCategory category(qint64 id, QList<AssessmentInfo> infos) {
    return {.id = id, .assessmentInfos = std::move(infos)};
}

// Two categories: one of three series and one of the two assessments with a thumbnail;
// assessment 2 is answered. The counter reads 1/5.
class ListFixture : public AssessmentsFixture {
public:
    ListFixture() {
        // Category 2 has no series, so it lists the assessments with a thumbnail; the empty
        // thumbnail keeps assessment 3 out and leaves 1 and 2. With the three series of category 1
        // that makes 3 + 2 = 5 rows. The stored value for assessment 2 completes one of them.
        serveList(Json::array({assessmentJson(1), assessmentJson(2),
                               assessmentJson(3, {{"assessment_series_id", 10},
                                                  {"assessment_thumbnail", ""}})}),
                  Json::array(
                      {categoryJson(1, Json::array({serieJson(10), serieJson(11), serieJson(12)})),
                       categoryJson(2, Json::array())}),
                  Json::array({userValueJson(100, 2)}));
    }

    void waitUntilLoaded() { QTRY_VERIFY(!list().isLoading()); }
};

} // namespace

class TestAssessmentsList : public QObject {
    Q_OBJECT
private slots:
    void counterCountsEveryRowAsItStands_data() {
        QTest::addColumn<Categories>("categories");
        QTest::addColumn<int>("completed");
        QTest::addColumn<int>("total");

        QTest::newRow("no categories") << Categories{} << 0 << 0;
        QTest::newRow("empty categories") << Categories{category(1, {}), category(2, {})} << 0 << 0;
        // Rows are summed over both categories, 3 + 2 = 5, and series 11 is the one completed row.
        QTest::newRow("three and two, one completed")
            << Categories{category(1, {series(10), series(11, true), series(12)}),
                          category(2, {single(1), single(2)})}
            << 1 << 5;
        QTest::newRow("a series counts once")
            << Categories{category(1, {series(10, true)})} << 1 << 1;
        // Ids are not compared across categories: assessment 1 stands in two of them and gives 2
        // of 2, not 1 of 1.
        QTest::newRow("listed twice counts twice")
            << Categories{category(1, {single(1, true)}), category(2, {single(1, true)})} << 2 << 2;
    }
    void counterCountsEveryRowAsItStands() {
        QFETCH(Categories, categories);
        QFETCH(int, completed);
        QFETCH(int, total);
        const AssessmentsCounter counter = countAssessments(categories);
        QCOMPARE(counter, (AssessmentsCounter{.completed = completed, .total = total}));
        QVERIFY(counter.completed <= counter.total);
        QCOMPARE(counter.text(), QStringLiteral("%1/%2 complete").arg(completed).arg(total));
    }

    void nextAssessmentStaysInsideTheFirstCategoryThatListsIt_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<std::optional<qint64>>("next");
        const std::optional<qint64> none;

        QTest::newRow("first entry gives the second") << qint64(1) << std::optional<qint64>(2);
        // Category 1 holds a series numbered 2 ahead of assessment 2 in category 2. Matching that
        // series, the last entry there, would give nothing; the lookup has to pass it over to
        // reach 3.
        QTest::newRow("middle entry") << qint64(2) << std::optional<qint64>(3);
        QTest::newRow("last entry of its category") << qint64(3) << none;
        // Assessment 4 is alone in category 3, which ends the search: neither the entries of
        // category 4 nor the second listing of 4 there are used.
        QTest::newRow("no step into the next category") << qint64(4) << none;
        // Category 4 lists 1 followed by 4, so a search that let the later listing win would
        // answer 4 instead of 2.
        QTest::newRow("listed twice: the first category decides")
            << qint64(1) << std::optional<qint64>(2);
        // In category 5 the entry after 7 is series 8, which has no assessment id to hand back.
        QTest::newRow("next entry is a series") << qint64(7) << none;
        QTest::newRow("a series id is no assessment id") << qint64(10) << none;
        QTest::newRow("unknown id") << qint64(99) << none;
    }
    void nextAssessmentStaysInsideTheFirstCategoryThatListsIt() {
        QFETCH(qint64, id);
        QFETCH(std::optional<qint64>, next);
        const Categories categories{
            category(1, {series(10), series(2)}),
            category(2, {single(1), single(2), single(3)}),
            category(3, {single(4)}),
            category(4, {single(1), single(4)}),
            category(5, {single(7), series(8)}),
        };
        QCOMPARE(nextAssessmentId(categories, id), next);
    }

    void listLoadsForTheUserAndReloadsOnlyForANewUserId() {
        ListFixture f;
        auto handle = f.container.listen(assessmentsProvider, [](const List&) {});
        f.waitUntilLoaded();
        QCOMPARE(f.list().value().size(), size_t(2));
        // A load asks for the dimensions once, so the number of requests to this path is the
        // number of loads.
        QCOMPARE(f.requestsTo("GET", dimensionsPath), 1);
        QCOMPARE(f.backend.requests().constLast().query.queryItemValue("user_id"), "u1");

        // The key and the user id stay the same and only the colour differs, so the keys change
        // without a reason to reload.
        f.updateKeys({.apiKey = QStringLiteral("key"),
                      .userId = QStringLiteral("u1"),
                      .primaryColor = QStringLiteral("#112233")});
        // A reload that must not happen cannot be waited for; the fixed pause gives a wrong one
        // time to reach the backend before the count is checked.
        QTest::qWait(50);
        QCOMPARE(f.requestsTo("GET", dimensionsPath), 1);

        f.updateKeys({.apiKey = QStringLiteral("key"), .userId = QStringLiteral("u2")});
        // Waits for the second load to reach the backend first, then for its end, so that the last
        // request belongs to u2.
        QTRY_COMPARE(f.requestsTo("GET", dimensionsPath), 2);
        f.waitUntilLoaded();
        QCOMPARE(f.backend.requests().constLast().query.queryItemValue("user_id"), "u2");
    }

    // A new user usually comes with a new key: the list must be asked for with the new one,
    // whatever order the holders were told in.
    void aNewUserIsLoadedWithTheClientOfTheNewKeys() {
        ListFixture f;
        auto handle = f.container.listen(assessmentsProvider, [](const List&) {});
        f.waitUntilLoaded();
        // Remakes the client without reloading the list, so the list heard of the keys first.
        f.updateKeys({.apiKey = QStringLiteral("key"),
                      .userId = QStringLiteral("u1"),
                      .primaryColor = QStringLiteral("#112233")});
        // Drops the requests made with the old key, so the loop below sees only those that follow
        // the change to key2.
        f.backend.clearRequests();

        f.updateKeys({.apiKey = QStringLiteral("key2"), .userId = QStringLiteral("u2")});
        f.waitUntilLoaded();
        QVERIFY(f.list().hasValue());
        // Without this check the loop would also pass when nothing had been requested.
        QVERIFY(!f.backend.requests().isEmpty());
        for (const ReceivedRequest& request : f.backend.requests())
            QCOMPARE(request.header("Authorization"), QByteArray("Apikey key2"));
    }

    void reloadKeepsTheListAndTheCounterUntilTheNewListArrives() {
        ListFixture f;
        QList<AssessmentsCounter> counters;
        auto handle = f.container.listen(assessmentsCounterProvider,
                                         [&](const AssessmentsCounter& c) { counters << c; });
        // While the first load runs there is no list to count, and the counter has its default
        // value.
        QCOMPARE(f.container.read(assessmentsCounterProvider), AssessmentsCounter{});
        QTRY_COMPARE(f.container.read(assessmentsCounterProvider),
                     (AssessmentsCounter{.completed = 1, .total = 5}));

        // The added value is for assessment 1. Both single assessments are then answered, which
        // moves the counter from 1/5 to 2/5.
        f.backend.setResult("GET", valuesPath,
                            Json::array({userValueJson(100, 2), userValueJson(101, 1)}));
        // Holding the dimensions reply stops the reload halfway, so the state in between can be
        // examined.
        f.backend.setReply(
            "GET", dimensionsPath,
            resultReply(dimensionsJson(Json::array(
                {categoryJson(1, Json::array({serieJson(10), serieJson(11), serieJson(12)})),
                 categoryJson(2, Json::array())}))),
            Delivery::held);
        f.container.invalidate(assessmentsProvider);
        // During a reload the state is loading and still carries the previous list, from which the
        // counter goes on reading 1/5.
        QVERIFY(f.list().isLoading());
        QCOMPARE(f.list().value().size(), size_t(2));
        QCOMPARE(f.container.read(assessmentsCounterProvider),
                 (AssessmentsCounter{.completed = 1, .total = 5}));

        // The request has to be waiting at the backend before held replies are released.
        QTRY_COMPARE(f.backend.heldCount(), 1);
        f.backend.releaseHeld();
        QTRY_COMPARE(f.container.read(assessmentsCounterProvider),
                     (AssessmentsCounter{.completed = 2, .total = 5}));
        // The listener hears each new count once: the reload in between causes no extra call and
        // no drop to an empty counter.
        QCOMPARE(counters, (QList<AssessmentsCounter>{{1, 5}, {2, 5}}));
    }

    void failedListCountsNothing() {
        ListFixture f;
        auto handle = f.container.listen(assessmentsCounterProvider, [](const auto&) {});
        // Starts from a loaded list, so that the empty counter at the end comes from the failure
        // and not from a list that never arrived.
        QTRY_COMPARE(f.container.read(assessmentsCounterProvider).total, 5);

        f.backend.setReply("GET", dimensionsPath, {.status = 500, .body = "down"});
        f.container.invalidate(assessmentsProvider);
        QTRY_VERIFY(f.list().hasError());
        QCOMPARE(f.container.read(assessmentsCounterProvider), AssessmentsCounter{});
    }

    // Looking up the next assessment only peeks at the list. With nobody else using the list, the
    // answer is empty and no request is sent.
    void nextAssessmentNeverCreatesTheList() {
        ListFixture f;
        auto handle =
            f.container.listen(nextAssessmentIdProvider(1), [](const std::optional<qint64>&) {});
        QCOMPARE(f.container.read(nextAssessmentIdProvider(1)), std::nullopt);
        QVERIFY(!f.container.exists(assessmentsProvider));
        QTest::qWait(50);
        QVERIFY(f.backend.requests().isEmpty());
    }

    void nextAssessmentFollowsTheWatchedList() {
        ListFixture f;
        auto list = f.container.listen(assessmentsProvider, [](const List&) {});
        auto next =
            f.container.listen(nextAssessmentIdProvider(1), [](const std::optional<qint64>&) {});
        QCOMPARE(f.container.read(nextAssessmentIdProvider(1)), std::nullopt); // still loading
        QTRY_COMPARE(f.container.read(nextAssessmentIdProvider(1)), std::optional<qint64>(2));
        QCOMPARE(f.container.read(nextAssessmentIdProvider(2)), std::nullopt); // last one

        // The list page goes; the lookup alone keeps the list alive and in use.
        list.reset();
        // Gives the container time to dispose of unused providers, so the check below would notice
        // a list that had lost its last user.
        QTest::qWait(20);
        QVERIFY(f.container.exists(assessmentsProvider));

        // An empty array of categories leads to the single fallback category with assessments 1, 2
        // and 3.
        f.backend.setReply("GET", dimensionsPath, resultReply(dimensionsJson(Json::array())),
                           Delivery::held);
        f.container.invalidate(assessmentsProvider);
        QCOMPARE(f.container.read(nextAssessmentIdProvider(1)), std::optional<qint64>(2));
        QTRY_COMPARE(f.backend.heldCount(), 1);
        f.backend.releaseHeld();
        // The fallback category lists all three assessments in reply order.
        QTRY_VERIFY(!f.list().isLoading());
        QCOMPARE(f.container.read(nextAssessmentIdProvider(1)), std::optional<qint64>(2));
        // Assessment 2 was the last of its category before the reload. Getting 3 now shows that
        // the lookup uses the new list; the answer for 1 is 2 in both.
        QCOMPARE(f.container.read(nextAssessmentIdProvider(2)), std::optional<qint64>(3));

        // Unlike a reload in progress, a failed one takes the old answer away.
        f.backend.setReply("GET", dimensionsPath, {.status = 500, .body = "down"});
        f.container.invalidate(assessmentsProvider);
        QTRY_VERIFY(f.list().hasError());
        QCOMPARE(f.container.read(nextAssessmentIdProvider(1)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestAssessmentsList)
#include "tst_assessments_list.moc"
