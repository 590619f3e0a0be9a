/*
 * Checks the state that workoutPregeneratedControllerProvider settles on, and the requests it
 * sends on the way, against a fake HTTP backend. A test puts the host's categories into the keys
 * and queues replies for the list path before it creates a Watcher on the provider. The controller
 * then sends two GETs to that one path, the recommended templates first and all templates second,
 * so the order of the queued replies decides which list is which. The resulting state is flattened
 * to one line of text, which lets a table row describe a whole page.
 */
#include "workout_fixture.h"

#include "features/workout/workout_pregenerated_controller.h"
#include "foundation/json_read.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// "recommended ids | category[ids];... | all ids": what the page would lay out.
QString shape(const WorkoutPregeneratedState& state) {
    // Joins in list order, so a comparison also fixes the order of the templates. An empty list
    // gives an empty text.
    const auto ids = [](const std::vector<WorkoutTemplate>& list) {
        QStringList parts;
        for (const WorkoutTemplate& t : list)
            parts << QString::number(t.id);
        return parts.join(QLatin1Char(','));
    };
    QStringList categories;
    for (const WorkoutCategory& c : state.categoriesWithWorkouts)
        categories << c.name + QLatin1Char('[') + ids(c.workoutTemplates) + QLatin1Char(']');
    return ids(state.recommendedWorkouts) + QStringLiteral(" | ") +
           categories.join(QLatin1Char(';')) + QStringLiteral(" | ") + ids(state.workouts);
}

// Starts from an explicit array, so that an empty list would still be sent as [] and not as null.
Json templates(std::initializer_list<std::pair<qint64, Json>> list) {
    Json result = Json::array();
    for (const auto& [id, tags] : list)
        result.push_back(templateJson(id, tags));
    return result;
}

Json category(const std::string& name, const Json& tags) {
    return {{"name", name}, {"tags", tags}};
}

} // namespace

class TestWorkoutPregenerated : public QObject {
    Q_OBJECT

private slots:
    void stateShapes_data() {
        QTest::addColumn<Json>("categories");
        QTest::addColumn<Json>("recommended");
        QTest::addColumn<Json>("all");
        QTest::addColumn<QString>("shape");

        const Json none = Json::array();
        // Ids 1 and 3 share "strength", 2 alone has "mobility" and 3 alone has "core"; the
        // expected texts below follow from this.
        const Json some = templates(
            {{1, {"recommended", "strength"}}, {2, {"mobility"}}, {3, {"strength", "core"}}});
        const Json rec = templates({{1, {"recommended", "strength"}}});
        const Json unmatched = Json::array({category("Yoga", {"yoga"})});
        const Json matched =
            Json::array({category("Strong", {"strength"}), category("Loose", {"mobility"})});

        QTest::newRow("no categories, no templates") << none << none << none << " |  | ";
        QTest::newRow("no categories, some templates: the grid of all")
            << none << rec << some << "1 |  | 1,2,3";
        // With categories present the third part stays empty even if none of them matches: the
        // list of all is no fallback here.
        QTest::newRow("categories, none matches, nothing recommended")
            << unmatched << none << some << " |  | ";
        QTest::newRow("categories, none matches, some recommended")
            << unmatched << rec << some << "1 |  | ";
        QTest::newRow("categories matched, nothing recommended")
            << matched << none << some << " | Strong[1,3];Loose[2] | ";
        // Template 3 has both "strength" and "core", so it appears under Strong and again under
        // Middle.
        QTest::newRow("a template in two categories")
            << Json::array({category("Strong", {"strength"}), category("Middle", {"core"})}) << rec
            << some << "1 | Strong[1,3];Middle[3] | ";
        // One shared tag is enough: Loose takes template 2 for "mobility" although no template has
        // "x". A category without a tags key is accepted and simply matches nothing.
        QTest::newRow("a category that matches nothing is left out")
            << Json::array({category("Yoga", {"yoga"}),
                            category("Loose", {"mobility", "x"}),
                            {{"name", "Untagged"}}})
            << rec << some << "1 | Loose[2] | ";
    }

    void stateShapes() {
        QFETCH(Json, categories);
        QFETCH(Json, recommended);
        QFETCH(Json, all);
        QFETCH(QString, shape);
        WorkoutFixture f;
        f.setKeys(QStringLiteral("u7"), categories);
        // The first reply answers the recommended request, the second the request for all.
        f.backend.setReplySequence("GET", listPath, {envelope(recommended), envelope(all)});
        const Watcher page(f.container, workoutPregeneratedControllerProvider);

        const WorkoutPregeneratedState state =
            f.settled(workoutPregeneratedControllerProvider).requireValue();
        // The fetched column hides the function of the same name, hence the leading colons.
        QCOMPARE(::shape(state), shape);
        for (const WorkoutCategory& c : state.categoriesWithWorkouts)
            QVERIFY(!c.tags.empty()); // the host's tags are kept
        const QList<ReceivedRequest> requests = f.backend.requests();
        QCOMPARE(requests.size(), 2);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(requests[0].query.queryItems(),
                 (QList<std::pair<QString, QString>>{{"user_id", "u7"}, {"tags", "recommended"}}));
        QCOMPARE(requests[1].query.queryItems(),
                 (QList<std::pair<QString, QString>>{{"user_id", "u7"}}));
    }

