#pragma once

#include "api/workout_exercise.h"
#include "features/workout_session/session_screen_playback.h"
#include "media/exercise_playback.h"
#include "state/state.h"

#include <memory>

namespace mh {

// What each screen of a guided session plays. The container must outlive what they make.

inline const QUrl welcomeSound{QStringLiteral("qrc:/assets/audio/audio-welcome.mp3")};
inline const QUrl completeSound{QStringLiteral("qrc:/assets/audio/audio-complete.mp3")};

// The count-down of the phase and coming-up screens: one second more than it shows, so that
// each of seconds down to 0 is seen for about a second.
inline qint64 sessionCountdownMs(int seconds) {
    return (qint64(seconds) + 1) * 1000;
}

// The start of a block: the welcome sound, whatever the switches, and the count-down.
std::unique_ptr<SessionScreenPlayback> makePhasePlayback(Container& container, int seconds);

// The count-down before an exercise, silent; meanwhile the exercise's clip is fetched into the
// file cache, so that the exercise plays it from the local file.
std::unique_ptr<SessionScreenPlayback> makeComingUpPlayback(Container& container, int seconds,
                                                            const WorkoutExercise& exercise);

// The completion: the complete sound, whatever the switches; no count-down.
std::unique_ptr<SessionScreenPlayback> makeCompletePlayback(Container& container);

// An exercise of the session: its count-down runs from the screen's start for one second more
// than the exercise lasts; the spoken name, form tips and timing cues follow the workout audio
// switches as they are when each is queued.
std::unique_ptr<ExercisePlayback> makeWorkoutExercisePlayback(Container& container,
                                                              const WorkoutExercise& exercise,
                                                              std::shared_ptr<VideoPlayer> video);

} // namespace mh
