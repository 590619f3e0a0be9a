/*
 * Moves focus into a page through the focus chain, accepting the candidate only if walking up its
 * parents reaches the page.
 */
#include "ui/bridge/reader_focus.h"

#include <QAccessible>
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

bool ReaderFocus::enterScope(QQuickItem* scope) {
    if (!scope || !QAccessible::isActive())
        return false;
    QQuickItem* first = scope->nextItemInFocusChain(true);
    // With nothing focusable inside, the chain returns scope itself or leads outside it.
    if (!first || first == scope || !inside(first, scope))
        return false;
    first->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace mh
