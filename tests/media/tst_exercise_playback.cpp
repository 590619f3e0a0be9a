// The exercise playback on virtual time with fake players: when the cues are queued and heard,
// and what each control does to the count-down, the clip and the audio.

#include "fake_audio_playlist_player.h"
#include "fake_video_player.h"

#include "foundation/clock.h"
#include "media/exercise_playback.h"
#include "media/keep_awake.h"

#include <QSignalSpy>
#include <QTest>

using namespace mh;

namespace {

const QUrl nameUrl(QStringLiteral("https://media.test/name.mp3"));
const QUrl tipsUrl(QStringLiteral("https://media.test/tips.mp3"));
const QUrl halfway = ExercisePlayback::halfwaySound;
const QUrl countdown = ExercisePlayback::countdownSound;

// Turns the two hooks of the keep-awake base class into counters, so a test can tell how often
// playback asked for the screen to stay on and how often it let go.
class CountingKeepAwake final : public KeepAwake {
public:
    int inhibits = 0;
    int uninhibits = 0;

protected:
    void inhibit() override { ++inhibits; }
    void uninhibit() override { ++uninhibits; }
};

// One exercise on screen with fakes for the players and the clock.
struct Rig {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<FakeVideoPlayer> video =
        std::make_shared<FakeVideoPlayer>(QUrl("file:///e.mp4"));
    std::shared_ptr<CountingKeepAwake> keepAwake = std::make_shared<CountingKeepAwake>();
    // Points into the playlist player that playback owns, so it is valid only while playback
    // lives. After playback.reset() a test may still use the clock, the video and the keep-awake,
    // but not this.
    FakeAudioPlaylistPlayer* audio = nullptr;
    AudioSettings settings;
    // Declared last so that it is destroyed first. Its settings callback reads the settings member
    // through this, which also means that a rig has to stay where it was built.
    std::unique_ptr<ExercisePlayback> playback;

    explicit Rig(qint64 durationSeconds, AudioSettings initial = {})
        : settings(initial) {
        auto playlist = std::make_unique<FakeAudioPlaylistPlayer>();
        // The plain pointer has to be taken here, because the unique_ptr is empty once it has been
        // moved into PlaybackParts.
        audio = playlist.get();
        playback = std::make_unique<ExercisePlayback>(
            PlaybackExercise{durationSeconds, nameUrl, tipsUrl},
            PlaybackParts{clock, video, std::move(playlist), [this] { return settings; },
                          keepAwake});
    }

    // Shows the screen and lets the clip become ready.
    void startPlaying() {
        // The order matters: start() is what asks the player to initialise, and the count-down and
        // the audio begin when the player then reports that it is ready.
        playback->start();
        video->markInitialised(4000);
    }

    // The video player's calls since the mark.
    QStringList videoCallsSince(qsizetype mark) const { return video->calls().mid(mark); }

    // Moves to t ms after the start.
    void at(qint64 t) { clock->advance(t - clock->now()); }
};

} // namespace

// Lets AudioSettings be a column in the test data tables. The macro has to stand outside every
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(mh::AudioSettings)

class TestExercisePlayback : public QObject {
    Q_OBJECT

private slots:
    void playsOnceTheClipIsReady() {
        Rig rig(60);
        QSignalSpy started(rig.playback.get(), &ExercisePlayback::started);
        rig.playback->start();
        // Starting only prepares the clip. Sound and count-down wait for it, so that a slow load
        // does not eat into the exercise time.
        QCOMPARE(rig.video->calls(), (QStringList{"looping on", "initialise"}));
        QVERIFY(rig.audio->calls().isEmpty());
        QVERIFY(!rig.playback->isRunning());

        rig.video->markInitialised(4000);

        QCOMPARE(rig.video->calls().constLast(), "play");
        // The name first, the form tips second.
        QCOMPARE(rig.audio->calls(), (QStringList{"clear", "append " + nameUrl.toString(),
                                                  "append " + tipsUrl.toString(), "play"}));
        QCOMPARE(rig.audio->sounding(), nameUrl);
        QVERIFY(rig.playback->isRunning());
        QCOMPARE(rig.playback->remainingSeconds(), 60);
        QCOMPARE(started.size(), 1);
        QCOMPARE(rig.keepAwake->inhibits, 1);
    }

