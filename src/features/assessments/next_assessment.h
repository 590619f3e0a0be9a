#pragma once

#include "features/assessments/assessment_category.h"
#include "features/assessments/assessments_providers.h"

#include <optional>
#include <vector>

namespace mh {

// The assessment that follows the single entry of assessmentId in the first category that lists
// it: the next entry's assessment id, none after the last entry or when the next entry is a
// series. None when no single entry has that id. No wrap-around, no step into the next category.
std::optional<qint64> nextAssessmentId(const std::vector<AssessmentCategory>& categories,
                                       qint64 assessmentId);

std::optional<qint64> nextAssessmentIdOf(Ref& ref, qint64 assessmentId);

// The "Continue" target after an assessment. It never creates the list: while nothing else
// watches the list (the module started on one assessment) there is no next assessment. A reload
// looks in the list it replaces; a failed one gives none.
inline const Family<qint64, Provider<std::optional<qint64>>> nextAssessmentIdProvider{
    [](const qint64& assessmentId) {
        return Provider<std::optional<qint64>>(
            "nextAssessmentIdProvider",
            [assessmentId](Ref& ref) { return nextAssessmentIdOf(ref, assessmentId); });
    }};

} // namespace mh
