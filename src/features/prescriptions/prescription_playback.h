#pragma once

#include "api/prescribed_exercise.h"
#include "media/exercise_playback.h"
#include "state/state.h"

#include <memory>

namespace mh {

// What the prescription screen plays: the exercise's clip on video, a playlist and the screen
// kept awake from the container, the prescription audio switches read at each cue. Each
// playback that starts playing its loaded exercise counts one exercise viewed for the host.
// The container must outlive the playback.
std::unique_ptr<ExercisePlayback> makePrescriptionPlayback(Container& container,
                                                           const PrescribedExercise& exercise,
                                                           std::shared_ptr<VideoPlayer> video);

} // namespace mh
