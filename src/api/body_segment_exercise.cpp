/*
 * Converts a body segment and its prescribed exercises to and from JSON, text and a hash, leaving
 * each exercise to PrescribedExercise.
 */
#include "api/body_segment_exercise.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

namespace {
// Shared by fromJson() and toJson() so that both use the same key. Correcting the spelling would
// make the reader look for a key the backend does not send.
constexpr const char* exercisesKey = "prescribed_execises";
}

BodySegmentExercise BodySegmentExercise::fromJson(const Json& json) {
    return {
        .bodySegmentId = readInt(json, "body_segment_id"),
        .status = readString(json, "status"),
        .label = readString(json, "label"),
        .prescribedExercises = readList<PrescribedExercise>(json, exercisesKey),
    };
}

Json BodySegmentExercise::toJson() const {
    return {
        {"body_segment_id", bodySegmentId},
        {"status", jsonOf(status)},
        {"label", jsonOf(label)},
        {exercisesKey, jsonOf(prescribedExercises)},
    };
}

QString BodySegmentExercise::toString() const {
    return RecordText("BodySegmentExercise")
        .field("bodySegmentId", bodySegmentId)
        .field("status", status)
        .field("label", label)
        .field("prescribedExercises", prescribedExercises)
        .done();
}

// Includes the exercises, so segments that differ only in them remain unequal and usually hash
// apart.
size_t qHash(const BodySegmentExercise& s, size_t seed) noexcept {
    return hashFields(seed, s.bodySegmentId, s.status, s.label, s.prescribedExercises);
}

} // namespace mh
