/*
 * Reads and writes the two groupings of assessments, leaving the elements to their own types, and
 * provides a text and a hash for the pair.
 */
#include "api/assessments_dimensions.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

// The categories use the wire record, whose entries contain series of their own beside the
// top-level list read here.
AssessmentsDimensions AssessmentsDimensions::fromJson(const Json& json) {
    return {
        .assessmentSeries = readList<AssessmentSerie>(json, "assessment_series"),
        .assessmentCategories = readList<wire::AssessmentCategory>(json, "assessment_categories"),
    };
}

Json AssessmentsDimensions::toJson() const {
    return {
        {"assessment_series", jsonOf(assessmentSeries)},
        {"assessment_categories", jsonOf(assessmentCategories)},
    };
}

QString AssessmentsDimensions::toString() const {
    return RecordText("AssessmentsDimensions")
        .field("assessmentSeries", assessmentSeries)
        .field("assessmentCategories", assessmentCategories)
        .done();
}

// Both lists count, as they do in operator==.
size_t qHash(const AssessmentsDimensions& dimensions, size_t seed) noexcept {
    return hashFields(seed, dimensions.assessmentSeries, dimensions.assessmentCategories);
}

} // namespace mh
