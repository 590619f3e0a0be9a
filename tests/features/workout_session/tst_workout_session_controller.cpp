// The session controller over a workout loaded from the loopback backend: the flattening, the
// timeline of states driven by the screens' count-downs and controls, and what it counts.

#include "session_fixture.h"

#include <QElapsedTimer>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// A state in a few words: "phase 1/2 A", "get ready e11 1/4", "e11 1/4 A 3 to go",
// "complete 4", "no exercises".
QString describe(const WorkoutSessionState& s) {
    // Read before the switch because two of the steps print it; the other steps leave it unused.
    const QString name = s.workoutExercise.exerciseData.name;
    switch (s.step) {
    case WorkoutSessionStep::showPhase:
        return QStringLiteral("phase %1/%2 %3")
            .arg(s.currentBlock)
            .arg(s.totalBlocks)
            .arg(s.block.blockName);
    case WorkoutSessionStep::comingUp:
        // The two strings go in through one arg call, which fills %1 and %2 in a single pass, so a
        // percent sign in the title cannot be taken for a later place marker.
        return QStringLiteral("%1 %2 %3/%4")
            .arg(s.comingUpTitle(), name)
            .arg(s.currentNumberExercise)
            .arg(s.totalExercises);
    case WorkoutSessionStep::showExercise:
        return QStringLiteral("%1 %2/%3 %4 %5 to go")
            .arg(name)
            .arg(s.currentNumberExercise)
            .arg(s.totalExercises)
            .arg(s.currentBlocName)
            .arg(s.movesToGo);
    case WorkoutSessionStep::sessionComplete:
        return QStringLiteral("complete %1").arg(s.totalExercises);
    case WorkoutSessionStep::noExercises:
        return QStringLiteral("no exercises");
    }
    // Reached only if step holds a value outside the enum's cases. The switch has no default, so a
    // compiler that checks enum switches can point out a newly added step.
    return {};
}

// Block A (a1 = e11, a2 = e12; once), then block B (b1 = e21; twice).
Json abBlocks() {
    // Laid flat this is e11, e12, e21, e21: four moves in two phases, the numbers the tests below
    // count on.
    return blocksJson({namedBlockJson("A", {11, 12}, 1), namedBlockJson("B", {21}, 2)});
}

// Eleven states, so the completion is ten taps from the opening phase. A phase screen comes where
// the block changes, not where one repeats: e21 4/4 follows e21 3/4 with only a rest between. Just
// the first coming-up screen says "get ready"; the one after phase B already says "take a rest".
// The moves to go are the total less the exercise's number, so 3/4 leaves 1.
const QStringList abTimeline{
    "phase 1/2 A",         "get ready e11 1/4", "e11 1/4 A 3 to go",   "take a rest e12 2/4",
    "e12 2/4 A 2 to go",   "phase 2/2 B",       "take a rest e21 3/4", "e21 3/4 B 1 to go",
    "take a rest e21 4/4", "e21 4/4 B 0 to go", "complete 4",
};

// Taps on the controls: n = next, b = back; the states seen after each.
QStringList play(SessionFixture& f, const QString& taps) {
    // The starting state is not in the list. Play goes on from wherever the session stands, so a
    // second call in the same test continues the first.
    QStringList seen;
    for (QChar tap : taps) {
        // Any character but n counts as back. What back() returns is dropped here; tests that care
        // about leaving the page call it themselves.
        if (tap == 'n')
            f.controller().next();
        else
            f.controller().back();
        // Read straight after the tap with no turn of the event loop, so the controller has to
        // change its state before the call returns.
        seen << describe(f.state());
    }
    return seen;
}

} // namespace

