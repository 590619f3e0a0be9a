#pragma once

// The progress of a submission to the backend.

#include <QHash>
#include <QString>

namespace mh {

enum class FormSubmissionStatus {
    initial,    // nothing sent yet
    inProgress, // request under way
    success,    // accepted
    failure,    // the request failed
};

inline size_t qHash(FormSubmissionStatus status, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(status), seed);
}

// The text form inside records: "FormSubmissionStatus.initial" and so on.
QString fieldText(FormSubmissionStatus status);

} // namespace mh
