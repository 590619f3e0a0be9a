/*
 * Maps a stored answer to and from its snake_case JSON, and prints and hashes it. fromJson and
 * toJson list the same eight keys, so a renamed key has to change in both.
 */
#include "api/user_assessment_value.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

// The three value fields stay optional, so an answer that has no value is told apart from one
// whose text is empty.
UserAssessmentValue UserAssessmentValue::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .userId = readString(json, "user_id"),
        .tavoUserId = readInt(json, "tavo_user_id"),
        .partnerId = readInt(json, "partner_id"),
        .assessmentId = readInt(json, "assessment_id"),
        .value = readNullableString(json, "value"),
        .leftValue = readNullableString(json, "left_value"),
        .rightValue = readNullableString(json, "right_value"),
    };
}

Json UserAssessmentValue::toJson() const {
    // Each entry is a pair that starts with a string, which makes the JSON library build an
    // object; one entry of another shape would turn the whole list into an array.
    return {
        {"id", id},
        {"user_id", jsonOf(userId)},
        {"tavo_user_id", tavoUserId},
        {"partner_id", partnerId},
        {"assessment_id", assessmentId},
        {"value", jsonOf(value)},
        {"left_value", jsonOf(leftValue)},
        {"right_value", jsonOf(rightValue)},
    };
}

QString UserAssessmentValue::toString() const {
    return RecordText("UserAssessmentValue")
        .field("id", id)
        .field("userId", userId)
        .field("tavoUserId", tavoUserId)
        .field("partnerId", partnerId)
        .field("assessmentId", assessmentId)
        .field("value", value)
        .field("leftValue", leftValue)
        .field("rightValue", rightValue)
        .done();
}

size_t qHash(const UserAssessmentValue& value, size_t seed) noexcept {
    return hashFields(seed, value.id, value.userId, value.tavoUserId, value.partnerId,
                      value.assessmentId, value.value, value.leftValue, value.rightValue);
}

} // namespace mh