    void allTemplatesAreAskedForAfterTheRecommendedOnes() {
        WorkoutFixture f;
        f.backend.setReply("GET", listPath, envelope(Json::array()), Delivery::held);
        const Watcher page(f.container, workoutPregeneratedControllerProvider);
        QTRY_COMPARE(f.backend.heldCount(), 1);
        // Gives a second request sent in parallel time to arrive; without the wait the count of 1
        // could pass too early.
        QTest::qWait(30);
        QCOMPARE(f.backend.requests().size(), 1);
        f.backend.releaseHeld();
        // The second request is held in its turn, so it was sent only after the first reply had
        // been delivered.
        QTRY_COMPARE(f.backend.heldCount(), 1);
        QCOMPARE(f.backend.requests().size(), 2);
        f.backend.releaseHeld();
        QVERIFY(f.settled(workoutPregeneratedControllerProvider).hasValue());
    }

    void failures_data() {
        QTest::addColumn<Json>("categories");
        QTest::addColumn<QList<CannedReply>>("replies");
        // How many requests go out before the failure. 0 means that the categories are read before
        // anything is asked for.
        QTest::addColumn<int>("requests");
        const QList<CannedReply> fine{envelope(Json::array()), envelope(Json::array())};
        // The first category is valid; one bad entry is enough to fail the whole state.
        QTest::newRow("category without name")
            << Json::array({category("A", {"a"}), {{"tags", {"b"}}}}) << fine << 0;
        QTest::newRow("category that is a text") << Json::array({"Morning"}) << fine << 0;
        QTest::newRow("categories not a list") << Json{{"name", "A"}} << fine << 0;
        QTest::newRow("recommended refused") << Json::array() << QList<CannedReply>{refusal()} << 1;
        QTest::newRow("all refused")
            << Json::array() << QList<CannedReply>{envelope(Json::array()), refusal()} << 2;
    }

    void failures() {
        QFETCH(Json, categories);
        QFETCH(QList<CannedReply>, replies);
        QFETCH(int, requests);
        WorkoutFixture f;
        f.setKeys(QStringLiteral("u1"), categories);
        f.backend.setReplySequence("GET", listPath, replies);
        const Watcher page(f.container, workoutPregeneratedControllerProvider);
        QTRY_VERIFY(f.container.read(workoutPregeneratedControllerProvider).hasError());
        // A request sent after the error would arrive during this wait and raise the count.
        QTest::qWait(30);
        QCOMPARE(f.backend.requests().size(), requests);
    }

    void newCategoriesRebuild() {
        WorkoutFixture f;
        const Json all = templates({{1, {"strength"}}, {2, {"mobility"}}});
        f.backend.setReplySequence("GET", listPath, {envelope(Json::array()), envelope(all)});
        const Watcher page(f.container, workoutPregeneratedControllerProvider);
        QCOMPARE(shape(f.settled(workoutPregeneratedControllerProvider).requireValue()),
                 " |  | 1,2");

        // Both requests of the rebuild now get the full list, which is why 1 and 2 show up as
        // recommended below. It has to be in place before the new keys start the rebuild.
        f.backend.setReply("GET", listPath, envelope(all));
        f.setKeys(QStringLiteral("u1"), Json::array({category("Loose", {"mobility"})}));
        // Both conditions are needed: the fourth request can arrive while its reply is still being
        // handled, and before the rebuild starts nothing is loading either.
        QTRY_VERIFY(f.backend.requests().size() == 4 &&
                    !f.container.read(workoutPregeneratedControllerProvider).isLoading());
        QCOMPARE(shape(f.container.read(workoutPregeneratedControllerProvider).requireValue()),
                 "1,2 | Loose[2] | ");
    }

    void stateRecord() {
        const WorkoutTemplate t = WorkoutTemplate::fromJson(templateJson(1, {"a"}));
        const WorkoutPregeneratedState a{.recommendedWorkouts = {t}, .workouts = {t}};
        WorkoutPregeneratedState b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        // Changes one tag deep inside a template, so equality has to compare the templates'
        // contents and not just their number or ids.
        b.workouts[0].tags.push_back(QStringLiteral("b"));
        QVERIFY(a != b);
        QVERIFY(a.toString().startsWith("WorkoutPregeneratedState(recommendedWorkouts: "
                                        "[WorkoutTemplate(id: 1"));
        QVERIFY(a.toString().contains("categoriesWithWorkouts: [], workouts: [WorkoutTemplate("));
    }
};

QTEST_GUILESS_MAIN(TestWorkoutPregenerated)
#include "tst_workout_pregenerated.moc"
