/*
 * Flips or clears one open flag, which ExpandedTileListState::tapped() reads, calling collapse()
 * on cards beyond its limit.
 */
#include "ui/bridge/expanded_tile_controller.h"

namespace mh {

ExpandedTileController::ExpandedTileController(QObject* parent)
    : QObject(parent) {}

void ExpandedTileController::toggle() {
    m_expanded = !m_expanded;
    emit isExpandedChanged();
}

void ExpandedTileController::collapse() {
    m_expanded = false;
    emit isExpandedChanged();
}

} // namespace mh
