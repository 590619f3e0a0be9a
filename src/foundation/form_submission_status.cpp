/*
 * Each state needs its own case here, since the switch has no default and Q_UNREACHABLE tells the
 * compiler that control never gets past it; callers must pass one of the four enumerators.
 */
#include "foundation/form_submission_status.h"

namespace mh::FormSubmissionStatusEnum {

QString fieldText(FormSubmissionStatus status) {
    switch (status) {
    case FormSubmissionStatus::initial:
        return QStringLiteral("FormSubmissionStatus.initial");
    case FormSubmissionStatus::inProgress:
        return QStringLiteral("FormSubmissionStatus.inProgress");
    case FormSubmissionStatus::success:
        return QStringLiteral("FormSubmissionStatus.success");
    case FormSubmissionStatus::failure:
        return QStringLiteral("FormSubmissionStatus.failure");
    }
    Q_UNREACHABLE();
}

} // namespace mh::FormSubmissionStatusEnum
