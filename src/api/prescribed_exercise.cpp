/*
 * Carries an exercise between the backend's snake_case JSON and the struct. Decoding reads field
 * by field and builds the cues as records of their own; encoding mirrors it key for key. A change
 * to the fields has to be made in the decoder, the encoder, the text and the hash together.
 */
#include "api/prescribed_exercise.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

PrescribedExercise PrescribedExercise::fromJson(const Json& json) {
    // Designated initializers must follow the order in which the header declares the members.
    return {
        .id = readInt(json, "id"),
        .name = readString(json, "name"),
        .isBilateral = readBool(json, "is_bilateral"),
        .recommendedDuration = readOptionalInt(json, "recommended_duration"),
        .exerciseVideo = readOptionalString(json, "exercise_video"),
        .exerciseImage = readOptionalString(json, "exercise_image"),
        .exerciseAudioCue = readOptionalString(json, "exercise_audio_cue"),
        .exerciseAudioName = readOptionalString(json, "exercise_audio_name"),
        .exerciseCues = readList<ExerciseCue>(json, "exercise_cues"),
    };
}

// Builds a new list on each call, with one label per cue, so index i here belongs to
// exerciseCues[i] and an empty label keeps its place.
std::vector<QString> PrescribedExercise::cueLabels() const {
    std::vector<QString> labels;
    labels.reserve(exerciseCues.size());
    for (const ExerciseCue& cue : exerciseCues)
        labels.push_back(cue.label);
    return labels;
}

// Writes every key whatever the value: a duration of 0 goes out as 0, and an exercise without cues
// has an empty array.
Json PrescribedExercise::toJson() const {
    return {
        {"id", id},
        {"name", jsonOf(name)},
        {"is_bilateral", isBilateral},
        {"recommended_duration", recommendedDuration},
        {"exercise_video", jsonOf(exerciseVideo)},
        {"exercise_image", jsonOf(exerciseImage)},
        {"exercise_audio_cue", jsonOf(exerciseAudioCue)},
        {"exercise_audio_name", jsonOf(exerciseAudioName)},
        {"exercise_cues", jsonOf(exerciseCues)},
    };
}

QString PrescribedExercise::toString() const {
    return RecordText("PrescribedExercise")
        .field("id", id)
        .field("name", name)
        .field("isBilateral", isBilateral)
        .field("recommendedDuration", recommendedDuration)
        .field("exerciseVideo", exerciseVideo)
        .field("exerciseImage", exerciseImage)
        .field("exerciseAudioCue", exerciseAudioCue)
        .field("exerciseAudioName", exerciseAudioName)
        .field("exerciseCues", exerciseCues)
        .done();
}

// May only use fields that operator== compares, or equal exercises could hash differently; leaving
// one out would merely cost collisions.
size_t qHash(const PrescribedExercise& e, size_t seed) noexcept {
    return hashFields(seed, e.id, e.name, e.isBilateral, e.recommendedDuration, e.exerciseVideo,
                      e.exerciseImage, e.exerciseAudioCue, e.exerciseAudioName, e.exerciseCues);
}

} // namespace mh
