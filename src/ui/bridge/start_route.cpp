/*
 * Picks the first route by comparing the host's page name with the known names, and carries the id
 * together with the property it belongs to, so that properties() can build the page's map without
 * knowing the route.
 */
#include "ui/bridge/start_route.h"

#include <QStringList>

namespace mh {

StartRoute startRouteFor(const QString& startingPage, std::optional<qint64> assessmentId,
                         std::optional<qint64> reliefId) {
    static const QStringList plainPages{
        QStringLiteral("assessments"), QStringLiteral("prescriptions"), QStringLiteral("workout"),
        QStringLiteral("minis"), QStringLiteral("movement-health-dashboard")};
    const auto withId = [&](std::optional<qint64> id, const QString& property) {
        // Only presence is tested, so an id of 0 still opens the page.
        return id ? StartRoute{startingPage, id, property}
                  : StartRoute{QStringLiteral("empty-keys"), {}, {}};
    };
    if (startingPage == QLatin1String("assessment"))
        return withId(assessmentId, QStringLiteral("assessmentId"));
    if (startingPage == QLatin1String("relief"))
        return withId(reliefId, QStringLiteral("reliefId"));
    if (plainPages.contains(startingPage))
        return {startingPage, {}};
    return {QStringLiteral("directory"), {}};
}

QVariantMap StartRoute::properties() const {
    // For the relief page with id 7 this is {reliefId: 7}.
    return id ? QVariantMap{{idProperty, *id}} : QVariantMap();
}

} // namespace mh
