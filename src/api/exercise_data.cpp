/*
 * Converts the exercise of a workout slot between JSON and its record, and extracts the cue labels
 * as a plain string list. Every key is read through an optional reader, so an incomplete object
 * still gives a usable record. Equipment and cues are nested lists whose elements know their own
 * keys.
 */
#include "api/exercise_data.h"

#include "api/json_write.h"
#include "foundation/json_composite_read.h"
#include "foundation/json_read.h"

namespace mh {

// Keeps the order and any duplicates, and drops the rest of each cue. Without cues the result is
// an empty list. The list is built anew on each call, so changing it leaves the record alone.
QStringList ExerciseData::getExerciseCues() const {
    QStringList labels;
    for (const workout::ExerciseCue& cue : exerciseCues)
        labels << cue.label;
    return labels;
}

// No key is demanded here, unlike in Equipment::fromJson(), whose readers are the required kind:
// the equipment list may be missing, but an entry in it needs its id and label.
ExerciseData ExerciseData::fromJson(const Json& json) {
    return {
        .id = readOptionalInt(json, "id"),
        .name = readOptionalString(json, "name"),
        .isBilateral = readOptionalBool(json, "is_bilateral"),
        .tags = readOptionalStringList(json, "tags"),
        .recommendedDuration = readOptionalInt(json, "recommended_duration"),
        .exerciseVideoUrl = readOptionalString(json, "exercise_video_url"),
        .exerciseImageUrl = readOptionalString(json, "exercise_image_url"),
        .exerciseEquipment = readOptionalList<Equipment>(json, "exercise_equipment"),
        .exerciseCues = readOptionalList<workout::ExerciseCue>(json, "exercise_cues"),
        .exerciseAudioCueUrl = readOptionalString(json, "exercise_audio_cue_url"),
        .exerciseAudioNameUrl = readOptionalString(json, "exercise_audio_name_url"),
    };
}

// Writes all keys whether or not they were in the input, so decoding {} and encoding the result
// gives an object with eleven keys instead of an empty one.
Json ExerciseData::toJson() const {
    return {
        {"id", id},
        {"name", jsonOf(name)},
        {"is_bilateral", isBilateral},
        {"tags", jsonOf(tags)},
        {"recommended_duration", recommendedDuration},
        {"exercise_video_url", jsonOf(exerciseVideoUrl)},
        {"exercise_image_url", jsonOf(exerciseImageUrl)},
        {"exercise_equipment", jsonOf(exerciseEquipment)},
        {"exercise_cues", jsonOf(exerciseCues)},
        {"exercise_audio_cue_url", jsonOf(exerciseAudioCueUrl)},
        {"exercise_audio_name_url", jsonOf(exerciseAudioNameUrl)},
    };
}

// Prints the nested equipment and cues too, under the C++ field names.
QString ExerciseData::toString() const {
    return RecordText("ExerciseData")
        .field("id", id)
        .field("name", name)
        .field("isBilateral", isBilateral)
        .field("tags", tags)
        .field("recommendedDuration", recommendedDuration)
        .field("exerciseVideoUrl", exerciseVideoUrl)
        .field("exerciseImageUrl", exerciseImageUrl)
        .field("exerciseEquipment", exerciseEquipment)
        .field("exerciseCues", exerciseCues)
        .field("exerciseAudioCueUrl", exerciseAudioCueUrl)
        .field("exerciseAudioNameUrl", exerciseAudioNameUrl)
        .done();
}

// Uses all the fields that operator== compares, including the nested lists, so a change to a
// single cue counts as a different exercise. A new field belongs here as well as in the JSON
// functions.
size_t qHash(const ExerciseData& d, size_t seed) noexcept {
    return hashFields(seed, d.id, d.name, d.isBilateral, d.tags, d.recommendedDuration,
                      d.exerciseVideoUrl, d.exerciseImageUrl, d.exerciseEquipment, d.exerciseCues,
                      d.exerciseAudioCueUrl, d.exerciseAudioNameUrl);
}

} // namespace mh
