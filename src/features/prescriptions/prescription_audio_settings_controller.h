#pragma once

#include "media/audio_switches_controller.h"

namespace mh {

// The audio switches of the prescription screen.
class PrescriptionAudioSettingsController final : public AudioSwitchesController {
    Q_OBJECT
};

// Kept for the whole run, so the switches survive leaving and reopening prescriptions.
inline const NotifierProvider<PrescriptionAudioSettingsController>
    prescriptionAudioSettingsControllerProvider{"prescriptionAudioSettingsControllerProvider",
                                                Lifetime::KeepAlive};

} // namespace mh
