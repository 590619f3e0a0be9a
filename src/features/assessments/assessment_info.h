#pragma once

#include "api/assessment.h"
#include "api/assessment_serie.h"
#include "foundation/record.h"

#include <QString>

#include <optional>
#include <vector>

namespace mh {

// One row of the assessments page: a whole series (assessmentSeriesId set) or one assessment
// (assessmentId set); exactly one of the two is set.
struct AssessmentInfo {
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QString description;
    QString thumbnail;
    bool isCompleted = false;
    std::optional<qint64> assessmentSeriesId;
    std::optional<qint64> assessmentId;
    std::vector<Assessment> assessments; // the members of a series; empty for one assessment

    // The members do not take part, so a row keeps its identity while its members reload.
    bool operator==(const AssessmentInfo& other) const;

    // Completed when any member is.
    static AssessmentInfo forSeries(const AssessmentSerie& serie, std::vector<Assessment> members);
    static AssessmentInfo forAssessment(const Assessment& assessment);

    QString toString() const;
};

size_t qHash(const AssessmentInfo& info, size_t seed = 0) noexcept;

} // namespace mh
