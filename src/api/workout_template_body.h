#pragma once

#include "api/workout_block.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <vector>

namespace mh {

// The content of a workout: its blocks and what the overview says about it.
struct WorkoutTemplateBody {
    Q_GADGET
    Q_PROPERTY(QString workoutName MEMBER workoutName)
    Q_PROPERTY(std::vector<mh::WorkoutBlock> workoutBlocks MEMBER workoutBlocks)
    Q_PROPERTY(qint64 workoutDuration MEMBER workoutDuration)
    Q_PROPERTY(QString workoutModality MEMBER workoutModality)
    Q_PROPERTY(QString workoutDescription MEMBER workoutDescription)
    Q_PROPERTY(QString workoutAreaOfBody MEMBER workoutAreaOfBody)
    Q_PROPERTY(QString requiredEquipmentText READ requiredEquipmentText)

public:
    QString workoutName;
    std::vector<WorkoutBlock> workoutBlocks;
    qint64 workoutDuration = 0; // minutes
    QString workoutModality;
    QString workoutDescription;
    QString workoutAreaOfBody;
    std::vector<QString> requiredEquipmentLabels;

    bool operator==(const WorkoutTemplateBody&) const = default;

    // The equipment one per line, "None" when it needs none.
    QString requiredEquipmentText() const;

    static WorkoutTemplateBody fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const WorkoutTemplateBody& body, size_t seed = 0) noexcept;

} // namespace mh
