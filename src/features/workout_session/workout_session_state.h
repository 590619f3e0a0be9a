#pragma once

#include "api/workout.h"
#include "api/workout_block.h"
#include "api/workout_exercise.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace mh {

// Which screen of a guided session is shown; pages compare it with
// WorkoutSessionStep.Value.showPhase and so on.
namespace WorkoutSessionStepEnum {
Q_NAMESPACE

enum class Value {
    showPhase,       // the start of a block
    comingUp,        // the count-down before an exercise
    showExercise,    // an exercise being performed
    sessionComplete, // the end of the session
    noExercises,     // the workout's blocks yield no exercise: nothing to play
};
Q_ENUM_NS(Value)

inline size_t qHash(Value step, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(step), seed);
}

} // namespace WorkoutSessionStepEnum

using WorkoutSessionStep = WorkoutSessionStepEnum::Value;

// One state of a guided session. The variant is `step`; only its own fields are set (the rest
// keep their defaults) and only those appear in the text form.
struct WorkoutSessionState {
    Q_GADGET
    // As a number, which QML compares with WorkoutSessionStep.Value.
    Q_PROPERTY(int step READ stepValue)
    Q_PROPERTY(int seconds MEMBER seconds)
    Q_PROPERTY(int currentBlock MEMBER currentBlock)
    Q_PROPERTY(int totalBlocks MEMBER totalBlocks)
    Q_PROPERTY(mh::WorkoutBlock block MEMBER block)
    Q_PROPERTY(mh::WorkoutExercise workoutExercise MEMBER workoutExercise)
    Q_PROPERTY(mh::Workout workout MEMBER workout)
    Q_PROPERTY(int movesToGo MEMBER movesToGo)
    Q_PROPERTY(int currentNumberExercise MEMBER currentNumberExercise)
    Q_PROPERTY(int totalExercises MEMBER totalExercises)
    Q_PROPERTY(QString currentBlocName MEMBER currentBlocName)
    Q_PROPERTY(QString comingUpTitle READ comingUpTitle)
    Q_PROPERTY(QString moveText READ moveText)
    // What the screens show of the records, which are not value types of their own.
    Q_PROPERTY(QString blockName READ blockName)
    Q_PROPERTY(QString exerciseName READ exerciseName)
    Q_PROPERTY(QString exerciseVideoUrl READ exerciseVideoUrl)
    Q_PROPERTY(QStringList exerciseCues READ exerciseCues)
    Q_PROPERTY(QString workoutName READ workoutName)
    Q_PROPERTY(qint64 workoutDuration READ workoutDuration)
    Q_PROPERTY(QString workoutAreaOfBody READ workoutAreaOfBody)
    Q_PROPERTY(QString workoutModality READ workoutModality)

public:
    // The count-down of the phase and coming-up screens, in seconds.
    static constexpr int countdownSeconds = 5;

    WorkoutSessionStep step = WorkoutSessionStep::showPhase;
    int seconds = 0;
    int currentBlock = 0; // from 1
    int totalBlocks = 0;
    WorkoutBlock block;
    WorkoutExercise workoutExercise;
    Workout workout;
    int movesToGo = 0;
    int currentNumberExercise = 0; // from 1
    int totalExercises = 0;
    QString currentBlocName;

    static WorkoutSessionState showPhase(int seconds, int currentBlock, int totalBlocks,
                                         WorkoutBlock block);
    static WorkoutSessionState comingUp(int seconds, WorkoutExercise workoutExercise,
                                        Workout workout, int currentNumberExercise,
                                        int totalExercises);
    static WorkoutSessionState showExercise(WorkoutExercise workoutExercise, Workout workout,
                                            int movesToGo, int currentNumberExercise,
                                            int totalExercises, QString currentBlocName);
    static WorkoutSessionState sessionComplete(int seconds, Workout workout, int totalExercises);
    static WorkoutSessionState noExercises(Workout workout);

    int stepValue() const { return int(step); }
    // The coming-up screen's heading: "get ready" before the session's first exercise, "take a
    // rest" before every other one.
    QString comingUpTitle() const;
    // The exercise screen's progress: "Move 3 of 12", or "Last move".
    QString moveText() const;
    QString blockName() const { return block.blockName; }
    QString exerciseName() const { return workoutExercise.exerciseData.name; }
    QString exerciseVideoUrl() const { return workoutExercise.exerciseData.exerciseVideoUrl; }
    QStringList exerciseCues() const { return workoutExercise.exerciseData.getExerciseCues(); }
    QString workoutName() const { return workout.workoutTemplateBody.workoutName; }
    qint64 workoutDuration() const { return workout.workoutTemplateBody.workoutDuration; }
    QString workoutAreaOfBody() const { return workout.workoutTemplateBody.workoutAreaOfBody; }
    QString workoutModality() const { return workout.workoutTemplateBody.workoutModality; }

    bool operator==(const WorkoutSessionState&) const = default;
    QString toString() const;
};

size_t qHash(const WorkoutSessionState& state, size_t seed = 0) noexcept;

} // namespace mh
