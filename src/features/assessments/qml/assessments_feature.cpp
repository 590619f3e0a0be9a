/*
 * Ties three route names to their QML pages. The dashboard's assessments card opens its page by
 * the first name, so the two texts must agree.
 */
#include "ui/bridge/feature_registry.h"

namespace mh::features::assessments {

void registerFeature(FeatureRegistration registration) {
    registration.addRoute(QStringLiteral("assessments"), QStringLiteral("AssessmentsPage.qml"));
    registration.addRoute(QStringLiteral("assessment"), QStringLiteral("AssessmentPage.qml"));
    registration.addRoute(QStringLiteral("assessment-series"),
                          QStringLiteral("AssessmentSeriesPage.qml"));
}

} // namespace mh::features::assessments
