/*
 * Converts a cue of a prescribed exercise to and from JSON, text and a hash. The workout's cue is
 * a separate type, workout::ExerciseCue, so changes here do not reach ExerciseData.
 */
#include "api/exercise_cue.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

ExerciseCue ExerciseCue::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .exerciseId = readInt(json, "exercise_id"),
        .label = readString(json, "label"),
    };
}

Json ExerciseCue::toJson() const {
    return {{"id", id}, {"exercise_id", exerciseId}, {"label", jsonOf(label)}};
}

QString ExerciseCue::toString() const {
    return RecordText("ExerciseCue")
        .field("id", id)
        .field("exerciseId", exerciseId)
        .field("label", label)
        .done();
}

size_t qHash(const ExerciseCue& c, size_t seed) noexcept {
    return hashFields(seed, c.id, c.exerciseId, c.label);
}

} // namespace mh
