/*
 * Makes the states a guided session publishes and derives their display text, debug text and hash.
 * Each factory starts from a default state, sets the step and fills in the fields of that variant
 * alone. toString() switches on the same step to print the same fields, so a field added to a
 * variant belongs in both places.
 */
#include "features/workout_session/workout_session_state.h"

#include <QCoreApplication>

namespace mh {

// The block is taken by value and moved in, so a caller that passes its own block keeps it and
// pays for one copy; the other factories treat their records the same way.
WorkoutSessionState WorkoutSessionState::showPhase(int seconds, int currentBlock, int totalBlocks,
                                                   WorkoutBlock block) {
    WorkoutSessionState s;
    s.step = WorkoutSessionStep::showPhase;
    s.seconds = seconds;
    s.currentBlock = currentBlock;
    s.totalBlocks = totalBlocks;
    s.block = std::move(block);
    return s;
}

WorkoutSessionState WorkoutSessionState::comingUp(int seconds, WorkoutExercise workoutExercise,
                                                  Workout workout, int currentNumberExercise,
                                                  int totalExercises) {
    WorkoutSessionState s;
    s.step = WorkoutSessionStep::comingUp;
    s.seconds = seconds;
    s.workoutExercise = std::move(workoutExercise);
    s.workout = std::move(workout);
    s.currentNumberExercise = currentNumberExercise;
    s.totalExercises = totalExercises;
    return s;
}

// Leaves seconds at 0, since the length of an exercise comes from its own record. The caller works
// out movesToGo: number 3 of 12 has 12 - 3 = 9 to go.
WorkoutSessionState WorkoutSessionState::showExercise(WorkoutExercise workoutExercise,
                                                      Workout workout, int movesToGo,
                                                      int currentNumberExercise, int totalExercises,
                                                      QString currentBlocName) {
    WorkoutSessionState s;
    s.step = WorkoutSessionStep::showExercise;
    s.workoutExercise = std::move(workoutExercise);
    s.workout = std::move(workout);
    s.movesToGo = movesToGo;
    s.currentNumberExercise = currentNumberExercise;
    s.totalExercises = totalExercises;
    s.currentBlocName = std::move(currentBlocName);
    return s;
}

WorkoutSessionState WorkoutSessionState::sessionComplete(int seconds, Workout workout,
                                                         int totalExercises) {
    WorkoutSessionState s;
    s.step = WorkoutSessionStep::sessionComplete;
    s.seconds = seconds;
    s.workout = std::move(workout);
    s.totalExercises = totalExercises;
    return s;
}

WorkoutSessionState WorkoutSessionState::noExercises(Workout workout) {
    WorkoutSessionState s;
    s.step = WorkoutSessionStep::noExercises;
    s.workout = std::move(workout);
    return s;
}

// Meaningful for the comingUp variant only: elsewhere the number may still be its default 0, which
// would read as "take a rest". The first argument of translate() is the context under which
// translations are looked up, so changing it loses them.
QString WorkoutSessionState::comingUpTitle() const {
    return currentNumberExercise == 1
               ? QCoreApplication::translate("WorkoutSessionState", "get ready")
               : QCoreApplication::translate("WorkoutSessionState", "take a rest");
}

// Meaningful for the showExercise variant only, because movesToGo defaults to 0 and would read as
// "Last move". Number 3 of 12 has 9 to go and gives "Move 3 of 12"; number 12 has 0 to go and
// gives "Last move".
QString WorkoutSessionState::moveText() const {
    if (movesToGo == 0)
        return QCoreApplication::translate("WorkoutSessionState", "Last move");
    // The numbers go in after translation, so a translated text may place %1 and %2 in another
    // order.
    return QCoreApplication::translate("WorkoutSessionState", "Move %1 of %2")
        .arg(currentNumberExercise)
        .arg(totalExercises);
}

QString WorkoutSessionState::toString() const {
    switch (step) {
    case WorkoutSessionStep::showPhase:
        return RecordText("WorkoutSessionState.showPhase")
            .field("seconds", seconds)
            .field("currentBlock", currentBlock)
            .field("totalBlocks", totalBlocks)
            .field("block", block)
            .done();
    case WorkoutSessionStep::comingUp:
        return RecordText("WorkoutSessionState.comingUp")
            .field("seconds", seconds)
            .field("workoutExercise", workoutExercise)
            .field("workout", workout)
            .field("currentNumberExercise", currentNumberExercise)
            .field("totalExercises", totalExercises)
            .done();
    case WorkoutSessionStep::showExercise:
        return RecordText("WorkoutSessionState.showExercise")
            .field("workoutExercise", workoutExercise)
            .field("workout", workout)
            .field("movesToGo", movesToGo)
            .field("currentNumberExercise", currentNumberExercise)
            .field("totalExercises", totalExercises)
            .field("currentBlocName", currentBlocName)
            .done();
    case WorkoutSessionStep::sessionComplete:
        return RecordText("WorkoutSessionState.sessionComplete")
            .field("seconds", seconds)
            .field("workout", workout)
            .field("totalExercises", totalExercises)
            .done();
    case WorkoutSessionStep::noExercises:
        return RecordText("WorkoutSessionState.noExercises").field("workout", workout).done();
    }
    // Reached only when step holds none of the enumerators.
    return {};
}

// Covers every field that the defaulted operator== compares, whatever the variant; fields a
// variant does not use hold their defaults and so add no difference. A new member joins the
// comparison by itself but has to be added here by hand, or states that differ only in it will
// collide.
size_t qHash(const WorkoutSessionState& s, size_t seed) noexcept {
    return hashFields(seed, s.step, s.seconds, s.currentBlock, s.totalBlocks, s.block,
                      s.workoutExercise, s.workout, s.movesToGo, s.currentNumberExercise,
                      s.totalExercises, s.currentBlocName);
}

} // namespace mh
