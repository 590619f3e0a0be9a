/*
 * Registers the two routes of the relief feature, its entry page and the flow page, under their
 * QML files.
 */
#include "ui/bridge/feature_registry.h"

namespace mh::features::relief {

void registerFeature(FeatureRegistration registration) {
    registration.addRoute(QStringLiteral("relief"), QStringLiteral("ReliefPage.qml"));
    registration.addRoute(QStringLiteral("relief-flow"), QStringLiteral("ReliefFlowPage.qml"));
}

} // namespace mh::features::relief
