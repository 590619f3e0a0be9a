/*
 * Registers the directory's single page under the route name "directory".
 */
#include "ui/bridge/feature_registry.h"

namespace mh::features::directory {

void registerFeature(FeatureRegistration registration) {
    registration.addRoute(QStringLiteral("directory"), QStringLiteral("DirectoryPage.qml"));
}

} // namespace mh::features::directory
