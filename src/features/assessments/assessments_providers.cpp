#include "features/assessments/assessments_providers.h"

#include <QCoro/QCoroTimer>

#include <chrono>

namespace mh {

QCoro::Task<Assessment> loadAssessment(Ref ref, qint64 id) {
    // The repository is read, not watched: a new one must not reload an open assessment.
    const auto repository = ref.read(assessmentsRepositoryProvider);
    co_return co_await repository->getAssessment(id);
}

QCoro::Task<std::vector<AssessmentCategory>> loadAssessmentCategories(Ref ref) {
    const QString userId =
        ref.watch(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.userId; });
    // A new user id usually comes with a new key, and this holder may hear of it before the API
    // client does: the repository is read once the change has reached every holder.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!ref.mounted())
        co_return {}; // disposed meanwhile: nobody takes this result
    const auto repository = ref.read(assessmentsRepositoryProvider);
    co_return co_await repository->getAssessmentCategories(userId);
}

} // namespace mh
