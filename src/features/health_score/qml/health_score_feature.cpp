/*
 * Makes the health score page reachable under the route name "health-score".
 */
#include "ui/bridge/feature_registry.h"

namespace mh::features::health_score {

void registerFeature(FeatureRegistration registration) {
    registration.addRoute(QStringLiteral("health-score"), QStringLiteral("HealthScorePage.qml"));
}

} // namespace mh::features::health_score
