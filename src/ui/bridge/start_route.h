#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace mh {

// The first page of the module for the host's starting page. Unknown names open the directory;
// a page that needs an id and has none opens the empty-keys page.
struct StartRoute {
    QString name;             // the route name of the page
    std::optional<qint64> id; // the assessment or relief id it opens
    QString idProperty;       // the page's property that takes the id

    bool operator==(const StartRoute&) const = default;

    // What the page is opened with: the id under its property, or nothing.
    QVariantMap properties() const;
};

StartRoute startRouteFor(const QString& startingPage, std::optional<qint64> assessmentId,
                         std::optional<qint64> reliefId);

} // namespace mh