    void aClipThatCannotLoadStartsNothing() {
        Rig rig(60);
        QSignalSpy started(rig.playback.get(), &ExercisePlayback::started);
        rig.playback->start();
        rig.video->markFailed("broken");
        // Ten seconds past the full 60 s, so a count-down that had started in spite of the failure
        // would have shown itself by now.
        rig.at(70000);
        QVERIFY(rig.audio->calls().isEmpty());
        QVERIFY(!rig.playback->isRunning());
        QCOMPARE(started.size(), 0);
        QCOMPARE(rig.keepAwake->inhibits, 0);
    }

    void timingCues_data() {
        QTest::addColumn<qint64>("duration");
        // The display rounds down to whole seconds, so a number appears 1 ms after the one above
        // it ends. In a 60 s exercise 29001 ms leaves 30999 ms, shown as 30; at 29000 ms it still
        // reads 31.
        QTest::addColumn<qint64>("halfwayAt"); // ms after the start when the display shows it
        QTest::addColumn<qint64>("countdownAt");
        QTest::newRow("60 s: 30 and 3") << qint64(60) << qint64(29001) << qint64(56001);
        // Half of an odd duration is rounded down: 61 / 2 gives 30, which is reached with 30999 ms
        // left, at 30001 ms.
        QTest::newRow("61 s: 30 and 3") << qint64(61) << qint64(30001) << qint64(57001);
        // At 6 s and 7 s the half is 3 as well, so both cues fall due in the same instant and
        // their order in the queue is what counts.
        QTest::newRow("6 s: both at 3") << qint64(6) << qint64(2001) << qint64(2001);
        QTest::newRow("7 s: both at 3") << qint64(7) << qint64(3001) << qint64(3001);
        QTest::newRow("10 s: 5 and 3") << qint64(10) << qint64(4001) << qint64(6001);
    }

    void timingCues() {
        QFETCH(qint64, duration);
        QFETCH(qint64, halfwayAt);
        QFETCH(qint64, countdownAt);
        Rig rig(duration);
        rig.startPlaying();

        // One millisecond early the queue still holds just the name and the tips, which pins each
        // cue to its exact moment.
        rig.at(halfwayAt - 1);
        QCOMPARE(rig.audio->count(), 2);
        rig.at(halfwayAt);
        QCOMPARE(rig.audio->items().at(2), halfway);
        // When the cues coincide, the count-down has been queued and selected within the same
        // clock step, so the player already stands at index 3 and the halfway sound at index 2 has
        // been passed over.
        QCOMPARE(rig.audio->currentIndex(), halfwayAt == countdownAt ? 3 : 2);
        if (halfwayAt != countdownAt) {
            QCOMPARE(rig.audio->sounding(), halfway);
            rig.at(countdownAt - 1);
            QCOMPARE(rig.audio->count(), 3);
            rig.at(countdownAt);
        }
        // The count-down comes last and is the one heard.
        QCOMPARE(rig.audio->items(), (QList<QUrl>{nameUrl, tipsUrl, halfway, countdown}));
        QCOMPARE(rig.audio->sounding(), countdown);
        // The first four calls are the clear, the two appends and the play from the start. After
        // them each cue appends its sound, seeks to it and plays, cutting off whatever was
        // sounding.
        QCOMPARE(rig.audio->calls().mid(4),
                 (QStringList{"append " + halfway.toString(), "seek 2", "play",
                              "append " + countdown.toString(), "seek 3", "play"}));
        QCOMPARE(rig.playback->remainingSeconds(), 3);
    }

    void switchesDecideWhatIsQueued_data() {
        QTest::addColumn<AudioSettings>("settings");
        QTest::addColumn<QList<QUrl>>("items"); // after the end of a 10 s exercise
        QTest::newRow("all on") << AudioSettings{}
                                << QList<QUrl>{nameUrl, tipsUrl, halfway, countdown};
        QTest::newRow("all off") << AudioSettings{false, false, false} << QList<QUrl>{};
        QTest::newRow("no name") << AudioSettings{.audioName = false}
                                 << QList<QUrl>{tipsUrl, halfway, countdown};
        QTest::newRow("no tips") << AudioSettings{.formTips = false}
                                 << QList<QUrl>{nameUrl, halfway, countdown};
        QTest::newRow("no timing cues")
            << AudioSettings{.timingCues = false} << QList<QUrl>{nameUrl, tipsUrl};
    }

