// What the session's screens play, on virtual time with fake players: the cues of an exercise
// second by second, the switches read as each cue is queued, the sounds of the phase and the
// completion, and the clip fetched while the count-down before its exercise runs.

#include "fake_video_player.h"
#include "session_fixture.h"

#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "features/workout_session/audio_settings_controller.h"
#include "features/workout_session/workout_session_playback.h"

#include <QSignalSpy>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

const QUrl nameUrl(QStringLiteral("https://media.test/e5.mp3"));
const QUrl tipsUrl(QStringLiteral("https://media.test/e5-tips.mp3"));

QString cueName(const QUrl& url) {
    if (url == nameUrl)
        return QStringLiteral("name");
    if (url == tipsUrl)
        return QStringLiteral("form tips");
    if (url == ExercisePlayback::halfwaySound)
        return QStringLiteral("half-way");
    if (url == ExercisePlayback::countdownSound)
        return QStringLiteral("count-down");
    return url.toString();
}

WorkoutExercise exerciseOf(qint64 duration, const QString& clip = "https://media.test/e5.mp4") {
    return WorkoutExercise::fromJson(workoutExerciseJson(
        5, {{"duration", duration},
            {"exercise_data", exerciseDataJson(5, {{"exercise_video_url", clip.toStdString()}})}}));
}

// An exercise screen of the session: its playback, its clip and its playlist.
struct ExerciseScreen {
    ExerciseScreen(SessionFixture& f, qint64 duration)
        : clock(f.clock) {
        playback = makeWorkoutExercisePlayback(f.container, exerciseOf(duration), video);
        audio = f.playlists.constLast();
    }

    // The cues appended since the last look, and the one that sounds now:
    // "half-way, count-down (heard count-down)"; empty when nothing was appended.
    QString newCues() {
        const QList<QUrl> items = audio->items();
        QStringList appended;
        for (qsizetype i = seen; i < items.size(); ++i)
            appended << cueName(items[i]);
        seen = items.size();
        if (appended.isEmpty())
            return {};
        const auto sounding = audio->sounding();
        return appended.join(", ") + " (heard " + (sounding ? cueName(*sounding) : "nothing") + ")";
    }

    void at(qint64 t) { clock->advance(t - clock->now()); }

    std::shared_ptr<VirtualClock> clock;
    std::shared_ptr<FakeVideoPlayer> video =
        std::make_shared<FakeVideoPlayer>(QUrl("file:///e5.mp4"));
    std::unique_ptr<ExercisePlayback> playback;
    FakeAudioPlaylistPlayer* audio = nullptr;
    qsizetype seen = 0;
};

AudioSettingsController& switches(SessionFixture& f) {
    return f.container.notifier(audioSettingsControllerProvider);
}

} // namespace

class TestWorkoutSessionPlayback : public QObject {
    Q_OBJECT

private slots:
    // The clip is ready at once; the count-down shows duration + 1 at first, then duration
    // after 1 ms, and ends (duration + 1) s after the start.
    void exerciseCuesBySecond_data() {
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QStringList>("cues"); // "<ms after the start>: <cues appended>"
        QTest::newRow("0: half-way at the start")
            << qint64(0)
            << QStringList{"0: name, form tips (heard name)", "1: half-way (heard half-way)"};
        QTest::newRow("1: half-way in the last second")
            << qint64(1)
            << QStringList{"0: name, form tips (heard name)", "1001: half-way (heard half-way)"};
        QTest::newRow("2: no count-down below 3")
            << qint64(2)
            << QStringList{"0: name, form tips (heard name)", "1001: half-way (heard half-way)"};
        QTest::newRow("6: both in one second, the count-down heard")
            << qint64(6)
            << QStringList{"0: name, form tips (heard name)",
                           "3001: half-way, count-down (heard count-down)"};
        QTest::newRow("7: both in one second, the count-down heard")
            << qint64(7)
            << QStringList{"0: name, form tips (heard name)",
                           "4001: half-way, count-down (heard count-down)"};
        QTest::newRow("60") << qint64(60)
                            << QStringList{"0: name, form tips (heard name)",
                                           "30001: half-way (heard half-way)",
                                           "57001: count-down (heard count-down)"};
    }
    void exerciseCuesBySecond() {
        QFETCH(qint64, duration);
        QFETCH(QStringList, cues);
        SessionFixture f;
        ExerciseScreen screen(f, duration);
        QSignalSpy finished(screen.playback.get(), &ExercisePlayback::finished);
        const qint64 end = (duration + 1) * 1000;
        QCOMPARE(screen.playback->timer().presetMs(), end);

        screen.playback->start();
        screen.video->markInitialised(4000);
        QStringList seen;
        QList<int> shown;
        // Every millisecond at which a whole second may change, and the ones just before.
        for (qint64 t = 0; t <= end; t = (t % 1000 == 0) ? t + 1 : t + 999) {
            screen.at(t);
            if (const QString cue = screen.newCues(); !cue.isEmpty())
                seen << QStringLiteral("%1: %2").arg(t).arg(cue);
            if (shown.isEmpty() || shown.constLast() != screen.playback->remainingSeconds())
                shown << screen.playback->remainingSeconds();
            QCOMPARE(finished.size(), t == end ? 1 : 0);
        }
        QCOMPARE(seen, cues);
        QList<int> expectedShown;
        for (int s = int(duration) + 1; s >= 0; --s)
            expectedShown << s;
        QCOMPARE(shown, expectedShown);
        QVERIFY(!screen.playback->isRunning());
    }

