#pragma once

#include "media/audio_switches_controller.h"

namespace mh {

// The audio switches of guided workouts, apart from the prescription screen's.
// The base is named in full so that the QML tooling finds its methods.
class AudioSettingsController : public mh::AudioSwitchesController {
    Q_OBJECT
};

// Kept for the whole run: the switches carry over from one session to the next.
inline const NotifierProvider<AudioSettingsController> audioSettingsControllerProvider{
    "audioSettingsControllerProvider", Lifetime::KeepAlive};

} // namespace mh
