#pragma once

#include "foundation/record.h"

#include <QString>

namespace mh {

// One answer the user may choose for an assessment.
struct AvailableAssessmentValue {
    qint64 id = 0;
    QString description;
    qint64 assessmentId = 0;
    QString value; // what is submitted
    QString assessmentValueImage;

    bool operator==(const AvailableAssessmentValue&) const = default;

    static AvailableAssessmentValue fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const AvailableAssessmentValue& value, size_t seed = 0) noexcept;

} // namespace mh
