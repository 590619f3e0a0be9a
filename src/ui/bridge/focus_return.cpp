#include "ui/bridge/focus_return.h"

#include "ui/bridge/screen_reader.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace mh {

void FocusReturn::remember(QObject* popup) {
    if (!popup)
        return;
    auto* overlay = popup->property("parent").value<QQuickItem*>();
    QQuickWindow* window = overlay ? overlay->window() : nullptr;
    if (!window)
        return;
    if (!m_before.contains(popup))
        connect(popup, &QObject::destroyed, this, [this, popup] { m_before.remove(popup); });
    m_before.insert(popup, window->activeFocusItem());
}

void FocusReturn::giveBack(QObject* popup) {
    // The entry stays, emptied, until the popup is destroyed: its one connection stays with it.
    const auto entry = m_before.find(popup);
    if (entry == m_before.end())
        return;
    const QPointer<QQuickItem> before = std::exchange(*entry, nullptr);
    if (!before || !before->isVisible())
        return;
    before->forceActiveFocus(Qt::PopupFocusReason);
    // A screen reader lands on a control, not on the pane that held the focus.
    if (!before->activeFocusOnTab())
        ScreenReader::enterScope(before);
}

} // namespace mh
