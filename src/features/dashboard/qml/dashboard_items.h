#pragma once

#include "state/state.h"
#include "theme/color_theme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace mh {

// One feature card of the dashboard and the route it opens.
struct DashboardItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString route MEMBER route)

public:
    QString key; // as the host names it in "dashboard_items"
    QString icon;
    QColor color;
    QString title;
    QString subtitle;
    QString route;

    bool operator==(const DashboardItem&) const = default;
};

// The features the host chose, in the dashboard's own order: the host's list only chooses, its
// order and repeats do not matter, and unknown keys are ignored.
std::vector<DashboardItem> dashboardItemsFor(const QStringList& chosen, const ColorTheme& colors);

extern const Provider<std::vector<DashboardItem>> dashboardItemsProvider;

} // namespace mh
