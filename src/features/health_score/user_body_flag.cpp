/*
 * Converts a body flag to and from JSON and gives it a text form and a hash. Reading and writing
 * use the same three keys, so a rename must be made on both sides. The status colour is derived
 * from the status and is not written.
 */
#include "features/health_score/user_body_flag.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

UserBodyFlag UserBodyFlag::fromJson(const Json& json) {
    return {
        .bodySegmentId = readInt(json, "body_segment_id"),
        .status = readString(json, "status"),
        .label = readString(json, "label"),
    };
}

Json UserBodyFlag::toJson() const {
    return {
        {"body_segment_id", bodySegmentId},
        {"status", jsonOf(status)},
        {"label", jsonOf(label)},
    };
}

QString UserBodyFlag::toString() const {
    return RecordText("UserBodyFlag")
        .field("bodySegmentId", bodySegmentId)
        .field("status", status)
        .field("label", label)
        .done();
}

// Covers exactly the fields that operator== compares, since equal flags must have equal hashes.
size_t qHash(const UserBodyFlag& flag, size_t seed) noexcept {
    return hashFields(seed, flag.bodySegmentId, flag.status, flag.label);
}

} // namespace mh
