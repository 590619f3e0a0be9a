// The prescription screen's playback on the container: the switches of the prescription
// controller, kept for the whole run, and the exercises viewed that the host is told.

#include "fake_audio_playlist_player.h"
#include "fake_video_player.h"
#include "sample_json.h"

#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "features/prescriptions/prescription_playback.h"
#include "host/usage_data_manager.h"
#include "media/playback_providers.h"
#include "state/clock_provider.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

// Runs prescription playbacks on fakes and virtual time. init() gives each test a fresh Container
// and overrides its clock, keep-awake and playlist factory before any playback is made. open()
// then takes an exercise from sample JSON through makePrescriptionPlayback, start() and a clip
// marked ready, and the test moves m_clock and looks at what was queued on the fake playlist. The
// audio switches and the count of exercises viewed live in the container, not in a Screen, so they
// carry over from one Screen to the next within a test.
class TestPrescriptionPlayback : public QObject {
    Q_OBJECT

    std::unique_ptr<Container> m_container;
    std::shared_ptr<VirtualClock> m_clock;
    // Entries stay here after their playback is gone, so only the playlist of a live Screen may be
    // dereferenced.
    QList<FakeAudioPlaylistPlayer*> m_playlists; // every playlist made, owned by its playback

    // What a test needs of one open exercise. audio is borrowed from playback, so it is valid only
    // while this Screen keeps the playback.
    struct Screen {
        std::shared_ptr<FakeVideoPlayer> video;
        std::unique_ptr<ExercisePlayback> playback;
        FakeAudioPlaylistPlayer* audio;
    };

    // Opens the exercise's screen and lets its clip become ready.
    Screen open(qint64 exerciseId, qint64 durationSeconds = 10) {
        const PrescribedExercise exercise = PrescribedExercise::fromJson(
            prescribedExerciseJson(exerciseId, {{"recommended_duration", durationSeconds}}));
        auto video = std::make_shared<FakeVideoPlayer>(QUrl(exercise.exerciseVideo));
        auto playback = makePrescriptionPlayback(*m_container, exercise, video);
        playback->start();
        video->markInitialised(3000);
        // The factory appends on each call, so the last entry belongs to the playback just made.
        // This needs the playlist to have been asked for by now, as constLast() must not be called
        // on an empty list.
        return {video, std::move(playback), m_playlists.constLast()};
    }

    AudioSettings switches() {
        return m_container->read(prescriptionAudioSettingsControllerProvider);
    }
    PrescriptionAudioSettingsController& controller() {
        return m_container->notifier(prescriptionAudioSettingsControllerProvider);
    }

private slots:
    void init() {
        m_container = std::make_unique<Container>();
        m_clock = std::make_shared<VirtualClock>();
        m_playlists.clear();
        m_container->provide(clockProvider, std::shared_ptr<Clock>(m_clock));
        m_container->provide(keepAwakeProvider,
                             std::shared_ptr<KeepAwake>(std::make_shared<NoKeepAwake>()));
        m_container->provide(audioPlaylistPlayerFactoryProvider, AudioPlaylistPlayerFactory([this] {
                                 auto playlist = std::make_unique<FakeAudioPlaylistPlayer>();
                                 // The raw pointer is taken before the move below, which leaves
                                 // playlist null.
                                 m_playlists << playlist.get();
                                 return std::unique_ptr<AudioPlaylistPlayer>(std::move(playlist));
                             }));
    }

    // The Screens are locals of the tests, so their playbacks are already destroyed when the
    // container goes.
    void cleanup() { m_container.reset(); }

    void switchesStartOnAndFlipOneAtATime() {
        QCOMPARE(switches(), AudioSettings{});
        controller().setAudioName();
        QCOMPARE(switches(), (AudioSettings{false, true, true}));
        controller().setTimingCues();
        controller().setFormTips();
        QCOMPARE(switches(), (AudioSettings{false, false, false}));
        // The setters take no value and flip the switch, so a second call turns the form tips on
        // again.
        controller().setFormTips();
        QCOMPARE(switches(), (AudioSettings{false, false, true}));
    }

    // The dialog changes the switches of the controller; closing it queues under them at once.
    void theDialogRequeuesUnderTheNewSwitches() {
        Screen screen = open(1, 60);
        // 20 s of the 60 s pass before the dialog opens, which leaves the 40000 ms checked at the
        // end: closing requeues the cues but does not restart the exercise.
        m_clock->advance(20000);
        screen.playback->audioSettingsOpened();
        controller().setAudioName();
        screen.audio->clearCalls();
        screen.playback->audioSettingsClosed();
        QCOMPARE(screen.audio->items(), QList<QUrl>{QUrl("https://media.test/e1-tips.mp3")});
        QCOMPARE(screen.playback->timer().remainingMs(), 40000);
    }

    void switchesSurviveLeavingAndReopening() {
        {
            // The inner scope destroys this Screen and its playback before the second one opens.
            Screen first = open(1);
            controller().setFormTips();
            controller().setTimingCues();
        }
        // Nothing watches the controller between the screens; it is kept all the same.
        QVERIFY(m_container->exists(prescriptionAudioSettingsControllerProvider));
        Screen second = open(2);
        // 11 s is past the 10 s default duration, and still only the name has been queued: tips
        // and timing cues stayed off for the new exercise.
        m_clock->advance(11000);
        QCOMPARE(second.audio->items(), QList<QUrl>{QUrl("https://media.test/e2-name.mp3")});
    }

    void everyExerciseThatPlaysIsCountedOnce() {
        QCOMPARE(m_container->read(usageDataManagerProvider).exercisesViewed, 0);
        Screen first = open(1);
        // Neither a restart nor a pause and resume adds to the count.
        first.playback->restartExercise();
        first.playback->togglePlayback();
        first.playback->togglePlayback();
        QCOMPARE(m_container->read(usageDataManagerProvider).exercisesViewed, 1);
        Screen second = open(2);
        QCOMPARE(m_container->read(usageDataManagerProvider).exercisesViewed, 2);

        // A clip that never loads is not an exercise viewed.
        const PrescribedExercise exercise = PrescribedExercise::fromJson(prescribedExerciseJson(3));
        // Built by hand because open() would mark the clip ready. start() runs here too, so
        // starting alone does not count an exercise.
        auto video = std::make_shared<FakeVideoPlayer>(QUrl(exercise.exerciseVideo));
        auto playback = makePrescriptionPlayback(*m_container, exercise, video);
        playback->start();
        video->markFailed("broken");
        QCOMPARE(m_container->read(usageDataManagerProvider).exercisesViewed, 2);
    }
};

QTEST_GUILESS_MAIN(TestPrescriptionPlayback)
#include "tst_prescription_playback.moc"