    // The count-down runs from the screen's start; the cues wait for the clip.
    void countDownStartsBeforeTheClipIsReady() {
        SessionFixture f;
        ExerciseScreen screen(f, 4);
        screen.playback->start();
        QVERIFY(screen.playback->isRunning());
        screen.at(3001); // half-way (2) has passed and the count-down cue (3) with it
        QCOMPARE(screen.playback->remainingSeconds(), 1);
        QCOMPARE(screen.newCues(), QString());

        screen.video->markInitialised(4000);
        QCOMPARE(screen.newCues(), QStringLiteral("name, form tips (heard name)"));
        QCOMPARE(screen.playback->remainingSeconds(), 1); // it went on, not from the start
        QVERIFY(screen.video->isPlaying());
    }

    void brokenClipPlaysTheCountDownInSilence() {
        SessionFixture f;
        ExerciseScreen screen(f, 6);
        QSignalSpy finished(screen.playback.get(), &ExercisePlayback::finished);
        screen.playback->start();
        screen.video->markFailed("no such clip");
        screen.at(7000);
        QCOMPARE(finished.size(), 1);
        QVERIFY(screen.audio->items().isEmpty());
    }

    // With every switch off the exercise is silent; the welcome and complete sounds are not
    // switches' business.
    void allSwitchesOffLeaveOnlyWelcomeAndComplete() {
        SessionFixture f;
        switches(f).setAudioName();
        switches(f).setTimingCues();
        switches(f).setFormTips();

        const auto phase = makePhasePlayback(f.container, WorkoutSessionState::countdownSeconds);
        phase->start();
        QCOMPARE(f.playlists.constLast()->sounding(), welcomeSound);

        ExerciseScreen screen(f, 6);
        screen.playback->start();
        screen.video->markInitialised(4000);
        screen.at(7000);
        screen.playback->restartExercise();
        screen.playback->audioSettingsOpened();
        screen.playback->audioSettingsClosed();
        screen.at(14000);
        QVERIFY(screen.audio->items().isEmpty());

        const auto complete = makeCompletePlayback(f.container);
        complete->start();
        QCOMPARE(f.playlists.constLast()->sounding(), completeSound);
    }

    // The dialog pauses the exercise; confirming queues the name and tips afresh under the
    // switches as they are then, and the count-down goes on where it stopped.
    void formTipsOffAndConfirmRequeuesOnlyTheName() {
        SessionFixture f;
        ExerciseScreen screen(f, 60);
        screen.playback->start();
        screen.video->markInitialised(4000);
        screen.at(30001);
        QCOMPARE(screen.newCues(), QStringLiteral("name, form tips, half-way (heard half-way)"));

        screen.playback->audioSettingsOpened();
        QVERIFY(!screen.playback->isRunning());
        QVERIFY(!screen.audio->isPlaying());
        switches(f).setFormTips();
        screen.at(40000); // the dialog stays open a while
        screen.playback->audioSettingsClosed();
        QCOMPARE(screen.audio->items(), QList<QUrl>{nameUrl});
        QCOMPARE(screen.audio->sounding(), nameUrl);
        QCOMPARE(screen.playback->remainingSeconds(), 30);
        QVERIFY(screen.playback->isRunning());

        // Timing cues queued later follow the switches of that moment too.
        switches(f).setTimingCues();
        screen.at(57001);
        QCOMPARE(screen.audio->items(), QList<QUrl>{nameUrl});
    }

    // A restart runs the full count-down again and queues the name and tips afresh, without
    // the timing cues heard so far.
    void restartQueuesTheNameAndTipsAfresh() {
        SessionFixture f;
        ExerciseScreen screen(f, 10);
        screen.playback->start();
        screen.video->markInitialised(4000);
        screen.at(8001);
        QCOMPARE(screen.audio->items(),
                 (QList<QUrl>{nameUrl, tipsUrl, ExercisePlayback::halfwaySound,
                              ExercisePlayback::countdownSound}));
        screen.playback->restartExercise();
        QCOMPARE(screen.audio->items(), (QList<QUrl>{nameUrl, tipsUrl}));
        QCOMPARE(screen.audio->sounding(), nameUrl);
        QCOMPARE(screen.playback->remainingSeconds(), 11);
        QVERIFY(screen.playback->isRunning());
    }

