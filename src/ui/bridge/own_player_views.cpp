/*
 * Counts views per URL and signals only the first add and the last remove; a remove without an add
 * does nothing.
 */
#include "ui/bridge/own_player_views.h"

namespace mh {

void OwnPlayerViews::add(const QString& url) {
    if (++m_counts[url] == 1)
        emit changed(url);
}

void OwnPlayerViews::remove(const QString& url) {
    const auto found = m_counts.find(url);
    if (found == m_counts.end())
        return;
    if (--*found == 0) {
        m_counts.erase(found);
        emit changed(url);
    }
}

} // namespace mh
