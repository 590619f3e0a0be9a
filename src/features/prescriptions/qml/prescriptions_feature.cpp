/*
 * Registers what the prescriptions feature offers the app: the routes of its list and
 * single-exercise pages, and makePrescriptionPlayback() as the playback maker for
 * PrescribedExercise.
 */
#include "features/prescriptions/prescription_playback.h"
#include "ui/bridge/feature_registry.h"

namespace mh::features::prescriptions {

void registerFeature(FeatureRegistration registration) {
    registration.addRoute(QStringLiteral("prescriptions"), QStringLiteral("PrescriptionsPage.qml"));
    registration.addRoute(QStringLiteral("prescription"), QStringLiteral("PrescriptionPage.qml"));
    registration.addPlayback<PrescribedExercise>(makePrescriptionPlayback);
}

} // namespace mh::features::prescriptions
