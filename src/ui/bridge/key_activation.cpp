#include "ui/bridge/key_activation.h"

#include "ui/bridge/overlay_stack.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStyleHints>

namespace mh {

void KeyActivation::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (m_target && m_keys)
        m_target->setActiveFocusOnTab(enabled);
    emit enabledChanged();
}

void KeyActivation::componentComplete() {
    m_target = qobject_cast<QQuickItem*>(parent());
    if (!m_target)
        return;
    if (m_keys) {
        m_target->setActiveFocusOnTab(m_enabled);
        m_target->installEventFilter(this);
    }
    // The item's Accessible attached object carries the screen reader's press action.
    const auto children = m_target->children();
    for (QObject* child : children) {
        if (child->inherits("QQuickAccessibleAttached")) {
            connect(child, SIGNAL(pressAction()), this, SLOT(pressed()));
            // What a switch or a choice offers first; a button offers no toggle.
            const auto role = QAccessible::Role(child->property("role").toInt());
            if (role == QAccessible::RadioButton || role == QAccessible::CheckBox)
                connect(child, SIGNAL(toggleAction()), this, SLOT(pressed()));
        }
    }
}

namespace {

// Whether the item sits on a page that a page stack has left (or is leaving) for another. A
// reader's second press can come after the first has opened the next page, and the page left
// stays visible while the next one slides in.
bool onALeftPage(const QQuickItem* item) {
    for (const QQuickItem* page = item; page && page->parentItem(); page = page->parentItem()) {
        const QQuickItem* stack = page->parentItem();
        if (stack->inherits("QQuickStackView") &&
            stack->property("currentItem").value<QQuickItem*>() != page)
            return true;
    }
    return false;
}

} // namespace

bool KeyActivation::reachable() const {
    if (!m_enabled || !m_target || !m_target->isEnabled() || !m_target->isVisible() ||
        onALeftPage(m_target))
        return false;
    QQmlEngine* engine = qmlEngine(this);
    const int type = qmlTypeId("MovementHealth", 1, 0, "OverlayStack");
    const auto* overlays =
        engine && type >= 0 ? engine->singletonInstance<OverlayStack*>(type) : nullptr;
    return !overlays || !overlays->covers(m_target);
}

void KeyActivation::pressed() {
    if (!reachable())
        return;
    if (m_lastPress.isValid() &&
        m_lastPress.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval())
        return;
    m_lastPress.start();
    emit activated();
}

bool KeyActivation::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_target || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool activates =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if (!activates || key->modifiers() & ~Qt::KeypadModifier || !m_enabled ||
        !m_target->isEnabled())
        return false;
    // A held key activates once.
    if (!key->isAutoRepeat())
        emit activated();
    return true;
}

} // namespace mh
