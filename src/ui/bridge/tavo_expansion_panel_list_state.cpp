/*
 * Remembers the one open value and turns a press into an ordered series of callbacks.
 */
#include "ui/bridge/tavo_expansion_panel_list_state.h"

namespace mh {

TavoExpansionPanelListState::TavoExpansionPanelListState(QObject* parent)
    : QObject(parent) {}

void TavoExpansionPanelListState::press(int index, const QList<int>& values) {
    if (index < 0 || index >= values.size())
        return;
    const bool wasOpen = isOpen(values[index]);
    // With values 1, 2, 3 and 1 open, pressing index 2 reports (0, false) and then (2, true).
    for (int other = 0; other < values.size(); ++other) {
        if (other != index && isOpen(values[other]))
            emit expansionCallback(other, false);
    }
    m_open = wasOpen ? std::nullopt : std::optional(values[index]);
    emit openValueChanged();
    emit expansionCallback(index, !wasOpen);
}

} // namespace mh
