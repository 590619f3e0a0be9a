/*
 * Coroutine that posts assessment answers and then refreshes the state that depends on them.
 */
#include "features/assessments/answers_submission.h"

#include "features/assessments/assessments_providers.h"
#include "host/usage_data_manager.h"

#include <QPointer>

namespace mh {

QCoro::Task<> submitAnswerValues(Ref ref, AssessmentValues values,
                                 std::function<void(FormSubmissionStatus)> setStatus) {
    setStatus(FormSubmissionStatus::inProgress);
    // The container may be destroyed during the await, so it is checked again afterwards through
    // this pointer.
    const QPointer<Container> container(&ref.container());
    // Covers the provider reads too, so an exception there is also reported as a failure.
    try {
        const QString userId = ref.read(moduleKeysManagerProvider).userId;
        const auto repository = ref.read(assessmentsRepositoryProvider);
        co_await repository->submitAssessmentValue(userId, std::move(values));
    } catch (...) {
        setStatus(FormSubmissionStatus::failure);
        co_return;
    }
    setStatus(FormSubmissionStatus::success);
    if (!container)
        co_return;
    container->invalidate(assessmentsProvider);
    container->notifier(usageDataManagerProvider).incrementAssessmentsSubmitted();
}

} // namespace mh
