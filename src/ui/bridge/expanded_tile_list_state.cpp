#include "ui/bridge/expanded_tile_list_state.h"

#include <QQmlEngine>

namespace mh {

ExpandedTileListState::ExpandedTileListState(QObject* parent)
    : QObject(parent) {}

void ExpandedTileListState::setMaxOpened(int maxOpened) {
    if (maxOpened == m_maxOpened)
        return;
    m_maxOpened = maxOpened;
    emit maxOpenedChanged();
}

ExpandedTileController* ExpandedTileListState::controller(int index) {
    if (index < 0)
        return nullptr;
    // A list that grew after it was made still gets a controller for every card.
    while (m_controllers.size() <= static_cast<size_t>(index)) {
        auto* controller = new ExpandedTileController(this);
        // Handed to QML by a method call: the list keeps it, not the script that asked.
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        m_controllers.push_back(controller);
    }
    return m_controllers[index];
}

void ExpandedTileListState::tapped(int index) {
    ExpandedTileController* tapped = controller(index);
    if (!tapped)
        return;
    m_open.removeAll(index);
    if (tapped->isExpanded()) {
        // A loop rather than one step, so that a limit lowered while cards were open holds too.
        while (!m_open.isEmpty() && m_open.size() >= m_maxOpened)
            controller(m_open.takeLast())->collapse();
        m_open.append(index);
    }
    emit openOrderChanged();
}

} // namespace mh
