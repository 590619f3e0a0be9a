#pragma once

// The workout player's state, steps and controllers as QML reads them.

#include "features/workout_session/audio_settings_controller.h"
#include "features/workout_session/workout_session_controller.h"
#include "ui/bridge/qml_registration.h"

namespace mh::qml {

MH_QML_RECORD(WorkoutSessionState, workoutSessionState)

namespace WorkoutSessionStepType {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(mh::WorkoutSessionStepEnum)
QML_NAMED_ELEMENT(WorkoutSessionStep)
} // namespace WorkoutSessionStepType

MH_QML_CONTROLLER(WorkoutSessionController)
MH_QML_CONTROLLER(AudioSettingsController)

} // namespace mh::qml
