#pragma once

#include "foundation/record.h"

#include <QString>

#include <optional>

namespace mh {

// An answer the user has already given; a bilateral assessment has a left and a right value.
struct UserAssessmentValue {
    qint64 id = 0;
    QString userId;
    qint64 tavoUserId = 0;
    qint64 partnerId = 0;
    qint64 assessmentId = 0;
    std::optional<QString> value;
    std::optional<QString> leftValue;
    std::optional<QString> rightValue;

    bool operator==(const UserAssessmentValue&) const = default;

    static UserAssessmentValue fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const UserAssessmentValue& value, size_t seed = 0) noexcept;

} // namespace mh
