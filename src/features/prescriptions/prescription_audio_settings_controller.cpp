/*
 * Each setter toggles its switch instead of taking a value: it hands a member pointer to flip,
 * which inverts that switch in a copy of the state and stores the copy.
 */
#include "features/prescriptions/prescription_audio_settings_controller.h"

namespace mh {

void PrescriptionAudioSettingsController::setAudioName() {
    flip(&AudioSettings::audioName);
}
void PrescriptionAudioSettingsController::setTimingCues() {
    flip(&AudioSettings::timingCues);
}
void PrescriptionAudioSettingsController::setFormTips() {
    flip(&AudioSettings::formTips);
}

void PrescriptionAudioSettingsController::flip(bool AudioSettings::*audioSwitch) {
    auto next = state();
    next.*audioSwitch = !(next.*audioSwitch);
    setState(next);
}

} // namespace mh
