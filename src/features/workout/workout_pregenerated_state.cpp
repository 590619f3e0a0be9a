/*
 * Answers whether there is anything to list and gives the state its text and hash.
 */
#include "features/workout/workout_pregenerated_state.h"

namespace mh {

bool WorkoutPregeneratedState::hasNoSessions() const {
    return recommendedWorkouts.empty() && categoriesWithWorkouts.empty() && workouts.empty();
}

QString WorkoutPregeneratedState::toString() const {
    return RecordText("WorkoutPregeneratedState")
        .field("recommendedWorkouts", recommendedWorkouts)
        .field("categoriesWithWorkouts", categoriesWithWorkouts)
        .field("workouts", workouts)
        .done();
}

// Covers the same three fields as the defaulted comparison, so equal states have equal hashes.
size_t qHash(const WorkoutPregeneratedState& s, size_t seed) noexcept {
    return hashFields(seed, s.recommendedWorkouts, s.categoriesWithWorkouts, s.workouts);
}

} // namespace mh
