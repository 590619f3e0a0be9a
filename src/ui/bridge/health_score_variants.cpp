/*
 * Turns health score records into maps whose keys are what QML reads by name, so renaming a key
 * here breaks its readers.
 */
#include "ui/bridge/health_score_variants.h"

#include "features/health_score/flag_status_color.h"

#include <QColor>
#include <QVariantMap>

namespace mh {

QVariant toVariant(const UserBodyFlag& flag) {
    // The colour is worked out now, from the status; a later change of status needs a new map.
    return QVariantMap{
        {QStringLiteral("bodySegmentId"), toVariant(flag.bodySegmentId)},
        {QStringLiteral("status"), flag.status},
        {QStringLiteral("label"), flag.label},
        {QStringLiteral("statusColor"), QColor::fromRgba(flagStatusColor(flag.status))},
    };
}

QVariant toVariant(const HealthScoreState& state) {
    return QVariantMap{
        {QStringLiteral("score"), toVariant(state.score)},
        {QStringLiteral("userBodyFlags"), toVariant(state.userBodyFlags)},
        {QStringLiteral("totalBodyFlags"), state.totalBodyFlags},
    };
}

} // namespace mh
