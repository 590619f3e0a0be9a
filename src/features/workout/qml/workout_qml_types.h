#pragma once

// The workouts' records, controllers and builder rules as QML reads them.

#include "features/workout/buildr_session_input_controller.h"
#include "features/workout/buildr_session_loading_controller.h"
#include "features/workout/selected_workout_id.h"
#include "features/workout/session_builder_rules.h"
#include "features/workout/workout_pregenerated_controller.h"
#include "ui/bridge/qml_registration.h"

namespace mh::qml {

MH_QML_RECORD(QuestionAnswer, questionAnswer)
MH_QML_RECORD(WorkoutQuestion, workoutQuestion)
MH_QML_RECORD(ExerciseData, exerciseData)
MH_QML_RECORD(WorkoutExercise, workoutExercise)
MH_QML_RECORD(WorkoutBlock, workoutBlock)
MH_QML_RECORD(WorkoutTemplateBody, workoutTemplateBody)
MH_QML_RECORD(Workout, workout)
MH_QML_RECORD(WorkoutTemplate, workoutTemplate)
MH_QML_RECORD(WorkoutCategory, workoutCategory)
MH_QML_RECORD(WorkoutPregeneratedState, workoutPregeneratedState)

MH_QML_CONTROLLER(BuildrSessionInputController)
MH_QML_CONTROLLER(SelectedWorkoutId)

// The session builder's tile and button rules as the singleton SessionBuilderRules.
struct SessionBuilderRulesType {
    Q_GADGET
    QML_FOREIGN(mh::SessionBuilderRules)
    QML_NAMED_ELEMENT(SessionBuilderRules)
    QML_SINGLETON
};

} // namespace mh::qml
