#pragma once

#include "media/audio_settings.h"
#include "state/state.h"

namespace mh {

// The audio switches of the prescription screen; all on at first. Each method flips one.
class PrescriptionAudioSettingsController : public Notifier<AudioSettings> {
    Q_OBJECT
public:
    AudioSettings build() override { return {}; }

    Q_INVOKABLE void setAudioName();
    Q_INVOKABLE void setTimingCues();
    Q_INVOKABLE void setFormTips();

private:
    void flip(bool AudioSettings::*audioSwitch);
};

// Kept for the whole run, so the switches survive leaving and reopening prescriptions.
inline const NotifierProvider<PrescriptionAudioSettingsController>
    prescriptionAudioSettingsControllerProvider{"prescriptionAudioSettingsControllerProvider",
                                                Lifetime::KeepAlive};

} // namespace mh
