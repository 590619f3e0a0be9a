/*
 * Keeps the open overlays as guarded pointers, newest at the back, and derives from them the
 * count, the target of back and what is covered. opened(), and closed() when the list shrinks,
 * first update what screen readers can find and then announce the change. An overlay may also be
 * destroyed without closed(): its pointer turns null, count() and topmost() skip it, and its
 * destroyed signal leads to the same two steps.
 */
#include "ui/bridge/overlay_stack.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace mh {

int OverlayStack::count() const {
    return int(std::count_if(m_open.begin(), m_open.end(),
                             [](const QPointer<QObject>& o) { return !o.isNull(); }));
}

QObject* OverlayStack::topmost() const {
    const auto open = std::find_if(m_open.rbegin(), m_open.rend(),
                                   [](const QPointer<QObject>& o) { return !o.isNull(); });
    return open == m_open.rend() ? nullptr : open->data();
}

void OverlayStack::prune() {
    std::erase_if(m_open, [](const QPointer<QObject>& o) { return o.isNull(); });
}

void OverlayStack::opened(QObject* overlay) {
    if (!overlay)
        return;
    // Opening an overlay again moves it to the top without a duplicate: [A, B] with A reopened
    // becomes [B, A].
    std::erase(m_open, QPointer<QObject>(overlay));
    prune();
    m_open.emplace_back(overlay);
    // Guarded pointers are already null when destroyed is emitted, so both slots see the stack
    // without this overlay. The unique connections keep a reopened overlay from signalling twice.
    connect(overlay, &QObject::destroyed, this, &OverlayStack::countChanged, Qt::UniqueConnection);
    connect(overlay, &QObject::destroyed, this, &OverlayStack::hideCoveredFromReaders,
            Qt::UniqueConnection);
    hideCoveredFromReaders();
    emit countChanged();
}

void OverlayStack::closed(QObject* overlay) {
    const auto before = m_open.size();
    std::erase(m_open, QPointer<QObject>(overlay));
    prune();
    // The size also drops when prune() removes dead entries, so closing an unknown overlay can
    // still announce a change.
    if (m_open.size() != before) {
        hideCoveredFromReaders();
        emit countChanged();
    }
}

void OverlayStack::hideCoveredFromReaders() {
    // Undoes the previous pass first, so each run starts from what the items themselves ask for.
    for (const QPointer<QObject>& attached : m_hidden) {
        if (attached)
            attached->setProperty("ignored", false);
    }
    m_hidden.clear();
    const QObject* overlay = topmost();
    const auto* content = overlay ? overlay->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content || !content->window() || !QAccessible::isActive())
        return;
    // Walks down from the window's root. Ancestors of the shown overlay count as covered too, so
    // the walk passes through them and stops only at the overlay's own item.
    std::vector<QQuickItem*> pending{content->window()->contentItem()};
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        if (!covers(item))
            continue; // the overlay itself, and what it holds
        for (QObject* child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached") &&
                !child->property("ignored").toBool()) {
                // Only attachments that were not yet ignored are recorded; one that a page ignores
                // itself is thus not switched back on later.
                child->setProperty("ignored", true);
                m_hidden.emplace_back(child);
            }
        }
        const auto children = item->childItems();
        pending.insert(pending.end(), children.begin(), children.end());
    }
}

bool OverlayStack::backTopmost() {
    prune();
    if (m_open.empty())
        return false;
    // The overlay leaves the stack through closed() once it starts to hide.
    QMetaObject::invokeMethod(m_open.back().data(), "back");
    // True means that an overlay was open, whether or not its back() closed it.
    return true;
}

bool OverlayStack::covers(const QQuickItem* item) const {
    const QObject* overlay = topmost();
    if (!overlay || !item)
        return false;
    // A popup's content sits in the popup's own item, the one the overlay shows.
    const auto* content = overlay->property("contentItem").value<QQuickItem*>();
    const QQuickItem* shown = content ? content->parentItem() : nullptr;
    if (!shown)
        return false;
    // A button inside the overlay meets the shown item on its way up and is not covered; a page's
    // item reaches the root without meeting it and is.
    for (const QQuickItem* p = item; p; p = p->parentItem()) {
        if (p == shown)
            return false;
    }
    return true;
}

} // namespace mh
