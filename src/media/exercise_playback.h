#pragma once

#include "media/audio_playlist_player.h"
#include "media/audio_settings.h"
#include "media/countdown_timer.h"
#include "media/video_player.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace mh {

class Clock;
class KeepAwake;

// What the playback needs of an exercise.
struct PlaybackExercise {
    qint64 durationSeconds = 0;
    QUrl audioName; // the spoken name; empty when there is none
    QUrl formTips;  // the spoken form tips; empty when there is none
    // Where guided sessions differ: the count-down runs this many seconds past the duration,
    // starts with the screen rather than once the clip is ready, and a restart queues the name
    // and tips afresh under the switches.
    qint64 extraSeconds = 0;
    bool countsBeforeClip = false;
    bool requeueOnRestart = false;
};

// The parts an exercise screen plays with. The video player is built by the screen (on the
// cached file or the URL); the playback owns the playlist.
struct PlaybackParts {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<VideoPlayer> video;
    std::unique_ptr<AudioPlaylistPlayer> audio;
    // The switches as they are now; read each time a sound is queued.
    std::function<AudioSettings()> audioSettings;
    std::shared_ptr<KeepAwake> keepAwake; // may be null
};

// One exercise played: its looping clip, a count-down of its duration and the spoken cues (the
// name and form tips first, a half-way sound and a final count-down sound on the way). Screens
// only call it and show what it reports.
class ExercisePlayback : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)
    Q_PROPERTY(bool videoInitialised READ videoInitialised NOTIFY changed)
    Q_PROPERTY(bool showInstructions READ showInstructions NOTIFY changed)
public:
    static inline const QUrl halfwaySound{QStringLiteral("qrc:/assets/audio/audio-half-way.mp3")};
    static inline const QUrl countdownSound{
        QStringLiteral("qrc:/assets/audio/audio-countdown.mp3")};

    ExercisePlayback(PlaybackExercise exercise, PlaybackParts parts, QObject* parent = nullptr);
    ~ExercisePlayback() override;

    // When the screen is first shown: loops the clip, initialises it and, once it is ready,
    // queues the audio and plays. A clip that cannot be loaded leaves everything waiting.
    Q_INVOKABLE void start();

    Q_INVOKABLE void playTimerVideo(bool restart = false);
    Q_INVOKABLE void stopTimerVideo();
    Q_INVOKABLE void restartExercise();
    // The next button: stops, and the exercise is over as if its count-down had ended.
    Q_INVOKABLE void skipToNext();
    // The play or pause button.
    Q_INVOKABLE void togglePlayback();
    // The instructions button: starts or stops only the count-down, and switches the view.
    Q_INVOKABLE void toggleInstructions();
    // The audio settings dialog: opening pauses the exercise, closing queues the name and tips
    // again under the new switches and plays on; the count-down goes on where it stopped.
    Q_INVOKABLE void audioSettingsOpened();
    Q_INVOKABLE void audioSettingsClosed();
    // The app went to the background.
    Q_INVOKABLE void appPaused();

    void initAudio();
    void setInitialPlaylist();

    bool isRunning() const { return m_timer.isRunning(); }
    int remainingSeconds() const { return m_timer.remainingSeconds(); }
    bool videoInitialised() const { return m_video->initialised(); }
    bool showInstructions() const { return m_showInstructions; }
    const CountdownTimer& timer() const { return m_timer; }

signals:
    void changed();
    // The clip was ready and the exercise began to play: once per playback.
    void started();
    // The exercise is over: its count-down reached 0 (the clip and the audio play on), or the
    // user skipped ahead. The screen moves on.
    void finished();

private:
    QCoro::Task<> initialiseAndPlay();
    void secondsReported(int seconds);
    // Queues sound, when the timing cues are on, and moves the playlist to it.
    void addTimingSound(const QUrl& sound);
    void holdScreen(bool awake);

    PlaybackExercise m_exercise;
    PlaybackParts m_parts;
    std::shared_ptr<VideoPlayer> m_video;
    AudioPlaylistPlayer& m_audio;
    CountdownTimer m_timer;
    bool m_showInstructions = false;
    bool m_started = false;
    bool m_holdingScreen = false;
    bool m_audioReady = false; // cues wait for the clip: a broken clip stays silent
};

} // namespace mh
