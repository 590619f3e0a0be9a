#pragma once

#include "state/state.h"
#include "theme/text_theme.h"
#include "ui/bridge/start_route.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariant>

namespace mh {

// What the root app is built from: the route it starts on and its theme. A new key means a new
// page stack; any other change restyles the pages that are open.
struct AppConfiguration {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString initialRoute READ initialRouteName)
    // The id the first page opens; undefined when it needs none.
    Q_PROPERTY(QVariant initialRouteId READ initialRouteId)
    // The first page's route arguments.
    Q_PROPERTY(QVariantMap initialRouteProperties READ initialRouteProperties)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(bool appBarTransparent MEMBER appBarTransparent)
    Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground)
    Q_PROPERTY(QColor appBarForeground MEMBER appBarForeground)
    Q_PROPERTY(QFont appBarTitleFont MEMBER appBarTitleFont)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(int filledButtonElevation MEMBER filledButtonElevation)
    Q_PROPERTY(QFont buttonFont MEMBER buttonFont)

public:
    QString title;
    QString key;
    StartRoute initialRoute;
    QColor primary;
    bool appBarTransparent = false;
    QColor appBarBackground;
    QColor appBarForeground; // title and icons
    QFont appBarTitleFont;
    QColor textColor; // body and display roles
    int filledButtonElevation = 6;
    QFont buttonFont;

    bool operator==(const AppConfiguration&) const = default;

    QString initialRouteName() const { return initialRoute.name; }
    QVariant initialRouteId() const {
        return initialRoute.id ? QVariant::fromValue(*initialRoute.id) : QVariant();
    }
    QVariantMap initialRouteProperties() const { return initialRoute.properties(); }
};

extern const Provider<AppConfiguration> appConfigurationProvider;

} // namespace mh
