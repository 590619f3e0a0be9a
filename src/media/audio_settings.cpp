/*
 * Converts the audio switches to and from JSON, and gives them a text form and a hash.
 */
#include "media/audio_settings.h"

#include "foundation/json_read.h"

namespace mh {

// The JSON keys are in snake case, unlike the fields. toJson() must use the same ones, or written
// settings could not be read back.
AudioSettings AudioSettings::fromJson(const Json& json) {
    return {
        .audioName = readBool(json, "audio_name"),
        .timingCues = readBool(json, "timing_cues"),
        .formTips = readBool(json, "form_tips"),
    };
}

Json AudioSettings::toJson() const {
    return {{"audio_name", audioName}, {"timing_cues", timingCues}, {"form_tips", formTips}};
}

QString AudioSettings::toString() const {
    return RecordText("AudioSettings")
        .field("audioName", audioName)
        .field("timingCues", timingCues)
        .field("formTips", formTips)
        .done();
}

size_t qHash(const AudioSettings& s, size_t seed) noexcept {
    return hashFields(seed, s.audioName, s.timingCues, s.formTips);
}

} // namespace mh
