/*
 * Looks up the successor of an assessment: one function scans the category lists and stops at the
 * first match, the other feeds it the provider's current value.
 */
#include "features/assessments/next_assessment.h"

namespace mh {

std::optional<qint64> nextAssessmentId(const std::vector<AssessmentCategory>& categories,
                                       qint64 assessmentId) {
    for (const AssessmentCategory& category : categories) {
        const auto& infos = category.assessmentInfos;
        for (qsizetype i = 0; i < infos.size(); ++i) {
            if (infos[i].assessmentId != assessmentId)
                continue;
            if (i + 1 == infos.size())
                return std::nullopt;
            // With ids 4, 7, 9 in a category, 7 gives 9, while 9 has already returned nothing
            // above.
            return infos[i + 1].assessmentId;
        }
    }
    return std::nullopt;
}

std::optional<qint64> nextAssessmentIdOf(Ref& ref, qint64 assessmentId) {
    if (!ref.exists(assessmentsProvider))
        return std::nullopt;
    const auto list = ref.watch(assessmentsProvider);
    // Loading is not tested here, so a reload that still carries its old value goes on to the
    // search.
    if (list.hasError() || !list.hasValue())
        return std::nullopt;
    return nextAssessmentId(list.value(), assessmentId);
}

} // namespace mh
