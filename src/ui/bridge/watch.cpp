/*
 * Binds the element to its holder once QML has set its properties, and again at each argument
 * change, then copies the binding's state into members that the property getters read.
 */
#include "ui/bridge/watch.h"

#include "ui/bridge/module_runtime.h"

#include <QQmlInfo>

namespace mh {

Watch::Watch(QObject* parent)
    : QObject(parent) {
    connect(this, &Watch::argumentChanged, this, &Watch::rebind);
}

Watch::~Watch() = default;

void Watch::componentComplete() {
    m_complete = true;
    rebind();
}

void Watch::rebind() {
    if (!m_complete)
        return;
    // Dropped first, so that when bind() throws, m_binding stays null and refresh() reports an
    // error.
    m_binding.reset();
    try {
        m_binding = bind(ModuleRuntime::of(this).container(), [this] { refresh(); });
    } catch (const std::exception& error) {
        qmlWarning(this) << error.what();
    }
    emit controllerChanged();
    refresh();
}

void Watch::refresh() {
    m_value = m_binding ? m_binding->value() : QVariant();
    m_hasValue = m_binding && m_binding->hasValue();
    m_loading = m_binding && m_binding->loading();
    m_hasError = !m_binding || m_binding->hasError();
    emit changed();
}

} // namespace mh
