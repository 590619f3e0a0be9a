/*
 * Moves focus into a scope and names popups for accessibility. Both go through the item tree:
 * enterScope checks that the focus chain's candidate descends from the scope, and namePopup climbs
 * from a popup's content to the item around it.
 */
#include "ui/bridge/screen_reader.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

namespace mh {

namespace {

bool inside(const QQuickItem* item, const QQuickItem* scope) {
    for (; item; item = item->parentItem()) {
        if (item == scope)
            return true;
    }
    return false;
}

} // namespace

bool ScreenReader::enterScope(QQuickItem* scope) {
    if (!scope || !QAccessible::isActive())
        return false;
    QQuickItem* first = scope->nextItemInFocusChain(true);
    // The focus chain can run past the end of scope or come back to scope itself; neither is a
    // control within it.
    if (!first || first == scope || !inside(first, scope))
        return false;
    first->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

void ScreenReader::namePopup(QObject* popup, const QString& name) {
    const auto* content = popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
    QQuickItem* shown = content ? content->parentItem() : nullptr;
    if (!shown)
        return;
    // Read in the context of the popup's own file, which imports Accessible.
    QQmlProperty(shown, QStringLiteral("Accessible.name"), qmlContext(popup)).write(name);
}

} // namespace mh
