#pragma once

#include "media/audio_settings.h"
#include "state/state.h"

namespace mh {

// Audio switches that a dialog flips one at a time; all on at first. Each screen that plays
// spoken cues has a set of its own, derived from this.
class AudioSwitchesController : public Notifier<AudioSettings> {
    Q_OBJECT
public:
    AudioSettings build() override { return {}; }

    Q_INVOKABLE void setAudioName();
    Q_INVOKABLE void setTimingCues();
    Q_INVOKABLE void setFormTips();

private:
    void flip(bool AudioSettings::*audioSwitch);
};

} // namespace mh
