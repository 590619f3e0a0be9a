/*
 * Gives QML a live view of a holder chosen by name. Completing the element or changing provider or
 * argument makes a new binding through the runtime's registry; refresh then copies the binding's
 * state into the members and emits changed, as it does whenever the binding reports a change.
 */
#include "ui/bridge/watch.h"

#include "ui/bridge/module_runtime.h"

#include <QQmlInfo>

namespace mh {

Watch::Watch(QObject* parent)
    : QObject(parent) {}

Watch::~Watch() = default;

void Watch::setProvider(const QString& provider) {
    if (provider == m_provider)
        return;
    m_provider = provider;
    emit providerChanged();
    rebind();
}

void Watch::setArgument(const QVariant& argument) {
    if (argument == m_argument)
        return;
    m_argument = argument;
    emit argumentChanged();
    rebind();
}

QObject* Watch::controller() const {
    return m_binding ? m_binding->controller() : nullptr;
}

void Watch::componentComplete() {
    m_complete = true;
    rebind();
}

void Watch::rebind() {
    // Before completion, provider and argument may be only partly set, so nothing is bound yet.
    if (!m_complete)
        return;
    // Dropped first, so if bind throws, the item is left without a binding and not with the old
    // one.
    m_binding.reset();
    try {
        auto& runtime = ModuleRuntime::of(this);
        m_binding = runtime.registry().bind(m_provider, runtime.container(), m_argument,
                                            [this] { refresh(); });
        if (!m_binding)
            qmlWarning(this) << "no holder is named " << m_provider;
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
    // Having no binding counts as an error: an unknown name gives an undefined value, loading
    // false and hasError true.
    m_hasError = !m_binding || m_binding->hasError();
    emit changed();
}

} // namespace mh
