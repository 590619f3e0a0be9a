/*
 * Builds the playback object for each screen of a session, taking the clock, audio players, file
 * cache and settings from the container. The factories differ in which parts they fill in: a part
 * left out means no count-down or no sound. The caller owns the result.
 */
#include "features/workout_session/workout_session_playback.h"

#include "features/workout_session/audio_settings_controller.h"
#include "media/file_cache_providers.h"
#include "media/playback_providers.h"
#include "state/clock_provider.h"

namespace mh {

namespace {

// The provider yields a factory, which the second pair of parentheses calls, so each screen owns a
// player that goes away with it.
std::unique_ptr<AudioPlaylistPlayer> newPlayer(Container& container) {
    return container.read(audioPlaylistPlayerFactoryProvider)();
}

} // namespace

std::unique_ptr<SessionScreenPlayback> makePhasePlayback(Container& container, int seconds) {
    return std::make_unique<SessionScreenPlayback>(
        SessionScreenPlayback::Parts{.clock = container.read(clockProvider),
                                     .countdownMs = sessionCountdownMs(seconds),
                                     .sound = welcomeSound,
                                     .audio = newPlayer(container)});
}

std::unique_ptr<SessionScreenPlayback> makeComingUpPlayback(Container& container, int seconds,
                                                            const WorkoutExercise& exercise) {
    const QString clip = exercise.exerciseData.exerciseVideoUrl;
    if (!clip.isEmpty())
        container.read(fileCacheProvider)->download(clip); // not awaited: the cache finishes it
    // No sound is set, so no player is made; 5 seconds give a count-down of (5 + 1) * 1000 = 6000
    // ms.
    return std::make_unique<SessionScreenPlayback>(SessionScreenPlayback::Parts{
        .clock = container.read(clockProvider), .countdownMs = sessionCountdownMs(seconds)});
}

std::unique_ptr<SessionScreenPlayback> makeCompletePlayback(Container& container) {
    // countdownMs stays empty, so this screen does not move on by itself.
    return std::make_unique<SessionScreenPlayback>(
        SessionScreenPlayback::Parts{.clock = container.read(clockProvider),
                                     .sound = completeSound,
                                     .audio = newPlayer(container)});
}

std::unique_ptr<ExercisePlayback> makeWorkoutExercisePlayback(Container& container,
                                                              const WorkoutExercise& exercise,
                                                              std::shared_ptr<VideoPlayer> video) {
    // The settings are passed as a function that reads the container at each call, so a switch
    // changed during the exercise is seen by later reads. The lambda holds the container by
    // reference, which is why the container must outlive the playback.
    PlaybackParts parts{
        .clock = container.read(clockProvider),
        .video = std::move(video),
        .audio = newPlayer(container),
        .audioSettings = [&container] { return container.read(audioSettingsControllerProvider); },
        .keepAwake = container.read(keepAwakeProvider),
    };
    const ExerciseData& data = exercise.exerciseData;
    // With the extra second, an exercise of 30 seconds counts down for 31.
    return std::make_unique<ExercisePlayback>(
        PlaybackExercise{.durationSeconds = exercise.duration,
                         .audioName = QUrl(data.exerciseAudioNameUrl),
                         .formTips = QUrl(data.exerciseAudioCueUrl),
                         .extraSeconds = 1,
                         .countsBeforeClip = true,
                         .requeueOnRestart = true},
        std::move(parts));
}

} // namespace mh
