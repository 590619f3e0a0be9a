/*
 * Reads the card list once the QML element is complete and again on each notice from its provider,
 * signalling QML only when the list differs from the held one.
 */
#include "features/dashboard/qml/dashboard_cards.h"

#include "ui/bridge/module_runtime.h"

namespace mh {

void DashboardCards::componentComplete() {
    m_container = &ModuleRuntime::of(this).container();
    m_subscription = m_container->subscribe(dashboardItemsProvider, [this] { update(); });
    update();
}

void DashboardCards::update() {
    auto items = m_container->read(dashboardItemsProvider);
    if (items == m_items)
        return;
    m_items = std::move(items);
    emit itemsChanged();
}

} // namespace mh
