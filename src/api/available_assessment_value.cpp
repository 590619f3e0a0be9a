/*
 * Converts one selectable answer between JSON and its record and supplies its text and hash.
 * Assessment reads and writes lists of these, so a change to the keys here also changes the JSON
 * of an assessment.
 */
#include "api/available_assessment_value.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

// The image goes through an optional reader, the other keys do not. value is read as a string, so
// a number has to arrive as text.
AvailableAssessmentValue AvailableAssessmentValue::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .description = readString(json, "description"),
        .assessmentId = readInt(json, "assessment_id"),
        .value = readString(json, "value"),
        .assessmentValueImage = readOptionalString(json, "assessment_value_image"),
    };
}

Json AvailableAssessmentValue::toJson() const {
    return {
        {"id", id},
        {"description", jsonOf(description)},
        {"assessment_id", assessmentId},
        {"value", jsonOf(value)},
        {"assessment_value_image", jsonOf(assessmentValueImage)},
    };
}

QString AvailableAssessmentValue::toString() const {
    return RecordText("AvailableAssessmentValue")
        .field("id", id)
        .field("description", description)
        .field("assessmentId", assessmentId)
        .field("value", value)
        .field("assessmentValueImage", assessmentValueImage)
        .done();
}

// Follows operator==, so two answers with the same value but different ids are distinct.
size_t qHash(const AvailableAssessmentValue& value, size_t seed) noexcept {
    return hashFields(seed, value.id, value.description, value.assessmentId, value.value,
                      value.assessmentValueImage);
}

} // namespace mh
