/*
 * Registers the dashboard's page under the route name that its gallery shots start on.
 */
#include "ui/bridge/feature_registry.h"

namespace mh::features::dashboard {

void registerFeature(FeatureRegistration registration) {
    registration.addRoute(QStringLiteral("movement-health-dashboard"),
                          QStringLiteral("HealthDashboardPage.qml"));
}

} // namespace mh::features::dashboard
