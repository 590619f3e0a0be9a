#pragma once

#include "state/state.h"
#include "theme/text_theme.h"
#include "ui/bridge/start_route.h"

#include <QColor>
#include <QFont>

namespace mh {

// What the root app is built from: the route it starts on and its theme. A new key means a new
// page stack; any other change restyles the pages that are open.
struct AppConfiguration {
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
};

extern const Provider<AppConfiguration> appConfigurationProvider;

} // namespace mh
