#pragma once

#include "api/workout_category.h"
#include "api/workout_template.h"
#include "foundation/record.h"

#include <vector>

namespace mh {

// What the pre-made sessions page shows: either all templates (no host categories), or the
// recommended ones and the host's categories that matched.
struct WorkoutPregeneratedState {
    std::vector<WorkoutTemplate> recommendedWorkouts;
    std::vector<WorkoutCategory> categoriesWithWorkouts;
    std::vector<WorkoutTemplate> workouts; // empty when the host configured categories

    bool operator==(const WorkoutPregeneratedState&) const = default;
    QString toString() const;
};

size_t qHash(const WorkoutPregeneratedState& state, size_t seed = 0) noexcept;

} // namespace mh
