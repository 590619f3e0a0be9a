/*
 * Flips one audio switch per call and publishes the changed set.
 */
#include "media/audio_switches_controller.h"

namespace mh {

// Takes no value despite its name: it inverts the switch, so a second call restores it.
void AudioSwitchesController::setAudioName() {
    flip(&AudioSettings::audioName);
}
void AudioSwitchesController::setTimingCues() {
    flip(&AudioSettings::timingCues);
}
void AudioSwitchesController::setFormTips() {
    flip(&AudioSettings::formTips);
}

void AudioSwitchesController::flip(bool AudioSettings::*audioSwitch) {
    auto next = state();
    next.*audioSwitch = !(next.*audioSwitch);
    setState(next);
}

} // namespace mh
