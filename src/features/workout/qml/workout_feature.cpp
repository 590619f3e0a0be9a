/*
 * Ties the workout feature's route names to the QML pages that serve them.
 */
#include "ui/bridge/feature_registry.h"

namespace mh::features::workout {

void registerFeature(FeatureRegistration registration) {
    // The workout gallery shots use this name and minis as startingPage values, so the spellings
    // have to stay the same.
    registration.addRoute(QStringLiteral("workout"), QStringLiteral("SessionBuilderPage.qml"));
    registration.addRoute(QStringLiteral("buildr-session-loading"),
                          QStringLiteral("SessionLoadingPage.qml"));
    registration.addRoute(QStringLiteral("buildr-session-overview"),
                          QStringLiteral("SessionDetailsPage.qml"));
    registration.addRoute(QStringLiteral("minis"), QStringLiteral("SessionsPage.qml"));
}

} // namespace mh::features::workout