    void switchesDecideWhatIsQueued() {
        QFETCH(AudioSettings, settings);
        QFETCH(QList<QUrl>, items);
        Rig rig(10, settings);
        rig.startPlaying();
        // One second past the end of the 10 s exercise, so both cues, due at 4001 ms and 6001 ms,
        // have had their turn.
        rig.at(11000);
        QCOMPARE(rig.audio->items(), items);
        // Without the cues the player is still asked to play; with nothing queued, nothing
        // sounds.
        QCOMPARE(rig.audio->calls().count("play"), 3);
        if (items.isEmpty())
            QCOMPARE(rig.audio->sounding(), std::nullopt);
    }

    // The switches are read when a sound is queued, not when the screen opened.
    void switchesAreReadAtEachCue() {
        Rig rig(10);
        rig.startPlaying();
        rig.settings.timingCues = false;
        // In a 10 s exercise the halfway cue is due at 4001 ms and the count-down at 6001 ms.
        // Stopping at 6000 ms lets the first pass with the switch off and leaves the second still
        // to come.
        rig.at(6000);
        QCOMPARE(rig.audio->count(), 2);
        rig.settings.timingCues = true;
        rig.at(8000);
        QCOMPARE(rig.audio->items().constLast(), countdown);
    }

    void endOfTheCountDown() {
        Rig rig(5);
        QSignalSpy finished(rig.playback.get(), &ExercisePlayback::finished);
        rig.startPlaying();
        rig.at(4999);
        QCOMPARE(finished.size(), 0);
        rig.at(5000);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!rig.playback->isRunning());
        // The clip and the audio play on; the screen decides what follows.
        QVERIFY(rig.video->isPlaying());
        QVERIFY(rig.audio->isPlaying());
        // Well past the end, to show that finished is emitted once and the screen is released
        // once.
        rig.at(20000);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(rig.keepAwake->uninhibits, 1);
    }

    void nextStopsAndEndsTheExercise() {
        Rig rig(60);
        QSignalSpy finished(rig.playback.get(), &ExercisePlayback::finished);
        rig.startPlaying();
        rig.at(10000);
        // Unlike a count-down that runs out, skipping also stops the clip and the audio, and it
        // emits finished before the call returns.
        rig.playback->skipToNext();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!rig.playback->isRunning());
        QVERIFY(!rig.video->isPlaying());
        QVERIFY(!rig.audio->isPlaying());
        // The count-down would have run out at 60 s. Going past that shows that the skipped
        // exercise does not finish a second time.
        rig.at(120000);
        QCOMPARE(finished.size(), 1);
    }

    void restartGoesBackToTheFullCountDown() {
        Rig rig(60);
        rig.startPlaying();
        // The halfway cue came at 29001 ms, so the player now stands on the third sound and the
        // restart has something to rewind.
        rig.at(31000);
        const qsizetype mark = rig.video->calls().size();
        rig.audio->clearCalls();

        rig.playback->restartExercise();

        QCOMPARE(rig.videoCallsSince(mark), (QStringList{"seek 0", "play"}));
        // The restart goes back to the first sound of the existing queue. There is no clear or
        // append, so the sounds queued so far stay.
        QCOMPARE(rig.audio->calls(), (QStringList{"stop", "seek 0", "play"}));
        QCOMPARE(rig.playback->remainingSeconds(), 60);
        QVERIFY(rig.playback->isRunning());
        QCOMPARE(rig.audio->sounding(), nameUrl);
        // A single millisecond into the new count-down 59999 ms are left, which rounds down to 59.
        rig.at(31000 + 1);
        QCOMPARE(rig.playback->remainingSeconds(), 59);
    }

    void playPauseStopsAndResumesEverything() {
        Rig rig(60);
        rig.startPlaying();
        rig.at(10000);
        rig.playback->togglePlayback();
        QVERIFY(!rig.playback->isRunning());
        QVERIFY(!rig.video->isPlaying());
        QCOMPARE(rig.audio->calls().constLast(), "stop");
        QCOMPARE(rig.keepAwake->uninhibits, 1);
        rig.at(50000);
        // Forty seconds went by on the clock during the pause, yet the 50000 ms that were left at
        // 10 s are still there.
        QCOMPARE(rig.playback->timer().remainingMs(), 50000);
        rig.playback->togglePlayback();
        QVERIFY(rig.playback->isRunning());
        QVERIFY(rig.video->isPlaying());
        QCOMPARE(rig.audio->calls().constLast(), "play");
        QCOMPARE(rig.keepAwake->inhibits, 2);
    }

    // The instructions button runs or holds only the count-down.
    void instructionsToggleOnlyTheCountDown() {
        Rig rig(60);
        rig.startPlaying();
        const qsizetype mark = rig.video->calls().size();
        rig.audio->clearCalls();
        rig.playback->toggleInstructions();
        QVERIFY(rig.playback->showInstructions());
        QVERIFY(!rig.playback->isRunning());
        rig.playback->toggleInstructions();
        QVERIFY(!rig.playback->showInstructions());
        QVERIFY(rig.playback->isRunning());
        // No call reached either player in the two toggles, so the clip and the sound carry on
        // behind the instructions while the count-down stands.
        QVERIFY(rig.videoCallsSince(mark).isEmpty());
        QVERIFY(rig.audio->calls().isEmpty());
    }

    void audioSettingsRequeueAndKeepTheCountDown() {
        Rig rig(60);
        rig.startPlaying();
        rig.at(20000);
        rig.playback->audioSettingsOpened();
        QVERIFY(!rig.playback->isRunning());
        QVERIFY(!rig.video->isPlaying());
        QCOMPARE(rig.audio->calls().constLast(), "stop");
        rig.settings.audioName = false;
        rig.at(45000); // the dialog stays open a while
        rig.audio->clearCalls();

        rig.playback->audioSettingsClosed();

        // Closing the dialog builds the queue anew from the current switches, so the name, now
        // off, is gone and the tips come first.
        QCOMPARE(rig.audio->calls(),
                 (QStringList{"clear", "append " + tipsUrl.toString(), "play"}));
        QCOMPARE(rig.audio->sounding(), tipsUrl);
        QCOMPARE(rig.playback->timer().remainingMs(), 40000);
        QVERIFY(rig.playback->isRunning());
        QVERIFY(rig.video->isPlaying());
        // The dialog opened with 40000 ms left. The halfway cue is due at 30999 ms, which is 9001
        // ms after closing, so 10001 ms is enough to see it queued.
        rig.at(45000 + 10001);
        QCOMPARE(rig.audio->items().constLast(), halfway);
    }

    // With the instructions shown the count-down stands already; the dialog leaves it so.
    void audioSettingsOverTheInstructionsTouchNothing() {
        Rig rig(60);
        rig.startPlaying();
        rig.playback->toggleInstructions();
        rig.audio->clearCalls();
        const qsizetype mark = rig.video->calls().size();
        // Closing must not start the count-down here, since it was the instructions and not the
        // dialog that stopped it.
        rig.playback->audioSettingsOpened();
        rig.playback->audioSettingsClosed();
        QVERIFY(rig.audio->calls().isEmpty());
        QVERIFY(rig.videoCallsSince(mark).isEmpty());
        QVERIFY(!rig.playback->isRunning());
    }

    void backgroundStopsOnlyTheAudio() {
        Rig rig(60);
        rig.startPlaying();
        rig.playback->appPaused();
        QCOMPARE(rig.audio->calls().constLast(), "stop");
        // Only the sound is cut when the app goes to the background; the count-down and the clip
        // go on, so the exercise can still end by itself.
        QVERIFY(rig.playback->isRunning());
        QVERIFY(rig.video->isPlaying());
    }

    void leavingReleasesTheScreenAndStopsThePlayers() {
        Rig rig(60);
        rig.startPlaying();
        // Destroying playback has to cancel its clock callbacks as well. One left pending would
        // later call into a dead object, which is why pendingCount must be 0.
        rig.playback.reset();
        QCOMPARE(rig.keepAwake->uninhibits, 1);
        QVERIFY(!rig.video->isPlaying());
        QCOMPARE(rig.clock->pendingCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestExercisePlayback)
#include "tst_exercise_playback.moc"
