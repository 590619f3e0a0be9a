/*
 * Runs a looping clip, a count-down and an audio playlist as one exercise. start() launches a
 * coroutine that waits for the clip, then queues the spoken items and sets all three going. From
 * then on the timer's signals lead: a reported second may add a cue, a change of running takes or
 * gives back the screen hold, and the end is passed on as finished.
 */
#include "media/exercise_playback.h"

#include "media/keep_awake.h"

#include <QPointer>

namespace mh {

// parts.audio must not be null, as it is dereferenced here. The timer takes milliseconds: 30
// seconds plus 5 extra give 35000.
ExercisePlayback::ExercisePlayback(PlaybackExercise exercise, PlaybackParts parts, QObject* parent)
    : QObject(parent)
    , m_exercise(std::move(exercise))
    , m_parts(std::move(parts))
    , m_video(m_parts.video)
    , m_audio(*m_parts.audio)
    , m_timer(m_parts.clock, (m_exercise.durationSeconds + m_exercise.extraSeconds) * 1000) {
    connect(&m_timer, &CountdownTimer::remainingSecondsChanged, this,
            &ExercisePlayback::secondsReported);
    connect(&m_timer, &CountdownTimer::runningChanged, this, [this](bool running) {
        holdScreen(running);
        emit changed();
    });
    connect(&m_timer, &CountdownTimer::finished, this, &ExercisePlayback::finished);
    connect(m_video.get(), &VideoPlayer::changed, this, &ExercisePlayback::changed);
}

ExercisePlayback::~ExercisePlayback() {
    // With the timer's signals cut off, nothing else would give the hold back, so the next line
    // does it directly.
    m_timer.disconnect(this);
    holdScreen(false);
    m_audio.stop();
    m_video->pause();
}

void ExercisePlayback::start() {
    m_video->setLooping(true);
    initialiseAndPlay();
    if (m_exercise.countsBeforeClip)
        playTimerVideo();
}

QCoro::Task<> ExercisePlayback::initialiseAndPlay() {
    // The local pointer keeps the player alive across the wait even if this object is destroyed
    // meanwhile; self then tells whether members may still be touched.
    const std::shared_ptr<VideoPlayer> video = m_video;
    QPointer<ExercisePlayback> self(this);
    try {
        co_await video->initialise();
    } catch (const std::exception&) {
        co_return; // the box keeps its progress indicator; nothing starts
    }
    if (!self)
        co_return;
    // Has to come before playTimerVideo(), which would otherwise start an empty playlist.
    initAudio();
    playTimerVideo();
    // The first value of the count-down is one of its reports too, unless it ran before.
    if (!m_exercise.countsBeforeClip)
        secondsReported(m_timer.remainingSeconds());
    if (!m_started) {
        m_started = true;
        emit started();
    }
}

void ExercisePlayback::initAudio() {
    // Desktop audio has no session to configure for speech; the output stands ready already.
    m_audioReady = true;
    setInitialPlaylist();
}

void ExercisePlayback::setInitialPlaylist() {
    const AudioSettings settings = m_parts.audioSettings();
    m_audio.clear();
    if (settings.audioName && !m_exercise.audioName.isEmpty())
        m_audio.append(m_exercise.audioName);
    if (settings.formTips && !m_exercise.formTips.isEmpty())
        m_audio.append(m_exercise.formTips);
}

void ExercisePlayback::playTimerVideo(bool restart) {
    m_timer.start();
    m_video->play();
    // Before the clip is ready nothing is requeued, since initAudio() fills the playlist later.
    if (restart && m_audioReady)
        setInitialPlaylist();
    m_audio.play();
    emit changed();
}

void ExercisePlayback::stopTimerVideo() {
    m_timer.stop();
    m_video->pause();
    m_audio.stop();
    emit changed();
}

void ExercisePlayback::restartExercise() {
    m_audio.stop();
    m_timer.reset();
    m_video->seek(0);
    m_audio.seekToItem(0);
    playTimerVideo(m_exercise.requeueOnRestart);
}

void ExercisePlayback::skipToNext() {
    stopTimerVideo();
    emit finished();
}

void ExercisePlayback::togglePlayback() {
    if (m_timer.isRunning())
        stopTimerVideo();
    else
        playTimerVideo();
}

void ExercisePlayback::toggleInstructions() {
    if (m_timer.isRunning())
        m_timer.stop();
    else
        m_timer.start();
    m_showInstructions = !m_showInstructions;
    emit changed();
}

void ExercisePlayback::audioSettingsOpened() {
    if (!m_showInstructions)
        stopTimerVideo();
}

void ExercisePlayback::audioSettingsClosed() {
    if (!m_showInstructions)
        playTimerVideo(true);
}

void ExercisePlayback::appPaused() {
    m_audio.stop();
}

// seconds is the time left. The half is rounded down by integer division: a duration of 45 gives
// its sound at 22, one of 30 at 15.
void ExercisePlayback::secondsReported(int seconds) {
    // In this order: for 6 or 7 seconds both fall in one second, and the count-down is heard.
    if (seconds == m_exercise.durationSeconds / 2) {
        addTimingSound(halfwaySound);
        m_audio.play();
    }
    if (seconds == 3) {
        addTimingSound(countdownSound);
        m_audio.play();
    }
    emit changed();
}

// Jumping to the new last item cuts short whatever is playing: with name and tips queued, the cue
// becomes item 2 and the rest of the tips is skipped.
void ExercisePlayback::addTimingSound(const QUrl& sound) {
    if (!m_audioReady || !m_parts.audioSettings().timingCues)
        return;
    m_audio.append(sound);
    m_audio.seekToItem(m_audio.count() - 1);
}

// KeepAwake counts its holders, so this object must add itself once at most; m_holdingScreen turns
// repeated calls with the same value into no-ops.
void ExercisePlayback::holdScreen(bool awake) {
    if (!m_parts.keepAwake || awake == m_holdingScreen)
        return;
    m_holdingScreen = awake;
    if (awake)
        m_parts.keepAwake->acquire();
    else
        m_parts.keepAwake->release();
}

} // namespace mh
