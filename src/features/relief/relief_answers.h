#pragma once

#include "api/relief_resource.h"

#include <QVariant>
#include <QVariantMap>

namespace mh {

// One answer as the relief endpoint takes it: a map (the two sides of a bilateral assessment)
// becomes "{left_value: 3, right_value: 4}", anything else its plain text.
QString reliefAnswerText(const QVariant& value);

// Puts every answer into values under its key, replacing an earlier answer to the same
// assessment. Null and undefined values are no answers and are left out.
void addReliefAnswers(ReliefAssessmentValues& values, const QVariantMap& answers);

} // namespace mh