// Each test builds its own SessionFixture, so the loaded workout, the virtual clock and the count
// of completed workouts start anew for every test and every data row.
class TestWorkoutSessionController : public QObject {
    Q_OBJECT

private slots:
    // Both rows are held to the same abTimeline: a count-down running out and a press of next must
    // lead to the same screens in the same order.
    void abWorkoutPlaysItsTimeline_data() {
        QTest::addColumn<bool>("byCountdown");
        QTest::newRow("every count-down runs out") << true;
        QTest::newRow("next pressed on every screen") << false;
    }
    void abWorkoutPlaysItsTimeline() {
        QFETCH(bool, byCountdown);
        SessionFixture f;
        // Loading comes before opening, since the session takes its workout from the loader;
        // failedLoadIsTheSessionsError shows what a session opened without one does.
        f.load(abBlocks());
        f.openSession();

        // The opening phase is recorded before any move, as it is the timeline's first entry.
        QStringList seen{describe(f.state())};
        // The cap of 20 is well above the timeline's 11 states. A session that never completes
        // then fails the comparison instead of looping for ever.
        while (f.state().step != WorkoutSessionStep::sessionComplete && seen.size() < 20) {
            if (byCountdown)
                f.controller().countdownEnded();
            else
                f.controller().next();
            seen << describe(f.state());
        }
        QCOMPARE(seen, abTimeline);
        QCOMPARE(f.completed(), 1);

        // Nothing follows the completion.
        f.controller().countdownEnded();
        // Neither control may restart the session or count the workout again once it is complete.
        f.controller().next();
        QCOMPARE(describe(f.state()), QStringLiteral("complete 4"));
        QCOMPARE(f.completed(), 1);
    }

    void statesCarryTheWholeRecords() {
        SessionFixture f;
        f.load(abBlocks());
        f.openSession();
        // Taken from the workout the loader delivered, so the state is compared with the full
        // record and not just with the few fields describe() prints.
        const WorkoutBlock a = f.workout.workoutTemplateBody.workoutBlocks[0];
        QCOMPARE(f.state(), WorkoutSessionState::showPhase(5, 1, 2, a));
        // Only the start of the text is checked, as the whole block is spelled out after it.
        QVERIFY(f.state().toString().startsWith("WorkoutSessionState.showPhase(seconds: 5, "));

        WorkoutExercise a1 = a.workoutExercises[0];
        a1.blockName = QStringLiteral("A"); // each entry names the block it plays in
        f.controller().next();
        QCOMPARE(f.state(), WorkoutSessionState::comingUp(5, a1, f.workout, 1, 4));
        QVERIFY(f.state().toString().startsWith(
            "WorkoutSessionState.comingUp(seconds: 5, workoutExercise: WorkoutExercise("));
        f.controller().next();
        // The numbers are moves to go, exercise number and total: on the first of four moves, 3, 1
        // and 4.
        QCOMPARE(f.state(), WorkoutSessionState::showExercise(a1, f.workout, 3, 1, 4, "A"));
        QVERIFY(f.state().toString().startsWith(
            "WorkoutSessionState.showExercise(workoutExercise: WorkoutExercise("));
        QVERIFY(f.state().toString().endsWith(
            ", movesToGo: 3, currentNumberExercise: 1, totalExercises: 4, currentBlocName: A)"));
        // Called in the middle of the session, at exercise 1 of 4: showSuccess goes to the
        // completion from any playing position, without walking the remaining moves, and still
        // reports the full total of 4.
        f.controller().showSuccess();
        QCOMPARE(f.state(), WorkoutSessionState::sessionComplete(5, f.workout, 4));
        QVERIFY(f.state().toString().startsWith(
            "WorkoutSessionState.sessionComplete(seconds: 5, workout: Workout(id: 31, "));
        QVERIFY(f.state().toString().endsWith(", totalExercises: 4)"));
    }

