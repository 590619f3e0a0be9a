#include "features/assessments/assessments_providers.h"

namespace mh {

QCoro::Task<Assessment> loadAssessment(Ref ref, qint64 id) {
    // The repository is read, not watched: a new one must not reload an open assessment.
    const auto repository = ref.read(assessmentsRepositoryProvider);
    co_return co_await repository->getAssessment(id);
}

QCoro::Task<std::vector<AssessmentCategory>> loadAssessmentCategories(Ref ref) {
    const QString userId =
        ref.watch(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.userId; });
    const auto repository = ref.read(assessmentsRepositoryProvider);
    co_return co_await repository->getAssessmentCategories(userId);
}

} // namespace mh
