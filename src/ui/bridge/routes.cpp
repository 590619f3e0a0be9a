/*
 * Turns a route name into the URL of a page compiled into the binary, and adds the name to the
 * properties the page gets. One table in routePageFile() holds the mapping, and Routes::page()
 * puts the resource folder before its result.
 */
#include "ui/bridge/routes.h"

#include <QHash>

namespace mh {

QString routePageFile(const QString& routeName) {
    // Built on the first call and shared by later ones. A new page needs its route entered here.
    static const QHash<QString, QString> files{
        {QStringLiteral("directory"), QStringLiteral("directory/DirectoryPage.qml")},
        {QStringLiteral("movement-health-dashboard"),
         QStringLiteral("dashboard/HealthDashboardPage.qml")},
        {QStringLiteral("empty-keys"), QStringLiteral("app/ErrorEmptyKeysPage.qml")},
        {QStringLiteral("assessments"), QStringLiteral("assessments/AssessmentsPage.qml")},
        {QStringLiteral("assessment"), QStringLiteral("assessment/AssessmentPage.qml")},
        {QStringLiteral("assessment-series"),
         QStringLiteral("assessment_series/AssessmentSeriesPage.qml")},
        {QStringLiteral("health-score"), QStringLiteral("health_score/HealthScorePage.qml")},
        {QStringLiteral("prescriptions"), QStringLiteral("prescriptions/PrescriptionsPage.qml")},
        {QStringLiteral("prescription"), QStringLiteral("prescription/PrescriptionPage.qml")},
        {QStringLiteral("workout"), QStringLiteral("session_builder/SessionBuilderPage.qml")},
        {QStringLiteral("buildr-session-loading"),
         QStringLiteral("session_builder/SessionLoadingPage.qml")},
        {QStringLiteral("buildr-session-overview"),
         QStringLiteral("session_builder/SessionDetailsPage.qml")},
        {QStringLiteral("minis"), QStringLiteral("sessions/SessionsPage.qml")},
        {QStringLiteral("relief"), QStringLiteral("relief/ReliefPage.qml")},
        {QStringLiteral("relief-flow"), QStringLiteral("relief/ReliefFlowPage.qml")},
        {QStringLiteral("workout-session-screen"),
         QStringLiteral("workout_session/SessionExercisesPage.qml")},
    };
    // A name outside the table, the empty one included, gives the placeholder instead of an error.
    return files.value(routeName, QStringLiteral("app/PlaceholderPage.qml"));
}

QUrl Routes::page(const QString& routeName) const {
    // For "relief" this gives qrc:/MovementHealth/qml/relief/ReliefPage.qml.
    return QUrl(QStringLiteral("qrc:/MovementHealth/qml/") + routePageFile(routeName));
}

QVariantMap Routes::properties(const QString& routeName, const QVariantMap& properties) const {
    // The caller's map stays as it is; a routeName already in it is replaced in the copy.
    QVariantMap withName = properties;
    withName.insert(QStringLiteral("routeName"), routeName);
    return withName;
}

} // namespace mh
