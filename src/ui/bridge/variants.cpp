/*
 * Hands usage counts to QML as a map instead of a wrapped record, so the keys are the property
 * names QML reads and must stay as they are.
 */
#include "ui/bridge/variants.h"

#include <QVariantMap>

namespace mh {

QVariant toVariant(const UsageData& usage) {
    return QVariantMap{
        {QStringLiteral("assessmentsStarted"), usage.assessmentsStarted},
        {QStringLiteral("assessmentsSubmitted"), usage.assessmentsSubmitted},
        {QStringLiteral("exercisesViewed"), usage.exercisesViewed},
        {QStringLiteral("workoutsStarted"), usage.workoutsStarted},
        {QStringLiteral("workoutsCompleted"), usage.workoutsCompleted},
    };
}

} // namespace mh
