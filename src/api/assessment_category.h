#pragma once

#include "api/assessment_serie.h"
#include "foundation/record.h"

#include <QString>

#include <vector>

namespace mh::wire {

// A category of assessments as the backend sends it. The assessments page has a record of the
// same name (mh::AssessmentCategory) built from this one.
struct AssessmentCategory {
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    std::vector<AssessmentSerie> assessmentSeries;

    bool operator==(const AssessmentCategory&) const = default;

    static AssessmentCategory fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const AssessmentCategory& category, size_t seed = 0) noexcept;

} // namespace mh::wire
