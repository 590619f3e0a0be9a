#pragma once

#include "api/workout_block.h"
#include "foundation/record.h"

#include <QString>

#include <vector>

namespace mh {

// The content of a workout: its blocks and what the overview says about it.
struct WorkoutTemplateBody {
    QString workoutName;
    std::vector<WorkoutBlock> workoutBlocks;
    qint64 workoutDuration = 0; // minutes
    QString workoutModality;
    QString workoutDescription;
    QString workoutAreaOfBody;
    std::vector<QString> requiredEquipmentLabels;

    bool operator==(const WorkoutTemplateBody&) const = default;

    static WorkoutTemplateBody fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const WorkoutTemplateBody& body, size_t seed = 0) noexcept;

} // namespace mh
