#pragma once

// The dashboard's cards as QML reads them.

#include "features/dashboard/qml/dashboard_items.h"
#include "ui/bridge/qml_registration.h"

namespace mh::qml {

MH_QML_RECORD(DashboardItem, dashboardItem)

} // namespace mh::qml
