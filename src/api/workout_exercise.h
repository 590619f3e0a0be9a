#pragma once

#include "api/exercise_data.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <optional>

namespace mh {

// One exercise slot within a block: how it is done (reps or time, sets, rest) and the exercise.
struct WorkoutExercise {
    Q_GADGET
    Q_PROPERTY(mh::ExerciseData exerciseData MEMBER exerciseData)

public:
    qint64 reps = 0;
    qint64 rest = 0;
    qint64 sets = 0;
    qint64 duration = 0;
    bool isAmrap = false;
    bool isTimed = false;
    qint64 exerciseId = 0; // sent as a number or as its text
    QString exerciseType;
    ExerciseData exerciseData;
    std::optional<QString> blockName;

    bool operator==(const WorkoutExercise&) const = default;

    static WorkoutExercise fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const WorkoutExercise& exercise, size_t seed = 0) noexcept;

} // namespace mh
