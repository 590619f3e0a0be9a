/*
 * Runs the session builder's question, validity and loading holders against a scripted backend and
 * a clock that moves by hand. A test sets replies, opens a BuilderPage, taps answers and starts a
 * build; the clock must then be advanced by waitMs before a workout is requested. The checks
 * compare holder state with the requests the backend received, so both the order and the content
 * of the traffic count. Watchers stand for pages on the stack: a holder lives while something
 * watches it, and ending a watcher's scope is leaving that page.
 */
#include "workout_fixture.h"

#include "features/workout/buildr_session_input_controller.h"
#include "features/workout/buildr_session_loading_controller.h"
#include "features/workout/selected_workout_id.h"
#include "features/workout/session_builder_rules.h"
#include "foundation/general_exception.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

using Query = QList<std::pair<QString, QString>>;

// Equipment 2 before 5 in the backend's list.
Json equipmentListJson() {
    // The ids skip from 2 to 5, so an id differs from its position: Kettlebell sits at index 2 but
    // has id 5. Code that mixed the two would pick the wrong piece.
    return Json::array(
        {equipmentJson(1, "Band"), equipmentJson(2, "Dumbbell"), equipmentJson(5, "Kettlebell")});
}

// A tap: question id, answer id; an answer id of -1 opens the question's tile.
using Tap = std::pair<int, int>;
// Answer ids in these tests start at 0, so -1 cannot be mistaken for one.
constexpr int opening = -1;

// Holds the builder page's holders, as the page does while it is on the stack.
struct BuilderPage {
    // Creating the watchers is enough to start the questions loading: the first test finds the
    // attributes request held without any further call.
    explicit BuilderPage(WorkoutFixture& f)
        : fixture(f)
        , questions(f.container, buildrSessionInputControllerProvider)
        , valid(f.container, validWorkoutBuildrProvider) {}

    // Waits for loading to finish and returns a copy, so a list taken before a tap can be compared
    // with one taken after it.
    std::vector<WorkoutQuestion> settledQuestions() {
        return fixture.settled(buildrSessionInputControllerProvider).requireValue();
    }
    BuildrSessionInputController& controller() {
        return fixture.container.notifier(buildrSessionInputControllerProvider);
    }
    // A question id doubles as its index in the list, which the first test confirms. Answer taps
    // wait for the questions because they need multipleChoice; an opening tap does not wait, so
    // the questions must be settled before it.
    void tap(Tap tap) {
        if (tap.second == opening) {
            controller().openQuestion(tap.first);
            return;
        }
        const std::vector<WorkoutQuestion> list = settledQuestions();
        controller().toggleAnswer(tap.first, tap.second, list.at(size_t(tap.first)).multipleChoice);
    }
    // Reads the current value without waiting, so call it once the taps are done.
    bool buildEnabled() { return fixture.container.read(validWorkoutBuildrProvider); }

    // A reference, not owned: the fixture must outlive the page, because the watchers below are
    // tied to its container. Tests declare the fixture first for that reason.
    WorkoutFixture& fixture;
    Watcher questions;
    Watcher valid;
};

// "BUILD SESSION" on the builder page, and the loading page on top.
std::unique_ptr<Watcher> buildSession(WorkoutFixture& f) {
    // The build comes before the watcher, so a picked template is already forgotten when loading
    // starts. The caller owns the returned watcher and leaves the loading page by letting it go
    // out of scope.
    f.container.notifier(buildrSessionInputControllerProvider).buildSession();
    return std::make_unique<Watcher>(f.container, buildrSessionLoadingControllerProvider);
}

// Each pair is exercises, then repetitions: {{3, 2}} gives one block, "Block 1", with 3 exercises
// played twice. The workout id is fixed at 31, which tests use to recognise the loaded result.
Json workoutWithBlocks(std::initializer_list<std::pair<int, int>> blocks) {
    Json list = Json::array();
    int n = 0;
    for (const auto& [exercises, repetitions] : blocks)
        list.push_back(blockJson("Block " + std::to_string(++n), exercises, repetitions));
    return workoutJson(31, list);
}