    void phaseScreenWelcomesAndCountsDownSixSeconds() {
        SessionFixture f;
        const auto phase = makePhasePlayback(f.container, WorkoutSessionState::countdownSeconds);
        FakeAudioPlaylistPlayer* audio = f.playlists.constLast();
        QSignalSpy finished(phase.get(), &SessionScreenPlayback::finished);
        QCOMPARE(phase->remainingSeconds(), 6);
        QVERIFY(audio->items().isEmpty());

        phase->start();
        QCOMPARE(audio->items(), QList<QUrl>{welcomeSound});
        QCOMPARE(audio->sounding(), welcomeSound);
        f.clock->advance(1);
        QCOMPARE(phase->remainingSeconds(), 5);
        phase->appPaused();
        QVERIFY(!audio->isPlaying());
        QVERIFY(phase->isRunning()); // the count-down is left as it is
        f.clock->advance(5998);
        QCOMPARE(finished.size(), 0);
        f.clock->advance(1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(phase->remainingSeconds(), 0);
    }

    // During the count-down before an exercise its clip is fetched, once, whatever the
    // repetitions; the coming-up screen itself is silent.
    void comingUpFetchesTheNextClipOnce() {
        SessionFixture f;
        f.backend.setReply("GET", "/media/e5.mp4",
                           {.body = QByteArray(64 * 1024, 'v'), .contentType = "video/mp4"});
        const QString clip = f.backend.baseUrl() + "/media/e5.mp4";
        const WorkoutExercise exercise = exerciseOf(30, clip);

        const auto first = makeComingUpPlayback(f.container, 5, exercise);
        QVERIFY(f.playlists.isEmpty());
        QSignalSpy finished(first.get(), &SessionScreenPlayback::finished);
        first->start();
        QVERIFY(QTest::qWaitFor([&] { return f.cache->lookup(clip).has_value(); }));
        f.clock->advance(6000);
        QCOMPARE(finished.size(), 1);

        const auto again = makeComingUpPlayback(f.container, 5, exercise);
        again->start();
        QTest::qWait(50);
        QCOMPARE(f.requestsTo("/media/e5.mp4").size(), 1);
        QVERIFY(!f.requestsTo("/media/e5.mp4")[0].hasHeader("Authorization"));
    }

    void completionPlaysItsSoundAndWaits() {
        SessionFixture f;
        const auto complete = makeCompletePlayback(f.container);
        FakeAudioPlaylistPlayer* audio = f.playlists.constLast();
        QSignalSpy finished(complete.get(), &SessionScreenPlayback::finished);
        complete->start();
        QCOMPARE(audio->items(), QList<QUrl>{completeSound});
        QCOMPARE(audio->sounding(), completeSound);
        f.clock->advance(60000);
        QCOMPARE(finished.size(), 0);
        QVERIFY(!complete->isRunning());
    }

    void screensStopTheirSoundWhenTheyGo() {
        SessionFixture f;
        auto phase = makePhasePlayback(f.container, 5);
        FakeAudioPlaylistPlayer* audio = f.playlists.constLast();
        phase->start();
        QVERIFY(audio->isPlaying());
        QSignalSpy gone(audio, &QObject::destroyed);
        phase.reset();
        QCOMPARE(gone.size(), 1);
    }

    // The switches live for the run, apart from the prescription screen's.
    void switchesOutliveTheSessionAndStandAlone() {
        SessionFixture f;
        f.load(blocksJson({namedBlockJson("A", {1}, 1)}));
        f.openSession();
        QCOMPARE(f.container.read(audioSettingsControllerProvider), AudioSettings{});
        switches(f).setAudioName();
        switches(f).setTimingCues();
        switches(f).setTimingCues();
        f.closeSession();
        f.openSession();
        QCOMPARE(f.container.read(audioSettingsControllerProvider),
                 (AudioSettings{.audioName = false, .timingCues = true, .formTips = true}));
        QCOMPARE(f.container.read(prescriptionAudioSettingsControllerProvider), AudioSettings{});
        f.container.notifier(prescriptionAudioSettingsControllerProvider).setFormTips();
        QCOMPARE(f.container.read(audioSettingsControllerProvider).formTips, true);
    }
};

QTEST_GUILESS_MAIN(TestWorkoutSessionPlayback)
#include "tst_workout_session_playback.moc"
