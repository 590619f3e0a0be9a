#include "ui/bridge/focus_return.h"

#include <QQuickItem>
#include <QQuickWindow>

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
    const QPointer<QQuickItem> before = m_before.take(popup);
    if (before && before->isVisible())
        before->forceActiveFocus(Qt::PopupFocusReason);
}

} // namespace mh
