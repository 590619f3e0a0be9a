/*
 * Registers the route of the guided session's page and the factory that makes playbacks for its
 * exercises.
 */
#include "features/workout_session/workout_session_playback.h"
#include "ui/bridge/feature_registry.h"

namespace mh::features::workout_session {

void registerFeature(FeatureRegistration registration) {
    registration.addRoute(QStringLiteral("workout-session-screen"),
                          QStringLiteral("SessionExercisesPage.qml"));
    // The template argument ties the factory to WorkoutExercise values.
    registration.addPlayback<WorkoutExercise>(makeWorkoutExercisePlayback);
}

} // namespace mh::features::workout_session
