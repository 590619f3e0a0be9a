#pragma once

// The prescriptions' records and audio switches as QML reads them.

#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "features/prescriptions/prescription_neighbours.h"
#include "ui/bridge/qml_registration.h"

namespace mh::qml {

MH_QML_RECORD(PrescribedExercise, prescribedExercise)
MH_QML_RECORD(BodySegmentExercise, bodySegmentExercise)
MH_QML_RECORD(NextPrescription, nextPrescription)
MH_QML_RECORD(PreviousPrescription, previousPrescription)

MH_QML_CONTROLLER(PrescriptionAudioSettingsController)

} // namespace mh::qml
