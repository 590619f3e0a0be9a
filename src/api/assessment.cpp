/*
 * Moves one assessment between the backend's JSON, the record in memory, a readable text and a
 * hash. fromJson() and toJson() use the same keys, so what one writes the other can read. The
 * completed flag stands apart: neither JSON direction carries it, copyWith() sets it, and the text
 * and hash still include it. A field added to the struct has to be added by hand to the lists
 * here, because only the comparison follows the struct by itself.
 */
#include "api/assessment.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

// Changes the flag on a full copy, so a record held elsewhere keeps its old state. fromJson()
// leaves the flag false, and a caller that knows the user's answers can turn it on here.
Assessment Assessment::copyWith(bool completed) const {
    Assessment copy = *this;
    copy.isCompleted = completed;
    return copy;
}

// The designated initializers must stand in the order in which the struct declares its fields, so
// moving a field in the header means moving it here too. The nullable readers fill the
// std::optional ids. A type label that matches no known one throws DecodeError, and then no record
// is made at all.
Assessment Assessment::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .partnerId = readInt(json, "partner_id"),
        .label = readString(json, "label"),
        .assessmentThumbnail = readOptionalString(json, "assessment_thumbnail"),
        .assessmentVideo = readOptionalString(json, "assessment_video"),
        .assessmentType =
            assessmentTypeFromLabel(readString(json, "assessment_type"), "assessment_type"),
        .assessmentSeriesId = readNullableInt(json, "assessment_series_id"),
        .assessmentCategoryId = readNullableInt(json, "assessment_category_id"),
        .cues = readStringList(json, "cues"),
        .description = readString(json, "description"),
        .availableAssessmentValues =
            readList<AvailableAssessmentValue>(json, "available_assessment_values"),
        .isBilateral = readBool(json, "is_bilateral"),
        .isCompleted = false,
        .assessmentQuestion = readOptionalString(json, "assessment_question"),
        .answeringDirections = readOptionalString(json, "answering_directions"),
        .subAssessmentOrder = readOptionalInt(json, "sub_assessment_order"),
        .primaryAssessmentId = readNullableInt(json, "primary_assessment_id"),
    };
}

// The type goes out as its label rather than its number, because fromJson() looks it up by label.
// Since the completed flag is not written, a record with isCompleted true comes back with false
// and no longer equals the one it was made from.
Json Assessment::toJson() const {
    return {
        {"id", id},
        {"partner_id", partnerId},
        {"label", jsonOf(label)},
        {"assessment_thumbnail", jsonOf(assessmentThumbnail)},
        {"assessment_video", jsonOf(assessmentVideo)},
        {"assessment_type", jsonOf(assessmentTypeLabel(assessmentType))},
        {"assessment_series_id", jsonOf(assessmentSeriesId)},
        {"assessment_category_id", jsonOf(assessmentCategoryId)},
        {"cues", jsonOf(cues)},
        {"description", jsonOf(description)},
        {"available_assessment_values", jsonOf(availableAssessmentValues)},
        {"is_bilateral", isBilateral},
        {"assessment_question", jsonOf(assessmentQuestion)},
        {"answering_directions", jsonOf(answeringDirections)},
        {"sub_assessment_order", subAssessmentOrder},
        {"primary_assessment_id", jsonOf(primaryAssessmentId)},
    };
}

// Fields appear in declaration order, under their C++ names and not the wire keys.
QString Assessment::toString() const {
    return RecordText("Assessment")
        .field("id", id)
        .field("partnerId", partnerId)
        .field("label", label)
        .field("assessmentThumbnail", assessmentThumbnail)
        .field("assessmentVideo", assessmentVideo)
        .field("assessmentType", assessmentType)
        .field("assessmentSeriesId", assessmentSeriesId)
        .field("assessmentCategoryId", assessmentCategoryId)
        .field("cues", cues)
        .field("description", description)
        .field("availableAssessmentValues", availableAssessmentValues)
        .field("isBilateral", isBilateral)
        .field("isCompleted", isCompleted)
        .field("assessmentQuestion", assessmentQuestion)
        .field("answeringDirections", answeringDirections)
        .field("subAssessmentOrder", subAssessmentOrder)
        .field("primaryAssessmentId", primaryAssessmentId)
        .done();
}

// Takes in the same fields as the defaulted operator==, so equal records get equal hashes. A
// completed copy may therefore land in another bucket than the record it was copied from.
size_t qHash(const Assessment& a, size_t seed) noexcept {
    return hashFields(seed, a.id, a.partnerId, a.label, a.assessmentThumbnail, a.assessmentVideo,
                      a.assessmentType, a.assessmentSeriesId, a.assessmentCategoryId, a.cues,
                      a.description, a.availableAssessmentValues, a.isBilateral, a.isCompleted,
                      a.assessmentQuestion, a.answeringDirections, a.subAssessmentOrder,
                      a.primaryAssessmentId);
}

} // namespace mh
