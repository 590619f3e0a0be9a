#pragma once

#include <QString>

#include <optional>

namespace mh {

// The first page of the module for the host's starting page. Unknown names open the directory;
// a page that needs an id and has none opens the empty-keys page.
struct StartRoute {
    QString name;             // the route name of the page
    std::optional<qint64> id; // the assessment or relief id it opens

    bool operator==(const StartRoute&) const = default;
};

StartRoute startRouteFor(const QString& startingPage, std::optional<qint64> assessmentId,
                         std::optional<qint64> reliefId);

} // namespace mh
