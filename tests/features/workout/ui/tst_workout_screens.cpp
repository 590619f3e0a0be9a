#include "workout_screens_fixture.h"

#include "features/workout/selected_workout_id.h"

using namespace mh;
using namespace mh::test;

namespace {

// Answers the four questions and builds a session whose generation the backend refuses: the
// loading page then shows its error.
bool buildARefusedSession(WorkoutScreens& s) {
    if (!QTest::qWaitFor([&] { return s.tile(3) != nullptr; }))
        return false;
    if (!s.answer(0, 2) || !s.answer(1, 1) || !s.answer(2, 2) || !s.answer(3, 0))
        return false;
    if (!tapWhenStill(s, "buildSessionButton"))
        return false;
    s.passTheWait();
    return QTest::qWaitFor([&] { return s.shows("sessionLoadingError"); });
}

} // namespace

class TestWorkoutScreens : public QObject {
    Q_OBJECT
private slots:
    // Tiles open in order and one at a time; four answers over all questions (two of them
    // equipment) enable "BUILD SESSION"; the workout is asked for after the wait with the
    // chosen answers and the overview takes the loading page's place; "Get Started" counts.
    void buildASessionAndGetStarted_data() { addPointerRows(); }
    void buildASessionAndGetStarted() {
        WorkoutScreens s;
        QFETCH(Pointer, pointer);
        s.module.pointer = pointer;
        s.backend.setReplySequence(
            "GET", generatePath,
            {envelope(workoutWithBlocks({{3, 2}, {2, 1}},
                                        {{"required_equipment_labels", Json::array()}}))});
        QVERIFY(s.open(R"("startingPage":"workout")"));
        QTRY_VERIFY(s.tile(3) != nullptr);
        QVERIFY(s.module.showsText("Session Builder"));
        QVERIFY(!s.buildEnabled());

        // Locked until the question above has an answer.
        QVERIFY(s.tapTile(1));
        s.waitForFrame();
        QVERIFY(!s.isOpen(1));

        QVERIFY(s.answer(0, 1));
        QTRY_COMPARE(s.selectedText(0), QStringLiteral("30 min"));
        // Sizes while the tile is open: a closed tile's answers are not shown.
        QCOMPARE(s.module.find("answer-0-0")->size(), QSizeF(75, 75));
        QVERIFY(s.tile(0)->findChild<QQuickItem*>("questionAnswered")->isVisible());
        QVERIFY(s.answer(1, 2));
        QVERIFY(!s.isOpen(0)); // one open at a time
        QVERIFY(s.answer(1, 5));
        QTRY_COMPARE(s.selectedText(1), QStringLiteral("Dumbbell\nKettlebell"));
        QCOMPARE(s.module.find("answer-1-1")->size(), QSizeF(140, 40));
        QVERIFY(!s.buildEnabled());
        QVERIFY(s.answer(2, 1));
        QTRY_COMPARE(s.selectedText(2), QStringLiteral("Lower Body"));
        // A body area button is wider than the tile has room for: it keeps to the tile.
        QQuickItem* area = s.module.find("answer-2-1");
        QCOMPARE(area->height(), 53.0);
        QVERIFY(area->width() < 350 && area->width() > 200);
        QVERIFY(area->mapToScene({area->width(), 0}).x() <
                s.tile(2)->mapToScene({s.tile(2)->width(), 0}).x());
        QVERIFY(s.tapTile(3));
        QTRY_VERIFY(s.isOpen(3));
        QTRY_VERIFY(s.module.find("answer-3-0")); // shown as the tile starts to open
        QCOMPARE(s.module.find("answer-3-0")->size(), QSizeF(93, 166));
        QTRY_VERIFY(s.buildEnabled());

        QVERIFY(tapWhenStill(s, "buildSessionButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-loading"));
        QTRY_VERIFY(s.module.showsText("building your session"));
        QVERIFY(s.requestsTo("GET", generatePath).isEmpty());
        s.passTheWait();
        QTRY_COMPARE(s.requestsTo("GET", generatePath).size(), 1);
        const QList<std::pair<QString, QString>> expected{{"duration", "30"},
                                                          {"area_of_body", "Lower Body"},
                                                          {"user_id", "u1"},
                                                          {"available_equipment[2]", "2"},
                                                          {"available_equipment[5]", "5"}};
        QCOMPARE(queryOf(s.requestsTo("GET", generatePath).at(0)), expected);

        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QCOMPARE(s.depth(), 2); // in place of the loading page
        QTRY_COMPARE(s.textOf("sessionDetailsName"), QStringLiteral("Lower Body Strength"));
        QCOMPARE(s.textOf("sessionDetailsArea"), QStringLiteral("LOWER BODY"));
        QCOMPARE(s.iconLabel("sessionDetailsDuration"), QStringLiteral("30 minutes"));
        // Each block's entries once, whatever its repetitions, and the moves the player plays.
        QCOMPARE(s.iconLabel("sessionDetailsCount"), QStringLiteral("5 exercises\n8 moves"));
        QCOMPARE(s.iconLabel("sessionDetailsModality"), QStringLiteral("Strength"));
        QCOMPARE(s.iconLabel("sessionDetailsEquipment"), QStringLiteral("None"));
        QTRY_COMPARE(s.all("listItemExercise").size(), 5);

        QVERIFY(tapNth(s, "listItemExerciseInfo", 1));
        QTRY_VERIFY(s.opened("exerciseVideoDialog"));
        QCOMPARE(s.textOf("exerciseVideoDialogName"), QStringLiteral("Exercise 2"));
        QVERIFY(tapWhenStill(s, "tavoDialogClose"));
        QTRY_VERIFY(!s.opened("exerciseVideoDialog"));

        QCOMPARE(s.usage().workoutsStarted, 0);
        QVERIFY(tapWhenStill(s, "getStartedButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("workout-session-screen"));
        QCOMPARE(s.usage().workoutsStarted, 1);
        QCOMPARE(s.usage().workoutsCompleted, 0);
    }

    // The equipment labels of the workout, one per line.
    void overviewListsTheEquipment() {
        WorkoutScreens s;
        s.backend.setReplySequence(
            "GET", generatePath,
            {envelope(workoutWithBlocks({{1, 1}}, {{"required_equipment_labels", {"Band", "Mat"}},
                                                   {"workout_duration", 31397300}}))});
        QVERIFY(s.open(R"("startingPage":"workout")"));
        QTRY_VERIFY(s.tile(3) != nullptr);
        QVERIFY(s.answer(0, 0));
        QVERIFY(s.answer(1, 1));
        QVERIFY(s.answer(2, 0));
        QVERIFY(s.answer(3, 1));
        QTRY_VERIFY(s.buildEnabled());
        QVERIFY(tapWhenStill(s, "buildSessionButton"));
        s.passTheWait();
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QTRY_COMPARE(s.iconLabel("sessionDetailsEquipment"), QStringLiteral("Band\nMat"));
        // A length as the backend sent it, not in exponent form.
        QCOMPARE(s.iconLabel("sessionDetailsDuration"), QStringLiteral("31397300 minutes"));
        QCOMPARE(s.iconLabel("sessionDetailsCount"), QStringLiteral("1 exercises"));
        QCOMPARE(queryOf(s.requestsTo("GET", generatePath).at(0)).at(2),
                 (std::pair<QString, QString>{"modality", "Mobility"}));
    }

    // A refused generation: the reason and "GO BACK", which finds the builder with its
    // questions loaded again and nothing answered.
    void failedGenerationGoesBackToFreshQuestions() {
        WorkoutScreens s;
        s.backend.setReplySequence("GET", generatePath, {refusal()});
        QVERIFY(s.open(R"("startingPage":"workout")"));
        QVERIFY(buildARefusedSession(s));
        QCOMPARE(s.textOf("sessionLoadingError"),
                 QStringLiteral("Workout not found with attributes selected"));
        QVERIFY(!s.shows("sessionLoadingBuilding"));

        QVERIFY(tapWhenStill(s, "sessionLoadingGoBack"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("workout"));
        QCOMPARE(s.requestsTo("GET", attributesPath).size(), 2);
        QTRY_VERIFY(s.tile(0) != nullptr);
        for (int question = 0; question < 4; ++question) {
            QCOMPARE(s.selectedText(question), QString());
            QVERIFY(!s.isOpen(question));
        }
        QVERIFY(!s.buildEnabled());
    }

    // A refused generation and then a refused reload of the questions: "GO BACK" finds the
    // error screen, not the answers of before, which "BUILD SESSION" could send again.
    void failedReloadAfterGoBackShowsTheErrorScreen() {
        WorkoutScreens s;
        s.backend.setReplySequence("GET", generatePath, {refusal()});
        s.backend.setReplySequence("GET", attributesPath, {envelope(attributesJson()), refusal()});
        QVERIFY(s.open(R"("startingPage":"workout")"));
        QVERIFY(buildARefusedSession(s));
        QTRY_COMPARE(s.requestsTo("GET", attributesPath).size(), 2);

        QVERIFY(tapWhenStill(s, "sessionLoadingGoBack"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("workout"));
        QTRY_VERIFY(s.shows("errorScreenMessage"));
        QVERIFY(!s.shows("buildSessionButton"));
        QVERIFY(!s.shows("question-0"));
        QCOMPARE(s.requestsTo("GET", generatePath).size(), 1);
    }

    void builderQuestionsFailToLoad() {
        WorkoutScreens s;
        s.backend.setReplySequence("GET", equipmentPath, {refusal()});
        QVERIFY(s.open(R"("startingPage":"workout")"));
        QTRY_VERIFY(s.shows("errorScreenMessage"));
        QVERIFY(!s.shows("buildSessionButton"));
    }

    // From a recommended session of the pre-made page to its overview: the template's workout
    // is fetched for the user after the wait.
    void recommendedSessionToTheOverview() {
        WorkoutScreens s;
        s.backend.setReplySequence(
            "GET", listPath,
            {envelope(Json::array({templateJson(3, {"recommended", "strength"})})),
             envelope(Json::array(
                 {templateJson(3, {"recommended", "strength"}), templateJson(4, {"strength"})}))});
        s.backend.setReplySequence("GET", templateWorkoutPath(3),
                                   {envelope(workoutWithBlocks({{2, 3}}))});
        QVERIFY(s.open(
            QStringLiteral(R"("startingPage":"minis",)") +
            categoriesSetting(Json::array({{{"name", "Strength"}, {"tags", {"strength"}}}}))));
        QTRY_COMPARE(s.all("workoutRecommendedItem").size(), 1);
        QCOMPARE(s.textOf("workoutRecommendedName"), QStringLiteral("Template 3"));
        QCOMPARE(s.textOf("workoutRecommendedDuration"), QStringLiteral("20 min"));
        QCOMPARE(s.textOf("workoutCategoryName"), QStringLiteral("Strength"));

        QVERIFY(tapWhenStill(s, "workoutRecommendedItem"));
        QCOMPARE(s.module.container.read(selectedWorkoutIdProvider), std::optional<qint64>(3));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-loading"));
        s.passTheWait();
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QCOMPARE(s.depth(), 2);
        QCOMPARE(queryOf(s.requestsTo("GET", templateWorkoutPath(3)).at(0)),
                 (QList<std::pair<QString, QString>>{{"user_id", "u1"}}));
        QVERIFY(s.requestsTo("GET", generatePath).isEmpty());
        QTRY_COMPARE(s.iconLabel("sessionDetailsCount"), QStringLiteral("2 exercises\n6 moves"));

        // Back on the pre-made page, a session of a category row.
        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("minis"));
        s.backend.setReplySequence("GET", templateWorkoutPath(4),
                                   {envelope(workoutWithBlocks({{1, 1}}))});
        QVERIFY(tapNth(s, "workoutItemCard", 1));
        QCOMPARE(s.module.container.read(selectedWorkoutIdProvider), std::optional<qint64>(4));
        s.passTheWait();
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QTRY_COMPARE(s.iconLabel("sessionDetailsCount"), QStringLiteral("1 exercises"));
    }

    // Back from a session's overview, the pre-made page is where the user left it.
    void sessionsPageKeepsItsScrollPosition() {
        WorkoutScreens s;
        Json all = Json::array();
        for (int id = 1; id <= 24; ++id) {
            all.push_back(templateJson(id, {"strength"}));
            s.backend.setReplySequence("GET", templateWorkoutPath(id),
                                       {envelope(workoutWithBlocks({{1, 1}}))});
        }
        s.backend.setReplySequence("GET", listPath, {envelope(Json::array()), envelope(all)});
        QVERIFY(s.open(R"("startingPage":"minis")"));
        QTRY_VERIFY(!s.all("workoutItem").isEmpty());
        QQuickItem* scroll = s.module.find("workoutPregeneratedScroll");
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->property("contentHeight").toReal() > scroll->height() + 600);
        scroll->setProperty("contentY", 600.0);
        s.waitForFrame();

        // A card well inside the window.
        QQuickItem* card = nullptr;
        for (QQuickItem* candidate : s.all("workoutItemCard")) {
            const qreal top = candidate->mapToScene({0, 0}).y();
            if (!card && top > 250 && top + candidate->height() < scroll->height())
                card = candidate;
        }
        QVERIFY(card);
        QVERIFY(tapWhenStill(s, card));
        QVERIFY(s.module.container.read(selectedWorkoutIdProvider).has_value());
        s.passTheWait();
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("minis"));
        s.waitForFrame();
        QTest::qWait(500);
        QCOMPARE(s.module.find("workoutPregeneratedScroll")->property("contentY").toReal(), 600.0);
    }

    // What the pre-made page shows for the host's categories and the backend's templates.
    void sessionsPageShapes_data() {
        QTest::addColumn<Json>("categories"); // null: none configured
        QTest::addColumn<Json>("recommended");
        QTest::addColumn<Json>("all");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("gridItems");
        QTest::addColumn<int>("recommendedItems"); // -1: no recommended list
        QTest::addColumn<QStringList>("categoryNames");
        QTest::addColumn<QList<int>>("categoryItems");
        const Json strength = Json::array({{{"name", "Strength"}, {"tags", {"strength"}}}});
        const Json t1 = templateJson(1, {"recommended", "strength"});
        const Json t2 = templateJson(2, {"mobility"});
        QTest::newRow("no categories, no templates")
            << Json() << Json::array() << Json::array() << true << 0 << -1 << QStringList()
            << QList<int>();
        QTest::newRow("no categories: every template in the grid")
            << Json() << Json::array({t1}) << Json::array({t1, t2}) << false << 2 << -1
            << QStringList() << QList<int>();
        QTest::newRow("categories, none matched, none recommended")
            << strength << Json::array() << Json::array({t2}) << true << 0 << -1 << QStringList()
            << QList<int>();
        QTest::newRow("categories, none matched, some recommended")
            << strength << Json::array({t2}) << Json::array({t2}) << false << 0 << 1
            << QStringList() << QList<int>();
        QTest::newRow("categories matched, none recommended")
            << Json::array({{{"name", "Strength"}, {"tags", {"strength"}}},
                            {{"name", "Yoga"}, {"tags", {"yoga"}}},
                            {{"name", "Mobility"}, {"tags", {"mobility", "strength"}}}})
            << Json::array() << Json::array({t1, t2}) << false << 0 << 0
            << QStringList{"Strength", "Mobility"} << QList<int>{1, 2};
    }
    void sessionsPageShapes() {
        QFETCH(Json, categories);
        QFETCH(Json, recommended);
        QFETCH(Json, all);
        QFETCH(bool, empty);
        QFETCH(int, gridItems);
        QFETCH(int, recommendedItems);
        QFETCH(QStringList, categoryNames);
        QFETCH(QList<int>, categoryItems);
        WorkoutScreens s;
        s.backend.setReplySequence("GET", listPath, {envelope(recommended), envelope(all)});
        QString settings = QStringLiteral(R"("startingPage":"minis")");
        if (!categories.is_null())
            settings += QLatin1Char(',') + categoriesSetting(categories);
        QVERIFY(s.open(settings));
        QTRY_COMPARE(s.requestsTo("GET", listPath).size(), 2);
        QTRY_VERIFY(s.shows("workoutPregeneratedScroll"));
        QVERIFY(s.module.showsText("Your Sessions"));
        QCOMPARE(s.shows("workoutPregeneratedEmpty"), empty);
        qsizetype inGrid = 0;
        for (QQuickItem* gridRow : s.all("workoutPregeneratedGridRow"))
            inGrid += itemsUnder(gridRow, "workoutItem").size();
        QCOMPARE(inGrid, gridItems);
        QCOMPARE(s.shows("workoutPregeneratedRecommended") ? s.all("workoutRecommendedItem").size()
                                                           : -1,
                 recommendedItems);
        QStringList names;
        QList<int> rowSizes;
        for (QQuickItem* row : s.all("workoutCategory")) {
            names << itemsUnder(row, "workoutCategoryName").value(0)->property("text").toString();
            rowSizes << int(itemsUnder(row, "workoutItem").size());
        }
        QCOMPARE(names, categoryNames);
        QCOMPARE(rowSizes, categoryItems);
    }

    // As many categories as a host may send, each with many sessions: the page makes the rows
    // and cards on screen, not all of them, and still scrolls to the last one.
    void manyCategoriesMakeOnlyWhatIsOnScreen() {
        Json categories = Json::array();
        for (int i = 1; i <= 100; ++i)
            categories.push_back({{"name", "Category " + std::to_string(i)}, {"tags", {"all"}}});
        Json all = Json::array();
        for (int id = 1; id <= 200; ++id)
            all.push_back(templateJson(id, {"all"}));
        WorkoutScreens s;
        s.backend.setReplySequence("GET", listPath, {envelope(Json::array()), envelope(all)});
        QVERIFY(
            s.open(QStringLiteral(R"("startingPage":"minis",)") + categoriesSetting(categories)));
        QTRY_VERIFY(!s.all("workoutCategory").isEmpty());
        s.waitForFrame();

        // 100 rows of 200 cards in all; a phone screen shows a few of each.
        QVERIFY2(s.all("workoutCategory").size() < 10,
                 qPrintable(QString::number(s.all("workoutCategory").size())));
        QVERIFY2(s.all("workoutItem").size() < 60,
                 qPrintable(QString::number(s.all("workoutItem").size())));

        QQuickItem* list = s.module.find("workoutPregeneratedScroll");
        QVERIFY(list);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTRY_VERIFY(s.module.showsText("Category 100"));
        QVERIFY(s.all("workoutCategory").size() < 10);
    }

    // A host category that is no category object: the error screen, and nothing is asked for.
    void undecodableCategoryShowsTheErrorScreen() {
        WorkoutScreens s;
        s.backend.setReplySequence("GET", listPath, {envelope(Json::array())});
        QVERIFY(s.open(QStringLiteral(R"("startingPage":"minis",)") +
                       categoriesSetting(Json::array({{{"tags", {"strength"}}}}))));
        QTRY_VERIFY(s.shows("errorScreenMessage"));
        QVERIFY(s.requestsTo("GET", listPath).isEmpty());
    }
};

QTEST_MAIN(TestWorkoutScreens)
#include "tst_workout_screens.moc"
