/*
 * Maps the host's starting page name, with the ids it may carry, to the route that opens first.
 */
#include "ui/bridge/start_route.h"

#include <QStringList>

namespace mh {

StartRoute startRouteFor(const QString& startingPage, std::optional<qint64> assessmentId,
                         std::optional<qint64> reliefId) {
    static const QStringList plainPages{
        QStringLiteral("assessments"), QStringLiteral("prescriptions"), QStringLiteral("workout"),
        QStringLiteral("minis"), QStringLiteral("movement-health-dashboard")};
    // Only the id belonging to the page counts: "relief" without a reliefId gives empty-keys even
    // when an assessmentId is present.
    const auto withId = [&](std::optional<qint64> id) {
        return id ? StartRoute{startingPage, id} : StartRoute{QStringLiteral("empty-keys"), {}};
    };
    if (startingPage == QLatin1String("assessment"))
        return withId(assessmentId);
    if (startingPage == QLatin1String("relief"))
        return withId(reliefId);
    if (plainPages.contains(startingPage))
        return {startingPage, {}};
    return {QStringLiteral("directory"), {}};
}

} // namespace mh