    // What the pages read, by name, as QML does.
    void screensReadTheStateByName_data() {
        QTest::addColumn<QString>("taps");
        // Holds only the properties a row cares about; the test looks at these keys and ignores
        // the state's other properties.
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("phase") << ""
                               << QVariantMap{{"step", int(WorkoutSessionStep::showPhase)},
                                              {"seconds", 5},
                                              {"currentBlock", 1},
                                              {"totalBlocks", 2},
                                              {"blockName", "A"}};
        QTest::newRow("get ready")
            << "n"
            << QVariantMap{{"step", int(WorkoutSessionStep::comingUp)},
                           {"comingUpTitle", "get ready"},
                           {"exerciseName", "e11"},
                           {"exerciseVideoUrl", "https://media.test/e11.mp4"},
                           {"currentNumberExercise", 1}};
        // Six taps reach the seventh state of abTimeline, the rest before e21 3/4. The title
        // depends on the exercise not being the first, not on the screen that came before.
        QTest::newRow("take a rest after a phase")
            << "nnnnnn" << QVariantMap{{"comingUpTitle", "take a rest"}, {"exerciseName", "e21"}};
        QTest::newRow("exercise") << "nn"
                                  << QVariantMap{{"step", int(WorkoutSessionStep::showExercise)},
                                                 {"currentBlocName", "A"},
                                                 {"exerciseCues", QStringList{"Brace"}},
                                                 {"workoutModality", "Strength"},
                                                 {"moveText", "Move 1 of 4"},
                                                 {"movesToGo", 3}};
        // Nine taps reach e21 4/4. With no moves to go the text turns from "Move 4 of 4" style
        // counting into "Last move".
        QTest::newRow("last exercise")
            << "nnnnnnnnn" << QVariantMap{{"moveText", "Last move"}, {"totalExercises", 4}};
        QTest::newRow("completion")
            << "nnnnnnnnnn"
            << QVariantMap{{"step", int(WorkoutSessionStep::sessionComplete)},
                           {"workoutName", "lower body strength"},
                           {"workoutDuration", 30},
                           {"workoutAreaOfBody", "Lower Body"},
                           {"workoutModality", "Strength"},
                           {"totalExercises", 4}};
    }
    void screensReadTheStateByName() {
        QFETCH(QString, taps);
        QFETCH(QVariantMap, expected);
        SessionFixture f;
        f.load(abBlocks());
        f.openSession();
        play(f, taps);
        // A named copy, because readOnGadget below needs the address of a live object.
        const WorkoutSessionState state = f.state();
        const QMetaObject& meta = WorkoutSessionState::staticMetaObject;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // indexOfProperty gives -1 for an unknown name, so a property that was renamed or lost
            // its declaration fails on the next line with its name in the message.
            const int index = meta.indexOfProperty(it.key().toLatin1());
            QVERIFY2(index >= 0, qPrintable(it.key()));
            // The state is a gadget, a plain value and not a QObject, hence readOnGadget with the
            // static meta object.
            QVariant value = meta.property(index).readOnGadget(&state);
            // Brings the value to the expected type first, since a QVariant comparison also looks
            // at types: step is read as an enum while the row holds an int.
            QVERIFY2(value.convert(it.value().metaType()), qPrintable(it.key()));
            QCOMPARE(value, it.value());
        }
    }

    void flatteningRepeatsBlocksAndSkipsEmptyOnes() {
        SessionFixture f;
        // A block repeated 0 times and one without exercises, first: they count as phases but
        // give nothing to play.
        f.load(blocksJson({namedBlockJson("Warm", {1}, 0), namedBlockJson("Empty", {}, 3),
                           namedBlockJson("Main", {2, 3}, 2), namedBlockJson("Cool", {4}, -1)}));
        f.openSession();
        QStringList names;
        const SessionTimeline& timeline = f.controller().timeline();
        for (int position = 0; position < timeline.size(); ++position) {
            const WorkoutExercise e = timeline.at(position);
            names << e.exerciseData.name + '@' + e.blockName.value_or("none");
        }
        // Only Main plays, its pair laid out twice. Cool's -1 repetitions give nothing, just like
        // Warm's 0.
        QCOMPARE(names, (QStringList{"e2@Main", "e3@Main", "e2@Main", "e3@Main"}));
        // Counts the blocks as given, including the three that play nothing, so "phase x/y" refers
        // to the workout's own list.
        QCOMPARE(f.controller().totalBlocks(), 4);

        // The first phase is the first block's, whether or not it plays; the exercise then
        // names the block it belongs to.
        QCOMPARE(play(f, "nnnnn"),
                 (QStringList{"get ready e2 1/4", "e2 1/4 Main 3 to go", "take a rest e3 2/4",
                              "e3 2/4 Main 2 to go", "take a rest e2 3/4"}));
        // Main is the third of the four blocks given, even though it is the first one to play.
        QCOMPARE(f.controller().currentBlock(), 3);
        // From the rest before e2 3/4, two taps step back to exercise 1; the other three have no
        // previous exercise to go to and leave the state as it is.
        QCOMPARE(play(f, "bbbbb"),
                 (QStringList{"e3 2/4 Main 2 to go", "e2 1/4 Main 3 to go", "e2 1/4 Main 3 to go",
                              "e2 1/4 Main 3 to go", "e2 1/4 Main 3 to go"}));
    }

    // Counts far beyond any session are walked, not laid out: the session starts at once, moves
    // across the blocks' edges as usual, and ends its count where the counters end.
    void hugeRepetitionsAreWalkedWithoutLayingThemOut_data() {
        QTest::addColumn<qint64>("repetitions");
        QTest::addColumn<int>("total");
        // 3 exercises times 10,000,000 repetitions, plus Cool's one, make 30,000,001.
        QTest::newRow("ten million") << qint64(10'000'000) << 30'000'001;
        // Three times the largest qint64 would overflow even that type, so the total has to stop
        // at the largest int and not wrap round.
        QTest::newRow("past the counters")
            << std::numeric_limits<qint64>::max() << std::numeric_limits<int>::max();
    }
    void hugeRepetitionsAreWalkedWithoutLayingThemOut() {
        QFETCH(qint64, repetitions);
        QFETCH(int, total);
        SessionFixture f;
        f.load(blocksJson(
            {namedBlockJson("Main", {1, 2, 3}, repetitions), namedBlockJson("Cool", {4}, 1)}));
        // Started after the load, so that only the opening of the session is timed.
        QElapsedTimer timer;
        timer.start();
        f.openSession();
        QVERIFY2(timer.elapsed() < 1000, "the session is laid out move by move");
        QCOMPARE(f.controller().totalExercises(), total);
        QCOMPARE(play(f, "nnnnn"), (QStringList{"get ready e1 1/" + QString::number(total),
                                                "e1 1/" + QString::number(total) + " Main " +
                                                    QString::number(total - 1) + " to go",
                                                "take a rest e2 2/" + QString::number(total),
                                                "e2 2/" + QString::number(total) + " Main " +
                                                    QString::number(total - 2) + " to go",
                                                "take a rest e3 3/" + QString::number(total)}));
        const SessionTimeline& timeline = f.controller().timeline();
        // Position 3 is the first move of Main's second repetition: 3 moves per round, remainder
        // 0.
        QCOMPARE(timeline.at(3).exerciseData.name, QStringLiteral("e1"));
        // Positions count from 0. With ten million repetitions the last is 30,000,000, just past
        // Main's 30,000,000 moves, so it is Cool's e4. With the capped total it is 2,147,483,646,
        // which divides by 3 without remainder and still lies in Main, so it is e1.
        const WorkoutExercise last = timeline.at(total - 1);
        QCOMPARE(last.exerciseData.name, repetitions == 10'000'000 ? "e4" : "e1");
        QCOMPARE(last.blockName, repetitions == 10'000'000 ? "Cool" : "Main");
    }

    void firstBlockWithoutExercisesShowsItsPhaseFirst() {
        SessionFixture f;
        f.load(blocksJson({namedBlockJson("Intro", {}, 1), namedBlockJson("Main", {2}, 1)}));
        f.openSession();
        QCOMPARE(describe(f.state()), QStringLiteral("phase 1/2 Intro"));
        // Next from Intro's phase goes straight to "get ready" for e2; Main gets no phase screen
        // of its own. The b in the middle changes nothing, as e2 is the only exercise.
        QCOMPARE(play(f, "nnbn"), (QStringList{"get ready e2 1/1", "e2 1/1 Main 0 to go",
                                               "e2 1/1 Main 0 to go", "complete 1"}));
    }

    // Phases are told apart by block name: neighbours sharing a name run on without a new phase
    // screen, and a block's number is the place of the first block with that name.
    void blocksOfOneNameAreOnePhase() {
        SessionFixture f;
        f.load(blocksJson({namedBlockJson("A", {1}, 1), namedBlockJson("A", {2}, 1),
                           namedBlockJson("B", {3}, 1), namedBlockJson("A", {4}, 1)}));
        f.openSession();
        QCOMPARE(play(f, "nnn"),
                 (QStringList{"get ready e1 1/4", "e1 1/4 A 3 to go", "take a rest e2 2/4"}));
        QCOMPARE(f.controller().currentBlock(), 1); // the second A reports the first's place
        // The last A follows B, so the name changes and a phase is shown again, numbered 1 of 4
        // although the block stands fourth. B keeps its own place, 3.
        QCOMPARE(play(f, "nnnnn"),
                 (QStringList{"e2 2/4 A 2 to go", "phase 3/4 B", "take a rest e3 3/4",
                              "e3 3/4 B 1 to go", "phase 1/4 A"}));
        // That phase reads 1 as the first does, but back stays in the session.
        QVERIFY(f.controller().back());
        QCOMPARE(describe(f.state()), QStringLiteral("e3 3/4 B 1 to go"));
    }

    // Each row gives the taps that reach a screen of abTimeline, then the state after one back
    // tap. From a rest or a later phase, back lands on the previous exercise itself and skips the
    // screens in between.
    void backFollowsTheScreen_data() {
        QTest::addColumn<QString>("taps"); // from the first phase, before the back tap
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("staysInSession");
        QTest::newRow("first phase leaves the page") << ""
                                                     << "phase 1/2 A" << false;
        QTest::newRow("get ready goes back to its phase") << "n"
                                                          << "phase 1/2 A" << true;
        QTest::newRow("exercise 1 has no previous") << "nn"
                                                    << "e11 1/4 A 3 to go" << true;
        QTest::newRow("take a rest starts the previous exercise") << "nnn"
                                                                  << "e11 1/4 A 3 to go" << true;
        QTest::newRow("previous exercise") << "nnnn"
                                           << "e11 1/4 A 3 to go" << true;
        QTest::newRow("later phase starts the previous block's last exercise")
            << "nnnnn"
            << "e12 2/4 A 2 to go" << true;
        QTest::newRow("take a rest after a phase starts the previous exercise")
            << "nnnnnn"
            << "e12 2/4 A 2 to go" << true;
        QTest::newRow("exercise of a repetition") << "nnnnnnnnn"
                                                  << "e21 3/4 B 1 to go" << true;
        QTest::newRow("completion leaves the page") << "nnnnnnnnnn"
                                                    << "complete 4" << false;
    }
    void backFollowsTheScreen() {
        QFETCH(QString, taps);
        QFETCH(QString, after);
        QFETCH(bool, staysInSession);
        SessionFixture f;
        f.load(abBlocks());
        f.openSession();
        play(f, taps);
        // back() returns false when the page should be left, and the state then stays as it was;
        // true means the session handled the tap, even where nothing moved, as on exercise 1.
        QCOMPARE(f.controller().back(), staysInSession);
        QCOMPARE(describe(f.state()), after);
    }

    void movesStopAtBothEnds() {
        SessionFixture f;
        f.load(abBlocks());
        f.openSession();
        const WorkoutSessionState first = f.state();
        // At the first position there is nothing before it, so neither the index nor the state on
        // screen may change.
        f.controller().setPreviousExercise();
        QCOMPARE(f.state(), first);
        QCOMPARE(f.controller().currentIndex(), 0);
        QCOMPARE(f.controller().currentNumberExercise(), 1);
        QCOMPARE(f.controller().movesToGo(), 3);

        // Three steps take the index from 0 to 3, the last of four moves; the numbers shown are
        // the index plus one.
        for (int i = 0; i < 3; ++i)
            f.controller().setNextExercise();
        f.controller().showExercise();
        const WorkoutSessionState last = f.state();
        QCOMPARE(describe(last), QStringLiteral("e21 4/4 B 0 to go"));
        // Past the end this stays on the last exercise and does not complete the session, which is
        // why the count is still 0 below. Completing is left to next(), countdownEnded() and
        // showSuccess().
        f.controller().setNextExercise();
        QCOMPARE(f.state(), last);
        QCOMPARE(f.controller().currentIndex(), 3);
        QCOMPARE(f.controller().movesToGo(), 0);
        QCOMPARE(f.completed(), 0);
    }

    // Every direct call to showSuccess counts, with no check for an earlier one. The single count
    // in a normal session comes from next() and countdownEnded() doing nothing after the
    // completion.
    void eachSuccessCountsOneCompletedWorkout() {
        SessionFixture f;
        f.load(abBlocks());
        f.openSession();
        f.controller().showSuccess();
        QCOMPARE(f.completed(), 1);
        f.controller().showSuccess();
        QCOMPARE(f.completed(), 2);
    }

    void leavingEarlyCountsNothingAndReopeningStartsAfresh() {
        SessionFixture f;
        f.load(abBlocks());
        f.openSession();
        // Stops at phase 2/2 B, halfway through, so that a count or a position left behind would
        // show.
        play(f, "nnnnn");
        QVERIFY(f.keepAwake->held());
        f.closeSession();
        // Dropping the page's watcher has to dispose of the controller, which also lets go of the
        // screen; closeSession turns the event loop so that this has happened by now.
        QVERIFY(!f.container.exists(workoutSessionControllerProvider));
        QVERIFY(!f.keepAwake->held());
        QCOMPARE(f.completed(), 0);

        // The loader is still watched, so the same workout is used again without another load.
        f.openSession();
        QCOMPARE(describe(f.state()), QStringLiteral("phase 1/2 A"));
        QVERIFY(f.keepAwake->held());
        play(f, "nnnnnnnnnn");
        QVERIFY(f.keepAwake->held()); // the completion screen too
        f.closeSession();
        QVERIFY(!f.keepAwake->held());
        // Still one: closing after the completion adds nothing.
        QCOMPARE(f.completed(), 1);
    }

    void workoutWithNothingToPlayIsItsOwnState_data() {
        QTest::addColumn<Json>("blocks");
        // The rows cover an empty list and blocks that each lack one half of what is needed: A has
        // repetitions but no exercises, B an exercise but 0 repetitions.
        QTest::newRow("no blocks") << Json(Json::array());
        QTest::newRow("blocks without exercises or repetitions")
            << Json(blocksJson({namedBlockJson("A", {}, 2), namedBlockJson("B", {1}, 0)}));
    }
    void workoutWithNothingToPlayIsItsOwnState() {
        QFETCH(Json, blocks);
        SessionFixture f;
        f.load(blocks);
        f.openSession();
        QCOMPARE(f.state(), WorkoutSessionState::noExercises(f.workout));
        QVERIFY(f.state().toString().startsWith("WorkoutSessionState.noExercises(workout: "));
        QVERIFY(!f.keepAwake->held());

        // Every control leaves it as it is; back leaves the page.
        f.controller().countdownEnded();
        // Called in any order these must not show a screen for an exercise that does not exist,
        // and showSuccess must not count a workout here, unlike in a session with moves.
        f.controller().next();
        f.controller().showPhase();
        f.controller().showComingUp();
        f.controller().showExercise();
        f.controller().showSuccess();
        f.controller().setNextExercise();
        f.controller().setPreviousExercise();
        QVERIFY(!f.controller().back());
        QCOMPARE(f.state().step, WorkoutSessionStep::noExercises);
        QCOMPARE(f.completed(), 0);
    }

    // The page is reached only with a loaded workout; without one it shows the error.
    void failedLoadIsTheSessionsError() {
        // The steps of load() are written out here because load() ends by requiring a value, which
        // a refused request does not give.
        SessionFixture f;
        f.backend.setReply("GET", templateWorkoutPath(3), refusal());
        f.container.notifier(selectedWorkoutIdProvider).select(3);
        // Declared after the fixture, so it is destroyed before the container it watches. It keeps
        // the loading controller in use until the end of the test.
        const Watcher loader(f.container, buildrSessionLoadingControllerProvider);
        f.clock->advance(BuildrSessionLoadingController::waitMs);
        QVERIFY(f.settled(buildrSessionLoadingControllerProvider).hasError());
        f.openSession();
        // Reading the state passes the loader's error on as an exception, so the page has no
        // half-made session to show.
        QVERIFY_THROWS_EXCEPTION(std::exception, f.state());
        QVERIFY(!f.keepAwake->held());
    }

    void laterLoadsDoNotReachARunningSession() {
        SessionFixture f;
        f.load(abBlocks());
        f.openSession();
        play(f, "nn");
        f.backend.setReply("GET", templateWorkoutPath(4),
                           envelope(workoutJson(44, blocksJson({namedBlockJson("C", {9}, 1)}))));
        // The fixture's loader is still watching, so the new selection starts a real second load
        // while the session is on exercise 1.
        f.container.notifier(selectedWorkoutIdProvider).select(4);
        f.clock->advance(BuildrSessionLoadingController::waitMs);
        // Makes sure that the loader has moved on to workout 44; without this the two checks below
        // would pass even if no second load had taken place.
        QCOMPARE(f.settled(buildrSessionLoadingControllerProvider).requireValue().id, 44);
        QCOMPARE(describe(f.state()), QStringLiteral("e11 1/4 A 3 to go"));
        QCOMPARE(f.controller().workout().id, 31);
    }
};

// The guiless main runs a QCoreApplication, enough for the event loop the fixture turns; no window
// is needed, as the tests drive the controller directly.
QTEST_GUILESS_MAIN(TestWorkoutSessionController)
#include "tst_workout_session_controller.moc"
