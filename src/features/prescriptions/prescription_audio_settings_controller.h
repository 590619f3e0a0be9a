#pragma once

#include "media/audio_switches_controller.h"

namespace mh {

// The audio switches of the prescription screen.
// The base is named in full so that the QML tooling finds its methods.
class PrescriptionAudioSettingsController : public mh::AudioSwitchesController {
    Q_OBJECT
};

// Kept for the whole run, so the switches survive leaving and reopening prescriptions.
inline const NotifierProvider<PrescriptionAudioSettingsController>
    prescriptionAudioSettingsControllerProvider{"prescriptionAudioSettingsControllerProvider",
                                                Lifetime::KeepAlive};

} // namespace mh
