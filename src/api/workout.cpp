/*
 * Decodes, encodes, prints and hashes one generated workout. Everything under
 * "workout_template_body" is left to WorkoutTemplateBody, while the id, partner and dates are
 * handled here. The two dates go through the date helpers both ways.
 */
#include "api/workout.h"

#include "foundation/json_composite_read.h"
#include "foundation/json_date_time.h"
#include "foundation/json_read.h"

namespace mh {

Workout Workout::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .workoutTemplateBody = readRecord<WorkoutTemplateBody>(json, "workout_template_body"),
        .partnerId = readInt(json, "partner_id"),
        .createdAt = readDateTime(json, "created_at"),
        .updatedAt = readDateTime(json, "updated_at"),
    };
}

Json Workout::toJson() const {
    return {
        {"id", id},
        {"workout_template_body", workoutTemplateBody.toJson()},
        {"partner_id", partnerId},
        {"created_at", jsonOf(createdAt)},
        {"updated_at", jsonOf(updatedAt)},
    };
}

QString Workout::toString() const {
    return RecordText("Workout")
        .field("id", id)
        .field("workoutTemplateBody", workoutTemplateBody)
        .field("partnerId", partnerId)
        .field("createdAt", dateTimeText(createdAt))
        .field("updatedAt", dateTimeText(updatedAt))
        .done();
}

// QDateTime compares and hashes by instant, so 10:00 UTC and 12:00 at +02:00 count as the same
// creation time here and in operator==.
size_t qHash(const Workout& w, size_t seed) noexcept {
    return hashFields(seed, w.id, w.workoutTemplateBody, w.partnerId, w.createdAt, w.updatedAt);
}

} // namespace mh
