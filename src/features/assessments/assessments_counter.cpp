/*
 * Sums completed and total rows over the categories and formats the result as a short text. The
 * counter is a plain value with equality and a matching hash.
 */
#include "features/assessments/assessments_counter.h"

#include <algorithm>

namespace mh {

QString AssessmentsCounter::text() const {
    return QStringLiteral("%1/%2 complete").arg(completed).arg(total);
}

QString AssessmentsCounter::toString() const {
    return RecordText("AssessmentsCounter")
        .field("completed", completed)
        .field("total", total)
        .done();
}

size_t qHash(const AssessmentsCounter& counter, size_t seed) noexcept {
    return hashFields(seed, counter.completed, counter.total);
}

// An empty list gives 0/0. Two categories with 1 of 4 and 2 of 6 rows completed add up to 3 of 10.
AssessmentsCounter countAssessments(const std::vector<AssessmentCategory>& categories) {
    AssessmentsCounter counter;
    for (const AssessmentCategory& category : categories) {
        const auto& infos = category.assessmentInfos;
        counter.total += int(infos.size());
        counter.completed += int(std::count_if(
            infos.begin(), infos.end(), [](const AssessmentInfo& i) { return i.isCompleted; }));
    }
    return counter;
}

} // namespace mh
