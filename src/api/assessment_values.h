#pragma once

#include "foundation/record.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <variant>

namespace mh {

// The answer to a bilateral assessment: one value per body side.
struct BilateralValue {
    QString leftValue;
    QString rightValue;

    bool operator==(const BilateralValue&) const = default;
};

// The answer to one assessment: a text, or a text per side for a bilateral one.
using AssessmentValue = std::variant<QString, BilateralValue>;

// Answers keyed by assessment id, as they are posted.
using AssessmentValues = QMap<qint64, AssessmentValue>;

// { "12": "3", "14": { "left_value": "2", "right_value": "4" } }: ids as decimal text.
Json assessmentValuesJson(const AssessmentValues& values);
// The same shape as a map, for the screens.
QVariantMap assessmentValuesMap(const AssessmentValues& values);

} // namespace mh
