#pragma once

#include "api/workout_exercise.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <vector>

namespace mh {

// A group of exercises that is repeated as a whole.
struct WorkoutBlock {
    Q_GADGET
    Q_PROPERTY(std::vector<mh::WorkoutExercise> workoutExercises MEMBER workoutExercises)
    Q_PROPERTY(QString blockName MEMBER blockName)

public:
    std::vector<WorkoutExercise> workoutExercises; // "exercises" on the wire
    QString blockName;
    qint64 numberOfRepetitions = 0;
    QString blockDescription;

    bool operator==(const WorkoutBlock&) const = default;

    static WorkoutBlock fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const WorkoutBlock& block, size_t seed = 0) noexcept;

} // namespace mh
