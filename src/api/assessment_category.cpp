/*
 * Converts a category and the series nested in it to and from JSON, text and a hash. The keys of a
 * nested series belong to AssessmentSerie, so a change to them is made there.
 */
#include "api/assessment_category.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh::wire {

// Only order goes through an optional reader; initializers follow the struct's field order.
AssessmentCategory AssessmentCategory::fromJson(const Json& json) {
    return {
        .id = readInt(json, "id"),
        .name = readString(json, "name"),
        .order = readOptionalInt(json, "order"),
        .assessmentSeries = readList<AssessmentSerie>(json, "assessment_series"),
    };
}

Json AssessmentCategory::toJson() const {
    return {
        {"id", id},
        {"name", jsonOf(name)},
        {"order", order},
        {"assessment_series", jsonOf(assessmentSeries)},
    };
}

QString AssessmentCategory::toString() const {
    return RecordText("AssessmentCategory")
        .field("id", id)
        .field("name", name)
        .field("order", order)
        .field("assessmentSeries", assessmentSeries)
        .done();
}

// Covers the fields that operator== compares, so equal categories hash alike.
size_t qHash(const AssessmentCategory& category, size_t seed) noexcept {
    return hashFields(seed, category.id, category.name, category.order, category.assessmentSeries);
}

} // namespace mh::wire
