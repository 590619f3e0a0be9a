/*
 * Text and hash forms of an assessment category, both built from the same fields.
 */
#include "features/assessments/assessment_category.h"

namespace mh {

QString AssessmentCategory::toString() const {
    return RecordText("AssessmentCategory")
        .field("id", id)
        .field("name", name)
        .field("order", order)
        .field("assessmentInfos", assessmentInfos)
        .done();
}

// Equal categories must hash alike, so hash only fields that equality compares.
size_t qHash(const AssessmentCategory& category, size_t seed) noexcept {
    return hashFields(seed, category.id, category.name, category.order, category.assessmentInfos);
}

} // namespace mh
