/*
 * Takes the workout screens from a dashboard card to the session overview by real taps, over a
 * demo backend that answers requests from its seed. One path answers the builder's questions and
 * goes on to start the workout; the other picks a ready-made session from the scrolled category
 * list. Both must pass the loading wait before the overview appears, and checks on screen content
 * retry because pages and rows arrive over several frames.
 */
#include "workout_screens_fixture.h"

#include "demo_backend.h"

using namespace mh;
using namespace mh::test;

namespace {

// The order here is the order in which the list test expects the names on screen.
const QString kDemoCategories =
    categoriesSetting(Json::array({{{"name", "Quick Sessions"}, {"tags", {"quick"}}},
                                   {{"name", "Mobility"}, {"tags", {"mobility"}}},
                                   {{"name", "No Equipment"}, {"tags", {"no-equipment"}}},
                                   {{"name", "Strength"}, {"tags", {"strength"}}}}));

// The count the overview shows, as a number.
int shownCount(WorkoutScreens& s) {
    // Takes the text before the first space. A label that is empty or has no number gives 0, so
    // waiting for a count above 0 also waits for the label to be filled.
    return s.iconLabel("sessionDetailsCount").section(QLatin1Char(' '), 0, 0).toInt();
}

} // namespace

// The workout screens over the demo backend and its seed, as a user of the demo takes them.
class TestWorkoutDemo : public QObject {
    Q_OBJECT
private slots:
    void fromTheDashboardThroughTheBuilder() {
        // Declared before the screens, so it is destroyed after them and stays up while they can
        // still send requests.
        DemoBackend demo({.apiKey = QStringLiteral("key")});
        WorkoutScreens s;
        QVERIFY(s.open(R"("startingPage":"movement-health-dashboard")", demo.baseUrl()));
        QVERIFY(tapWhenStill(s, "dashboardCard-workout"));
        QTRY_VERIFY(s.tile(3) != nullptr);
        QVERIFY(s.answer(0, 2)); // 30 min
        QVERIFY(s.answer(1, 2)); // Dumbbell
        QVERIFY(s.answer(2, 1)); // Lower Body
        QVERIFY(s.answer(3, 0)); // Strength
        QTRY_VERIFY(s.buildEnabled());
        QVERIFY(tapWhenStill(s, "buildSessionButton"));
        // Must be seen before the wait is passed, because the loading page then gives way to the
        // overview.
        QTRY_VERIFY(s.module.showsText("building your session"));
        s.passTheWait();
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        // Without this, the next comparison could pass at 0 rows and a count of 0 before the
        // workout is shown.
        QTRY_VERIFY(shownCount(s) > 0);
        QTRY_COMPARE(s.all("listItemExercise").size(), shownCount(s));
        QCOMPARE(s.iconLabel("sessionDetailsModality"), QStringLiteral("Strength"));
        QCOMPARE(s.textOf("sessionDetailsArea"), QStringLiteral("LOWER BODY"));

        QVERIFY(tapWhenStill(s, "getStartedButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("workout-session-screen"));
        QCOMPARE(s.usage().workoutsStarted, 1);
    }

    void fromTheDashboardThroughAPreMadeSession() {
        DemoBackend demo({.apiKey = QStringLiteral("key")});
        WorkoutScreens s;
        // The first setting ends in a comma so that the categories can be joined on as the next
        // JSON member.
        QVERIFY(s.open(QStringLiteral(R"("startingPage":"movement-health-dashboard",)") +
                           kDemoCategories,
                       demo.baseUrl()));
        QVERIFY(tapWhenStill(s, "dashboardCard-minis"));
        QTRY_VERIFY(!s.all("workoutRecommendedItem").isEmpty());
        // The rows are made as they scroll into view: read them on the way down.
        QStringList names;
        QQuickItem* list = s.module.find("workoutPregeneratedScroll");
        // The limit keeps a list that never reports its end from looping for ever; 20 half-height
        // steps cover ten screens.
        for (int screens = 0; screens < 20; ++screens) {
            for (QQuickItem* name : s.all("workoutCategoryName"))
                if (!names.contains(name->property("text").toString()))
                    names << name->property("text").toString();
            if (list->property("atYEnd").toBool())
                break;
            // Half a height per step makes the views overlap, so no row is jumped over; names seen
            // twice are dropped above.
            list->setProperty("contentY", list->property("contentY").toReal() + list->height() / 2);
            s.waitForFrame();
        }
        QCOMPARE(names, (QStringList{"Quick Sessions", "Mobility", "No Equipment", "Strength"}));
        // The first rows may be gone after the scroll, so the list returns to the top before one
        // is read and tapped.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
        s.waitForFrame();

        const QString picked = s.textOf("workoutRecommendedName");
        QVERIFY(tapWhenStill(s, "workoutRecommendedItem"));
        s.passTheWait();
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QTRY_VERIFY(shownCount(s) > 0);
        QCOMPARE(s.textOf("sessionDetailsName").toLower(), picked.toLower());
        // Three pages, so the loading page was replaced by the overview and does not remain
        // beneath it.
        QCOMPARE(s.depth(), 3); // dashboard, sessions, overview
    }
};

// Unlike the guiless main, this one creates a GUI application, which the Qt Quick items need.
QTEST_MAIN(TestWorkoutDemo)
#include "tst_workout_demo.moc"
