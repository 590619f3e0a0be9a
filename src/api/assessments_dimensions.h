/*
 * Bundles the series list and the category list into one value that is decoded, compared and
 * hashed as a whole.
 */
#pragma once

#include "api/assessment_category.h"
#include "api/assessment_serie.h"
#include "foundation/record.h"

#include <vector>

namespace mh {

// How the assessments are grouped into series and categories.
struct AssessmentsDimensions {
    std::vector<AssessmentSerie> assessmentSeries;
    // The wire:: prefix matters, because mh has another record called AssessmentCategory.
    std::vector<wire::AssessmentCategory> assessmentCategories;

    bool operator==(const AssessmentsDimensions&) const = default;

    static AssessmentsDimensions fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const AssessmentsDimensions& dimensions, size_t seed = 0) noexcept;

} // namespace mh
