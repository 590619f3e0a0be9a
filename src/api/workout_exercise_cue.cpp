/*
 * Converts one form tip, with its two dates, between JSON and the record, and prints and hashes
 * it. The inner namespace keeps this type apart from the other ExerciseCue.
 */
#include "api/workout_exercise_cue.h"

#include "api/json_write.h"
#include "foundation/json_date_time.h"
#include "foundation/json_read.h"

namespace mh::workout {

ExerciseCue ExerciseCue::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .exerciseId = readInt(json, "exercise_id"),
        .label = readString(json, "label"),
        .createdAt = readDateTime(json, "created_at"),
        .updatedAt = readDateTime(json, "updated_at"),
    };
}

Json ExerciseCue::toJson() const {
    return {
        {"id", id},
        {"exercise_id", exerciseId},
        {"label", jsonOf(label)},
        {"created_at", jsonOf(createdAt)},
        {"updated_at", jsonOf(updatedAt)},
    };
}

QString ExerciseCue::toString() const {
    return RecordText("ExerciseCue")
        .field("id", id)
        .field("exerciseId", exerciseId)
        .field("label", label)
        .field("createdAt", dateTimeText(createdAt))
        .field("updatedAt", dateTimeText(updatedAt))
        .done();
}

// Qt's containers find this through the argument's namespace, so it has to stay in mh::workout
// beside the type; moved out to mh, it would not be found.
size_t qHash(const ExerciseCue& c, size_t seed) noexcept {
    return hashFields(seed, c.id, c.exerciseId, c.label, c.createdAt, c.updatedAt);
}

} // namespace mh::workout
