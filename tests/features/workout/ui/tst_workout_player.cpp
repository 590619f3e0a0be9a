// The guided workout player in a real window over a loopback backend, on virtual time: a
// two-block workout built and played through to its completion screen, with next and back taps,
// the leave dialog and the platform's back on the way; what the session counts; every clip
// fetched once.

#include "workout_screens_fixture.h"

#include "fake_audio_playlist_player.h"
#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "features/workout_session/audio_settings_controller.h"
#include "media/exercise_playback.h"
#include "media/playback_providers.h"

#include <QPointer>

using namespace mh;
using namespace mh::test;

namespace {

constexpr qint64 exerciseSeconds = 3;

// A builder whose generated workout has the blocks given, as (exercise ids, repetitions); every
// exercise lasts exerciseSeconds and its clip is served on the loopback backend.
class PlayerScreens : public WorkoutScreens {
public:
    PlayerScreens() {
        module.container.provide(keepAwakeProvider,
                                 std::shared_ptr<KeepAwake>(std::make_shared<NoKeepAwake>()));
        module.container.provide(
            audioPlaylistPlayerFactoryProvider, AudioPlaylistPlayerFactory([this] {
                auto playlist = std::make_unique<FakeAudioPlaylistPlayer>();
                playlists << QPointer<FakeAudioPlaylistPlayer>(playlist.get());
                return std::unique_ptr<AudioPlaylistPlayer>(std::move(playlist));
            }));
    }

    QString clip(qint64 id) const { return media("e" + QString::number(id) + ".mp4"); }

    void serveWorkout(const std::vector<std::pair<std::vector<qint64>, int>>& blocks) {
        Json list = Json::array();
        int n = 0;
        for (const auto& [ids, repetitions] : blocks) {
            Json exercises = Json::array();
            for (const qint64 id : ids) {
                exercises.push_back(workoutExerciseJson(
                    id, {{"duration", exerciseSeconds},
                         {"exercise_data", exerciseDataJson(id, {{"exercise_video_url",
                                                                  clip(id).toStdString()}})}}));
                backend.setReply(
                    "GET", "/media/e" + QString::number(id) + ".mp4",
                    {.body = "clip " + QByteArray::number(id), .contentType = "video/mp4"});
            }
            list.push_back({{"exercises", exercises},
                            {"block_name", "block " + std::to_string(++n)},
                            {"number_of_repetitions", repetitions},
                            {"block_description", "About it"}});
        }
        backend.setReplySequence(
            "GET", generatePath,
            {envelope(workoutJson(41, list, {{"workout_template_body", templateBodyJson(list)}}))});
    }

    // Builds the session as a user would and opens it from the overview.
    void buildAndGetStarted() {
        QVERIFY(open(R"("startingPage":"workout")"));
        QTRY_VERIFY(tile(3) != nullptr);
        QVERIFY(answer(0, 1));
        QVERIFY(answer(1, 2));
        QVERIFY(answer(1, 5));
        QVERIFY(answer(2, 1));
        QTRY_VERIFY(buildEnabled());
        QVERIFY(tapWhenStill(*this, "buildSessionButton"));
        passTheWait();
        QTRY_COMPARE(topRoute(), QStringLiteral("buildr-session-overview"));
        QVERIFY(tapWhenStill(*this, "getStartedButton"));
        QTRY_COMPARE(topRoute(), QStringLiteral("workout-session-screen"));
    }

    // The step of the session's screen: "phase", "coming up", "exercise" or "complete".
    QString step() {
        if (shows("sessionPhaseNumber"))
            return "phase";
        if (shows("sessionComingUpName"))
            return "coming up";
        if (shows("exerciseControls"))
            return "exercise";
        if (shows("sessionCompleteName"))
            return "complete";
        return {};
    }
    bool showsStep(const QString& expected) {
        return QTest::qWaitFor([&] { return step() == expected && !stackBusy(); });
    }

    // The exercise's clip is ready: its count-down already runs, the cues follow.
    std::shared_ptr<FakeVideoPlayer> clipReady(qint64 id) {
        const QUrl file = QUrl::fromLocalFile(cache->filePath(clip(id)));
        std::shared_ptr<FakeVideoPlayer> player;
        const bool made = QTest::qWaitFor([&] {
            for (auto it = players.crbegin(); it != players.crend() && !player; ++it)
                if (auto p = it->lock(); p && p->source() == file)
                    player = p;
            return player != nullptr;
        });
        if (!made)
            return nullptr;
        player->markInitialised(2000);
        return player;
    }

