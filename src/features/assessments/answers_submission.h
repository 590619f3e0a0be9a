#pragma once

#include "api/assessment_values.h"
#include "foundation/form_submission_status.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace mh {

// Posts answers for the current user and reports the progress through setStatus: inProgress at
// once, then success or failure. After a success the assessments list is reloaded and one
// submission is counted, also when the page that posted has gone meanwhile: the answers are
// stored on the backend either way. setStatus must check that its controller still exists.
QCoro::Task<> submitAnswerValues(Ref ref, AssessmentValues values,
                                 std::function<void(FormSubmissionStatus)> setStatus);

} // namespace mh