// Gives the replies for a run without failures. A test that needs another reply for a path sets it
// after this call, since the later reply replaces the earlier one.
void serveBuilder(WorkoutFixture& f) {
    f.backend.setReply("GET", attributesPath, envelope(attributesJson()));
    f.backend.setReply("GET", equipmentPath, envelope(equipmentListJson()));
    f.backend.setReply("GET", generatePath, envelope(workoutWithBlocks({{3, 2}})));
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data. Each test, and each row of a table, builds its own fixture, so no answers or requests
// carry over.
class TestSessionBuilder : public QObject {
    Q_OBJECT

private slots:
    // Holding the first reply shows that the two requests run one after the other, not side by
    // side.
    void questionsComeFromTheBackendInOrder() {
        WorkoutFixture f;
        serveBuilder(f);
        f.backend.setReply("GET", attributesPath, envelope(attributesJson()), Delivery::held);
        BuilderPage page(f);
        QTRY_COMPARE(f.backend.heldCount(), 1);
        // Leaves time for an early equipment request to arrive; without the pause the next check
        // could pass merely because it ran too soon.
        QTest::qWait(30);
        QCOMPARE(f.paths(), QStringList{attributesPath}); // the equipment waits for it
        f.backend.releaseHeld();

        const std::vector<WorkoutQuestion> questions = page.settledQuestions();
        QCOMPARE(f.paths(), (QStringList{attributesPath, equipmentPath}));
        QCOMPARE(questions.size(), size_t(4));
        const QStringList types{"Time", "Equipment", "Body Area", "Focus"};
        const QStringList icons{"assets/clock_icon.svg", "assets/weight_icon.svg",
                                "assets/icon_body.svg", "assets/type_icon.svg"};
        for (int i = 0; i < 4; ++i) {
            const WorkoutQuestion& q = questions[size_t(i)];
            QCOMPARE(q.id, i);
            QCOMPARE(q.type, types[i]);
            QCOMPARE(q.icon, icons[i]);
            // Only the equipment question, at index 1, takes several answers.
            QCOMPARE(q.multipleChoice, i == 1);
            QVERIFY(!q.expanded);
            QCOMPARE(q.answersSelected, "");
            QVERIFY(!q.question.isEmpty());
            for (const QuestionAnswer& a : q.answers) {
                QCOMPARE(a.questionId, i);
                QVERIFY(!a.selected);
            }
        }
        QCOMPARE(questions[0].question, "Select the length of your session:");
        QCOMPARE(questions[1].question, "Select the equipment available to you.");
        QCOMPARE(questions[2].question, "Choose what area to work on this session:");
        // The fields are answer id, question id, shown text, sent value and selected. Text and
        // value differ for the length: "30 min" is shown and "30" goes into the query.
        QCOMPARE(questions[0].answers.at(1), (QuestionAnswer{1, 0, "30 min", "30", false}));
        // Equipment answers keep the backend's id, here 5 at index 2, because that id is what the
        // query sends.
        QCOMPARE(questions[1].answers.at(2),
                 (QuestionAnswer{5, 1, "Kettlebell", "Kettlebell", false}));
        QCOMPARE(questions[2].answers.at(1),
                 (QuestionAnswer{1, 2, "Lower Body", "Lower Body", false}));
        QCOMPARE(questions[3].answers.at(0), (QuestionAnswer{0, 3, "Strength", "Strength", false}));
        QVERIFY(!page.buildEnabled());
    }

    void failedRequestIsTheErrorState_data() {
        QTest::addColumn<bool>("attributesFail");
        QTest::newRow("attributes") << true;
        QTest::newRow("equipment") << false;
    }

    // Either request failing puts the whole question list in error, with no partial value left to
    // show.
    void failedRequestIsTheErrorState() {
        QFETCH(bool, attributesFail);
        WorkoutFixture f;
        serveBuilder(f);
        f.backend.setReply("GET", attributesFail ? attributesPath : equipmentPath, refusal());
        BuilderPage page(f);
        const auto value = f.settled(buildrSessionInputControllerProvider);
        QVERIFY(value.hasError());
        QVERIFY(!value.hasValue());
        // Attributes come first, so their failure means the equipment is never asked for: one
        // request. An equipment failure comes after a good attributes reply: two requests.
        QCOMPARE(f.backend.requests().size(), attributesFail ? 1 : 2);
        // The two overloads differ when there are no questions: the one taking a QuestionAnswer
        // throws, while the one taking ids leaves the error state as it is.
        QVERIFY_THROWS_EXCEPTION(GeneralException,
                                 page.controller().toggleAnswer(QuestionAnswer{0, 0}, false));
        page.controller().toggleAnswer(0, 0, false); // the page's form does nothing
        QVERIFY(f.container.read(buildrSessionInputControllerProvider).hasError());
    }

    // In these rows build is enabled at four selected answers and not at three, counted over all
    // questions, with equipment left at "None" counting as one. The selected column holds the
    // query items without equipment, which has its own column.
    void answersEnableBuildAndMakeTheQuery_data() {
        QTest::addColumn<QList<Tap>>("taps");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Query>("selected");
        QTest::addColumn<Query>("equipment");
        QTest::addColumn<QStringList>("answersSelected");

        QTest::newRow("nothing") << QList<Tap>{} << false << Query{} << Query{}
                                 << QStringList{"", "", "", ""};
        QTest::newRow("three questions, three answers")
            << QList<Tap>{{0, 1}, {2, 1}, {3, 0}} << false
            << Query{{"duration", "30"}, {"area_of_body", "Lower Body"}, {"modality", "Strength"}}
            << Query{} << QStringList{"30 min", "", "Lower Body", "Strength"};
        // Three questions are enough here because equipment gives two answers: 1 + 2 + 1 = 4.
        // Kettlebell is tapped first, yet Dumbbell leads in both text and query, since the order
        // follows the backend's list.
        QTest::newRow("length, two pieces of equipment, area: no modality")
            << QList<Tap>{{0, 0}, {1, 5}, {1, 2}, {2, 2}} << true
            << Query{{"duration", "15"}, {"area_of_body", "Full Body"}}
            << Query{{"available_equipment[2]", "2"}, {"available_equipment[5]", "5"}}
            << QStringList{"15 min", "Dumbbell\nKettlebell", "Full Body", ""};
        QTest::newRow("all four, no equipment")
            << QList<Tap>{{0, 2}, {2, 0}, {3, 1}} << false
            << Query{{"duration", "45"}, {"area_of_body", "Upper Body"}, {"modality", "Mobility"}}
            << Query{} << QStringList{"45 min", "", "Upper Body", "Mobility"};
        // The second length takes the place of the first, so the count is 1 + 1 + 1 + 1 = 4 and
        // only 45 is sent.
        QTest::newRow("another length replaces the first")
            << QList<Tap>{{0, 0}, {0, 2}, {1, 1}, {2, 0}, {3, 0}} << true
            << Query{{"duration", "45"}, {"area_of_body", "Upper Body"}, {"modality", "Strength"}}
            << Query{{"available_equipment[1]", "1"}}
            << QStringList{"45 min", "Band", "Upper Body", "Strength"};
        // Band goes on and off again, leaving Dumbbell: 1 + 1 + 1 = 3 answers, one short.
        QTest::newRow("equipment tapped twice is cleared")
            << QList<Tap>{{0, 0}, {1, 1}, {1, 2}, {1, 1}, {2, 0}} << false
            << Query{{"duration", "15"}, {"area_of_body", "Upper Body"}}
            << Query{{"available_equipment[2]", "2"}}
            << QStringList{"15 min", "Dumbbell", "Upper Body", ""};
        // "None" counts towards enabling the build, 1 + 1 + 1 + 1 = 4, but adds nothing to the
        // query.
        QTest::newRow("equipment opened and left empty counts as none")
            << QList<Tap>{{0, 0}, {1, opening}, {2, 0}, {3, 0}} << true
            << Query{{"duration", "15"}, {"area_of_body", "Upper Body"}, {"modality", "Strength"}}
            << Query{} << QStringList{"15 min", "None", "Upper Body", "Strength"};
        // Clearing the last piece gives "None", not the empty text of a question never touched, so
        // the build stays enabled.
        QTest::newRow("equipment picked and cleared again counts as none")
            << QList<Tap>{{0, 0}, {1, 2}, {1, 2}, {2, 0}, {3, 0}} << true
            << Query{{"duration", "15"}, {"area_of_body", "Upper Body"}, {"modality", "Strength"}}
            << Query{} << QStringList{"15 min", "None", "Upper Body", "Strength"};
        // Opening twice must not add a second "None": 1 + 1 + 1 = 3 keeps the build disabled.
        QTest::newRow("none is one answer, not two: three questions stay short")
            << QList<Tap>{{1, opening}, {1, opening}, {0, 0}, {2, 0}} << false
            << Query{{"duration", "15"}, {"area_of_body", "Upper Body"}} << Query{}
            << QStringList{"15 min", "None", "Upper Body", ""};
        // Only equipment turns into "None" on opening; a single-choice question stays unanswered
        // until an answer is tapped.
        QTest::newRow("opening a single-choice question answers nothing")
            << QList<Tap>{{0, opening}, {2, opening}} << false << Query{} << Query{}
            << QStringList{"", "", "", ""};
        // Three pieces and a length make 3 + 1 = 4, so the build is enabled with two questions
        // untouched.
        QTest::newRow("three pieces of equipment and a length")
            << QList<Tap>{{1, 1}, {1, 2}, {1, 5}, {0, 1}} << true << Query{{"duration", "30"}}
            << Query{{"available_equipment[1]", "1"},
                     {"available_equipment[2]", "2"},
                     {"available_equipment[5]", "5"}}
            << QStringList{"30 min", "Band\nDumbbell\nKettlebell", "", ""};
    }

    void answersEnableBuildAndMakeTheQuery() {
        QFETCH(QList<Tap>, taps);
        QFETCH(bool, enabled);
        QFETCH(Query, selected);
        QFETCH(Query, equipment);
        QFETCH(QStringList, answersSelected);
        WorkoutFixture f;
        serveBuilder(f);
        BuilderPage page(f);
        // Some rows begin with an opening tap, which does not wait for loading by itself.
        page.settledQuestions();
        for (const Tap& tap : taps)
            page.tap(tap);

        QCOMPARE(page.buildEnabled(), enabled);
        QCOMPARE(page.controller().selected(), selected);
        QCOMPARE(page.controller().selectedEquipment(), equipment);
        const std::vector<WorkoutQuestion> questions = page.settledQuestions();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(questions[size_t(i)].answersSelected, answersSelected[i]);
        // Disabled rows end here; the others go on to send their answers.
        if (!enabled)
            return;

        // What goes out: the attributes, the user, then the equipment.
        const auto loading = buildSession(f);
        f.clock->advance(BuildrSessionLoadingController::waitMs);
        QTRY_COMPARE(f.requestsTo(generatePath).size(), 1);
        // Lists compare in order, so the position of user_id is checked too. For the row with two
        // pieces of equipment this gives duration, area_of_body, user_id, then pieces 2 and 5.
        const Query sent = selected + Query{{"user_id", "u1"}} + equipment;
        // Full decoding turns escaped brackets and spaces back into plain text, so
        // "available_equipment[2]" and "Full Body" match as written.
        QCOMPARE(f.requestsTo(generatePath).at(0).query.queryItems(QUrl::FullyDecoded), sent);
    }

    void anEmptyEquipmentListIsAnsweredByOpeningIt() {
        WorkoutFixture f;
        serveBuilder(f);
        f.backend.setReply("GET", equipmentPath, envelope(Json::array()));
        BuilderPage page(f);
        const SessionBuilderRules rules;
        page.tap({0, 1});
        // With the length answered and equipment untouched, question 2 may not open yet. With no
        // equipment to pick, opening the equipment question is the only way past it.
        QVERIFY(!rules.canOpen(page.settledQuestions(), 2));
        page.tap({1, opening});
        QVERIFY(rules.canOpen(page.settledQuestions(), 2));
        page.tap({2, 0});
        page.tap({3, 0});
        // Length, "None", area and focus make the four answers.
        QVERIFY(page.buildEnabled());
        QVERIFY(page.controller().selectedEquipment().isEmpty());
    }

    void tappingTheSelectedSingleChoiceAnswerClearsIt() {
        WorkoutFixture f;
        serveBuilder(f);
        BuilderPage page(f);
        page.settledQuestions();
        // Equipment is answered as well, to show later that clearing the area leaves another
        // question's answer alone.
        page.tap({1, 2});
        page.tap({2, 1});
        const std::vector<WorkoutQuestion> before = page.settledQuestions();
        page.tap({2, 1});

        const std::vector<WorkoutQuestion> after = page.settledQuestions();
        QCOMPARE(after[2].answersSelected, "");
        for (const QuestionAnswer& answer : after[2].answers)
            QVERIFY(!answer.selected);
        QVERIFY(!after[2].expanded);
        QCOMPARE(after[2].question, before[2].question);
        QCOMPARE(after[2].type, before[2].type);
        QCOMPARE(after[1], before[1]); // other questions untouched
        QCOMPARE(after[0], before[0]);
        // Empty although Dumbbell is still chosen: equipment is reported by selectedEquipment()
        // instead.
        QVERIFY(page.controller().selected().isEmpty());
    }

    void thirtyMinuteExampleSendsTheExactQuery() {
        WorkoutFixture f;
        serveBuilder(f);
        BuilderPage page(f);
        page.settledQuestions();
        // Tapped out of question order, with equipment both first and last, so the query below can
        // only match if its order does not depend on the taps.
        for (const Tap& tap : {Tap{1, 5}, Tap{0, 1}, Tap{2, 1}, Tap{3, 0}, Tap{1, 2}})
            page.tap(tap);
        QVERIFY(page.buildEnabled());

        const auto loading = buildSession(f);
        f.clock->advance(BuildrSessionLoadingController::waitMs);
        QCOMPARE(f.settled(buildrSessionLoadingControllerProvider).requireValue().id, 31);

        const QList<ReceivedRequest> generation = f.requestsTo(generatePath);
        QCOMPARE(generation.size(), 1);
        // Written out in full, not built from selected(), so an error in the controller's own
        // lists cannot cancel itself out.
        QCOMPARE(generation[0].query.queryItems(QUrl::FullyDecoded),
                 (Query{{"duration", "30"},
                        {"area_of_body", "Lower Body"},
                        {"modality", "Strength"},
                        {"user_id", "u1"},
                        {"available_equipment[2]", "2"},
                        {"available_equipment[5]", "5"}}));
        QCOMPARE(generation[0].header("authorization"), QByteArray("Apikey key"));
    }

    void generationWaitsTwoSeconds() {
        WorkoutFixture f;
        serveBuilder(f);
        BuilderPage page(f);
        page.settledQuestions();
        for (const Tap& tap : {Tap{0, 0}, Tap{1, 1}, Tap{2, 0}, Tap{3, 0}})
            page.tap(tap);
        // Counts the requests made for the questions; comparing the total later catches a request
        // to any path, not just the generating one.
        const qsizetype before = f.backend.requests().size();

        const auto loading = buildSession(f);
        // Stops one millisecond short, so that the single step below lands exactly on the end of
        // the wait.
        f.clock->advance(BuildrSessionLoadingController::waitMs - 1);
        QTest::qWait(50); // a request sent now would have arrived
        QCOMPARE(f.backend.requests().size(), before);
        QVERIFY(f.container.read(buildrSessionLoadingControllerProvider).isLoading());
        QVERIFY(page.buildEnabled()); // the answers are still there

        f.clock->advance(1);
        QTRY_COMPARE(f.requestsTo(generatePath).size(), 1);
        QVERIFY(f.settled(buildrSessionLoadingControllerProvider).hasValue());
    }

    void goBackFindsTheQuestionsReloaded() {
        WorkoutFixture f;
        serveBuilder(f);
        f.backend.setReply("GET", generatePath, refusal());
        BuilderPage page(f);
        page.settledQuestions();
        for (const Tap& tap : {Tap{0, 0}, Tap{1, 1}, Tap{2, 0}, Tap{3, 0}})
            page.tap(tap);
        {
            // The watcher lives only in this inner scope; its end takes the loading page off while
            // the builder page stays.
            const auto loading = buildSession(f);
            f.clock->advance(BuildrSessionLoadingController::waitMs);
            const auto failed = f.settled(buildrSessionLoadingControllerProvider);
            QVERIFY(failed.hasError());
        } // "GO BACK"

        const std::vector<WorkoutQuestion> questions = page.settledQuestions();
        // Two requests to each path: the first load and the reload after the failed build. The old
        // answers go with the reload, so the build is disabled again.
        QCOMPARE(f.requestsTo(attributesPath).size(), 2);
        QCOMPARE(f.requestsTo(equipmentPath).size(), 2);
        for (const WorkoutQuestion& question : questions) {
            QCOMPARE(question.answersSelected, "");
            for (const QuestionAnswer& answer : question.answers)
                QVERIFY(!answer.selected);
        }
        QVERIFY(!page.buildEnabled());
        // The holder may go a little after its last watcher, so this check retries.
        QTRY_VERIFY(!f.container.exists(buildrSessionLoadingControllerProvider));
    }

    void eachBuildMakesANewRequest() {
        WorkoutFixture f;
        serveBuilder(f);
        BuilderPage page(f);
        for (int round = 1; round <= 2; ++round) {
            page.settledQuestions();
            // The round serves as the answer id for the length: 1 sends "30" and 2 sends "45". A
            // result reused from the first round would show in the count or the duration.
            for (const Tap& tap : {Tap{0, round}, Tap{1, 1}, Tap{2, 0}, Tap{3, 0}})
                page.tap(tap);
            const auto loading = buildSession(f);
            f.clock->advance(BuildrSessionLoadingController::waitMs);
            QVERIFY(f.settled(buildrSessionLoadingControllerProvider).hasValue());
            QCOMPARE(f.requestsTo(generatePath).size(), round);
            QCOMPARE(f.requestsTo(generatePath).last().query.queryItemValue("duration"),
                     round == 1 ? "30" : "45");
        }
    }

    void leavingDuringTheWaitSendsNothing() {
        WorkoutFixture f;
        serveBuilder(f);
        BuilderPage page(f);
        page.settledQuestions();
        page.tap({0, 0});
        {
            const auto loading = buildSession(f);
            // Leaves partway through the wait; the full waitMs advanced later would set off a
            // timer that was still running.
            f.clock->advance(500);
        }
        QTRY_VERIFY(!f.container.exists(buildrSessionLoadingControllerProvider));
        // Objects marked with deleteLater are destroyed now, before the clock moves, so the check
        // does not depend on when the event loop gets to them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.clock->advance(BuildrSessionLoadingController::waitMs);
        QTest::qWait(50);
        QVERIFY(f.requestsTo(generatePath).isEmpty());
        // Leaving before the request keeps the answers, unlike the failed build, which reloads the
        // questions.
        QCOMPARE(page.controller().selected(), (Query{{"duration", "15"}})); // answers kept
    }

    void premadeTemplateFetchesItsWorkoutWithoutTheBuilder() {
        WorkoutFixture f;
        serveBuilder(f);
        f.backend.setReply("GET", templateWorkoutPath(12), envelope(workoutWithBlocks({{2, 1}})));
        // The template must be picked before the loading holder is watched, because the pick
        // decides which path is requested.
        f.container.notifier(selectedWorkoutIdProvider).select(12);
        const Watcher loading(f.container, buildrSessionLoadingControllerProvider);
        f.clock->advance(BuildrSessionLoadingController::waitMs);

        QCOMPARE(f.settled(buildrSessionLoadingControllerProvider).requireValue().id, 31);
        QCOMPARE(f.paths(), QStringList{templateWorkoutPath(12)});
        QCOMPARE(f.backend.requests().at(0).query.queryItems(), (Query{{"user_id", "u1"}}));
        // With a template picked, loading must not even create the question holder, since that
        // would send its two requests.
        QVERIFY(!f.container.exists(buildrSessionInputControllerProvider));
        QCOMPARE(f.container.read(selectedWorkoutIdProvider), 12); // kept for the run
    }

    void failedTemplateWorkoutIsTheErrorState() {
        WorkoutFixture f;
        // The backend reports this failure in the body, through a false success flag.
        f.backend.setReply("GET", templateWorkoutPath(4),
                           {.body = "{\"success\": false, \"error_message\": \"gone\"}"});
        f.container.notifier(selectedWorkoutIdProvider).select(4);
        const Watcher loading(f.container, buildrSessionLoadingControllerProvider);
        f.clock->advance(BuildrSessionLoadingController::waitMs);
        const auto value = f.settled(buildrSessionLoadingControllerProvider);
        QVERIFY(value.hasError());
        // The overview's count falls back to 0 when there is no workout, instead of passing the
        // error on.
        QCOMPARE(f.container.read(totalWorkoutExercisesCountProvider), 0);
    }

    void buildSessionForgetsThePickedTemplate() {
        WorkoutFixture f;
        serveBuilder(f);
        f.container.notifier(selectedWorkoutIdProvider).select(12);
        BuilderPage page(f);
        page.settledQuestions();
        // No answers are tapped: buildSession goes ahead without them, and the query then has no
        // answers to carry.
        const auto loading = buildSession(f);
        // Checked before the clock moves: the pick is cleared by the build itself, not by the end
        // of the wait.
        QCOMPARE(f.container.read(selectedWorkoutIdProvider), std::nullopt);
        f.clock->advance(BuildrSessionLoadingController::waitMs);
        QVERIFY(f.settled(buildrSessionLoadingControllerProvider).hasValue());
        QCOMPARE(f.requestsTo(generatePath).size(), 1);
        QVERIFY(f.requestsTo(templateWorkoutPath(12)).isEmpty());
    }

    // The overview counts each block's entries once, and beside them the moves the session
    // will play.
    void overviewCountsEachBlocksEntriesOnce_data() {
        // The count adds up exercises; the moves add up exercises times repetitions. For {2, 1},
        // {3, 3}, {1, 2} that is 2 + 3 + 1 = 6 and 2 + 9 + 2 = 13. A block with 0 repetitions
        // still counts its exercises but adds no moves.
        QTest::addColumn<Json>("workout");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("moves");
        QTest::newRow("3 exercises repeated twice") << workoutWithBlocks({{3, 2}}) << 3 << 6;
        QTest::newRow("three blocks") << workoutWithBlocks({{2, 1}, {3, 3}, {1, 2}}) << 6 << 13;
        QTest::newRow("a block without exercises") << workoutWithBlocks({{0, 4}, {2, 1}}) << 2 << 2;
        QTest::newRow("a block never played") << workoutWithBlocks({{2, 0}, {1, 1}}) << 3 << 1;
        QTest::newRow("no blocks") << workoutJson(31, Json::array()) << 0 << 0;
    }

    void overviewCountsEachBlocksEntriesOnce() {
        QFETCH(Json, workout);
        QFETCH(int, count);
        QFETCH(int, moves);
        WorkoutFixture f;
        f.backend.setReply("GET", generatePath, envelope(workout));
        const Watcher loading(f.container, buildrSessionLoadingControllerProvider);
        const Watcher overview(f.container, totalWorkoutExercisesCountProvider);
        // Still loading, so the count is 0 until a workout arrives.
        QCOMPARE(f.container.read(totalWorkoutExercisesCountProvider), 0);
        f.clock->advance(BuildrSessionLoadingController::waitMs);
        QVERIFY(f.settled(buildrSessionLoadingControllerProvider).hasValue());
        QCOMPARE(f.container.read(totalWorkoutExercisesCountProvider), count);
        QCOMPARE(f.container.read(totalWorkoutMovesCountProvider), moves);
        // Without a builder the query is the user alone.
        QCOMPARE(f.requestsTo(generatePath).at(0).query.queryItems(), (Query{{"user_id", "u1"}}));
    }
};

// The guiless main gives the event loop that timers and requests need without a display. The moc
// include below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSessionBuilder)
#include "tst_session_builder.moc"