    // The sound that the newest playlist was given first.
    QUrl lastSound() {
        for (auto it = playlists.crbegin(); it != playlists.crend(); ++it)
            if (*it && !(*it)->items().isEmpty())
                return (*it)->items().constFirst();
        return {};
    }

    int clipRequests(qint64 id) const {
        return int(requestsTo("GET", "/media/e" + QString::number(id) + ".mp4").size());
    }

    bool exerciseRunning() {
        QQuickItem* controls = module.find("exerciseControls");
        return controls && controls->property("isRunning").toBool();
    }

    // The items of the newest playlist, the exercise's while it is shown.
    QList<QUrl> exercisePlaylist() {
        return playlists.isEmpty() || !playlists.constLast() ? QList<QUrl>()
                                                             : playlists.constLast()->items();
    }

    // False when the page stack is still moving.
    bool escape() {
        if (!QTest::qWaitFor([&] { return !stackBusy(); }))
            return false;
        waitForFrame();
        QTest::keyClick(module.window(), Qt::Key_Escape);
        return true;
    }

    QList<QPointer<FakeAudioPlaylistPlayer>> playlists;
};

} // namespace

class TestWorkoutPlayer : public QObject {
    Q_OBJECT

private slots:
    // Block 1 (exercises 1 and 2, once) and block 2 (exercise 3, twice) play as: phase 1 of 2,
    // get ready, 1, take a rest, 2, phase 2 of 2, take a rest, 3, take a rest, 3, complete; with a
    // back tap into exercise 1 again on the way, and the leave dialog opened and stayed through.
    void aWholeSessionToItsCompletion() {
        PlayerScreens s;
        s.serveWorkout({{{1, 2}, 1}, {{3}, 2}});
        s.buildAndGetStarted();
        QCOMPARE(s.depth(), 3);
        QCOMPARE(s.usage().workoutsStarted, 1);

        QVERIFY(s.showsStep("phase"));
        QCOMPARE(s.textOf("sessionPhaseNumber"), QStringLiteral("PHASE 1 / 2"));
        QCOMPARE(s.textOf("sessionPhaseName"), QStringLiteral("Block 1"));
        QCOMPARE(s.textOf("sessionCountdownTitle"), QStringLiteral("STARTING IN"));
        QTRY_COMPARE(s.lastSound(), QUrl("qrc:/assets/audio/audio-welcome.mp3"));
        s.clock->advance(1);
        QTRY_COMPARE(s.textOf("sessionRemainingTime"), QStringLiteral("0:05"));
        s.clock->advance(5999);

        QVERIFY(s.showsStep("coming up"));
        QCOMPARE(s.textOf("sessionCountdownTitle"), QStringLiteral("GET READY"));
        QCOMPARE(s.textOf("sessionComingUpName"), QStringLiteral("Exercise 1"));
        QVERIFY(tapWhenStill(s, "sessionNextButton"));

        QVERIFY(s.showsStep("exercise"));
        QCOMPARE(s.textOf("exerciseBlockName"), QStringLiteral("BLOCK 1"));
        QCOMPARE(s.textOf("exerciseName"), QStringLiteral("Exercise 1"));
        QVERIFY(s.clipReady(1));
        QTRY_COMPARE(s.iconLabel("exerciseMoves"), QStringLiteral("Move 1 of 4"));
        QCOMPARE(s.iconLabel("exerciseModality"), QStringLiteral("Strength"));
        QTRY_COMPARE(s.lastSound(), QUrl("https://media.test/e1.mp3")); // the spoken name
        s.clock->advance((exerciseSeconds + 1) * 1000);

        QVERIFY(s.showsStep("coming up"));
        QCOMPARE(s.textOf("sessionCountdownTitle"), QStringLiteral("TAKE A REST"));
        QCOMPARE(s.textOf("sessionComingUpName"), QStringLiteral("Exercise 2"));
        // Back from a later count-down goes straight into the previous exercise.
        QVERIFY(tapWhenStill(s, "sessionBackButton"));
        QVERIFY(s.showsStep("exercise"));
        QCOMPARE(s.textOf("exerciseName"), QStringLiteral("Exercise 1"));
        QVERIFY(s.clipReady(1));
        QVERIFY(tapWhenStill(s, "nextButton"));

        QVERIFY(s.showsStep("coming up"));
        QCOMPARE(s.textOf("sessionComingUpName"), QStringLiteral("Exercise 2"));
        s.clock->advance(6000);
        QVERIFY(s.showsStep("exercise"));
        QVERIFY(s.clipReady(2));
        s.clock->advance(1);
        QTRY_COMPARE(s.textOf("exerciseRemainingTime"), QStringLiteral("0:03"));

        // The back button pauses and asks; "Stay and Finish" plays on from where it stopped.
        s.clock->advance(999);
        QVERIFY(tapWhenStill(s, "exerciseBackButton"));
        QTRY_VERIFY(s.opened("sessionLeaveDialog"));
        s.clock->advance(10000);
        QVERIFY(tapWhenStill(s, "alertStay"));
        QTRY_VERIFY(!s.opened("sessionLeaveDialog"));
        QCOMPARE(s.step(), QStringLiteral("exercise"));
        // The platform's back asks too, and closes the dialog again without playing on.
        QVERIFY(s.escape());
        QTRY_VERIFY(s.opened("sessionLeaveDialog"));
        QVERIFY(s.escape());
        QTRY_VERIFY(!s.opened("sessionLeaveDialog"));
        s.clock->advance(10000);
        QCOMPARE(s.step(), QStringLiteral("exercise"));
        QVERIFY(tapWhenStill(s, "playPauseButton"));
        s.clock->advance(exerciseSeconds * 1000);

        QVERIFY(s.showsStep("phase"));
        QCOMPARE(s.textOf("sessionPhaseNumber"), QStringLiteral("PHASE 2 / 2"));
        QVERIFY(tapWhenStill(s, "sessionNextButton"));
        QVERIFY(s.showsStep("coming up"));
        QCOMPARE(s.textOf("sessionCountdownTitle"), QStringLiteral("TAKE A REST"));
        s.clock->advance(6000);
        QVERIFY(s.showsStep("exercise"));
        QTRY_COMPARE(s.iconLabel("exerciseMoves"), QStringLiteral("Move 3 of 4"));
        QVERIFY(s.clipReady(3));
        s.clock->advance((exerciseSeconds + 1) * 1000);
        QVERIFY(s.showsStep("coming up"));
        s.clock->advance(6000);
        QVERIFY(s.showsStep("exercise"));
        QTRY_COMPARE(s.iconLabel("exerciseMoves"), QStringLiteral("Last move"));
        QVERIFY(s.clipReady(3));
        QCOMPARE(s.usage().workoutsCompleted, 0);
        s.clock->advance((exerciseSeconds + 1) * 1000);

        QVERIFY(s.showsStep("complete"));
        QCOMPARE(s.usage().workoutsCompleted, 1);
        QCOMPARE(s.textOf("sessionCompleteName"), QStringLiteral("LOWER BODY STRENGTH"));
        QTRY_COMPARE(s.lastSound(), QUrl("qrc:/assets/audio/audio-complete.mp3"));
        const QStringList values{"30 min", "4", "Lower Body", "Strength"};
        QStringList shown;
        for (QQuickItem* value : s.all("cardListTileValue"))
            shown << value->property("text").toString();
        QCOMPARE(shown, values);

        // Close goes back past the overview, to the builder.
        QVERIFY(tapWhenStill(s, "sessionCloseButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("workout"));
        QCOMPARE(s.depth(), 1);
        QCOMPARE(s.usage().workoutsStarted, 1);
        QCOMPARE(s.usage().workoutsCompleted, 1);
        // Prefetched while the count-down before each ran, then played from the cache.
        for (const qint64 id : {1, 2, 3})
            QCOMPARE(s.clipRequests(id), 1);
    }

    // "Leave Anyway" returns to the overview without counting; "Get Started" then begins a new
    // session at phase 1, and the first phase's back leaves it again.
    void leavingEarlyReturnsToTheOverview() {
        PlayerScreens s;
        s.serveWorkout({{{1}, 1}, {{2}, 1}});
        s.buildAndGetStarted();
        QVERIFY(s.showsStep("phase"));
        QVERIFY(tapWhenStill(s, "sessionNextButton"));
        QVERIFY(s.showsStep("coming up"));
        QVERIFY(tapWhenStill(s, "sessionNextButton"));
        QVERIFY(s.showsStep("exercise"));
        QVERIFY(tapWhenStill(s, "exerciseBackButton"));
        QTRY_VERIFY(s.opened("sessionLeaveDialog"));
        QVERIFY(tapWhenStill(s, "alertLeave"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QCOMPARE(s.usage().workoutsCompleted, 0);

        QVERIFY(tapWhenStill(s, "getStartedButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("workout-session-screen"));
        QVERIFY(s.showsStep("phase"));
        QCOMPARE(s.textOf("sessionPhaseNumber"), QStringLiteral("PHASE 1 / 2"));
        QCOMPARE(s.usage().workoutsStarted, 2);
        QVERIFY(s.escape());
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QCOMPARE(s.usage().workoutsCompleted, 0);
    }

    // The sound button pauses the exercise and opens the workout's own switches: "Form Tips" off
    // and "Confirm" queue only the name again, and the count-down goes on from where it stopped.
    // The instructions button stops and starts only the count-down.
    void audioSettingsAndInstructionsDuringAnExercise() {
        PlayerScreens s;
        s.serveWorkout({{{1}, 1}});
        s.buildAndGetStarted();
        QVERIFY(s.showsStep("phase"));
        QVERIFY(tapWhenStill(s, "sessionNextButton"));
        QVERIFY(s.showsStep("coming up"));
        QVERIFY(tapWhenStill(s, "sessionNextButton"));
        QVERIFY(s.showsStep("exercise"));
        QVERIFY(s.clipReady(1));
        const QUrl name("https://media.test/e1.mp3");
        QTRY_COMPARE(s.exercisePlaylist(),
                     (QList<QUrl>{name, QUrl("https://media.test/e1-tips.mp3")}));
        s.clock->advance(1001);
        QTRY_COMPARE(s.textOf("exerciseRemainingTime"), QStringLiteral("0:02"));

        QVERIFY(tapWhenStill(s, "exerciseSoundButton"));
        QTRY_VERIFY(s.opened("sessionAudioDialog"));
        QVERIFY(!s.exerciseRunning());
        s.clock->advance(5000);
        QVERIFY(tapWhenStill(s, "formTipsSwitch"));
        QVERIFY(tapWhenStill(s, "audioSettingsConfirm"));
        QTRY_VERIFY(!s.opened("sessionAudioDialog"));
        QVERIFY(s.exerciseRunning());
        QCOMPARE(s.exercisePlaylist(), QList<QUrl>{name});
        QCOMPARE(s.textOf("exerciseRemainingTime"), QStringLiteral("0:02"));
        QVERIFY(!s.module.container.read(audioSettingsControllerProvider).formTips);
        QVERIFY(s.module.container.read(prescriptionAudioSettingsControllerProvider).formTips);

        QVERIFY(tapWhenStill(s, "exerciseInstructionsButton"));
        QTRY_VERIFY(s.shows("exerciseInstructions"));
        QVERIFY(!s.exerciseRunning());
        s.clock->advance(5000);
        QVERIFY(tapWhenStill(s, "exerciseInstructionsButton"));
        QTRY_COMPARE(s.textOf("exerciseRemainingTime"), QStringLiteral("0:02"));
        QVERIFY(s.exerciseRunning());
        // Only the running time counts: 2999 ms were left.
        s.clock->advance(2998);
        QCOMPARE(s.step(), QStringLiteral("exercise"));
        s.clock->advance(1);
        QVERIFY(s.showsStep("complete"));
    }

    // A workout whose blocks hold nothing to play says so and leads back to the overview.
    void workoutWithNothingToPlay() {
        PlayerScreens s;
        s.serveWorkout({{{1}, 0}});
        s.buildAndGetStarted();
        QTRY_VERIFY(s.shows("sessionEmptyMessage"));
        QVERIFY(tapWhenStill(s, "sessionEmptyGoBack"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("buildr-session-overview"));
        QCOMPARE(s.usage().workoutsCompleted, 0);
    }
};

QTEST_MAIN(TestWorkoutPlayer)
#include "tst_workout_player.moc"
