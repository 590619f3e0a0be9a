#pragma once

// The dashboard's cards, as the host's settings give them, as its page watches them.

#include "features/dashboard/qml/dashboard_items.h"
#include "ui/bridge/watch.h"

#include <vector>

namespace mh::qml {

class DashboardItemsWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(std::vector<mh::DashboardItem> value READ value NOTIFY changed)
public:
    std::vector<DashboardItem> value() const { return valueAs<std::vector<DashboardItem>>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, dashboardItemsProvider, std::move(onChange));
    }
};

} // namespace mh::qml
