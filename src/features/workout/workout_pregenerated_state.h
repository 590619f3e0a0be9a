#pragma once

#include "api/workout_category.h"
#include "api/workout_template.h"
#include "foundation/record.h"

#include <QObject>

#include <vector>

namespace mh {

// What the pre-made sessions page shows: either all templates (no host categories), or the
// recommended ones and the host's categories that matched.
struct WorkoutPregeneratedState {
    Q_GADGET
    Q_PROPERTY(std::vector<mh::WorkoutTemplate> recommendedWorkouts MEMBER recommendedWorkouts)
    Q_PROPERTY(
        std::vector<mh::WorkoutCategory> categoriesWithWorkouts MEMBER categoriesWithWorkouts)
    Q_PROPERTY(std::vector<mh::WorkoutTemplate> workouts MEMBER workouts)
    Q_PROPERTY(bool hasNoSessions READ hasNoSessions)
    Q_PROPERTY(bool showsAllWorkouts READ showsAllWorkouts)

public:
    std::vector<WorkoutTemplate> recommendedWorkouts;
    std::vector<WorkoutCategory> categoriesWithWorkouts;
    std::vector<WorkoutTemplate> workouts; // empty when the host configured categories

    bool operator==(const WorkoutPregeneratedState&) const = default;

    // Nothing at all to list: the page says so.
    bool hasNoSessions() const;
    // The grid of every template, in place of the recommended list and the categories.
    bool showsAllWorkouts() const { return !workouts.empty(); }
    QString toString() const;
};

size_t qHash(const WorkoutPregeneratedState& state, size_t seed = 0) noexcept;

} // namespace mh
