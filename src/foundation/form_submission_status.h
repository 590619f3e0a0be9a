#pragma once

// The progress of a submission to the backend.

#include <QHash>
#include <QObject>
#include <QString>

namespace mh {

// A namespace of its own gives the enumeration a meta-object, so that QML compares it by name
// (FormSubmissionStatus.Value.success).
namespace FormSubmissionStatusEnum {
Q_NAMESPACE

enum class Value {
    initial,    // nothing sent yet
    inProgress, // request under way
    success,    // accepted
    failure,    // the request failed
};
Q_ENUM_NS(Value)

inline size_t qHash(Value status, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(status), seed);
}

// The text form inside records: "FormSubmissionStatus.initial" and so on.
QString fieldText(Value status);

} // namespace FormSubmissionStatusEnum

using FormSubmissionStatus = FormSubmissionStatusEnum::Value;

} // namespace mh
