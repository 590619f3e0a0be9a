#pragma once

#include "ui/bridge/binding.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace mh {

// What every page's handle on a holder shares: whether the holder has a value, is loading or
// failed, and keeping it alive while the handle exists. Each holder is watched through an element
// of its own (ThingWatch, in its feature's qml/ folder), a small subclass that names the holder
// in bind() and shows the value, the controller and a family's argument as their own types (an
// id as the number QML has).
class Watch : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)

public:
    explicit Watch(QObject* parent = nullptr);
    ~Watch() override;

    bool hasValue() const { return m_hasValue; }
    bool loading() const { return m_loading; }
    bool hasError() const { return m_hasError; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void controllerChanged();
    // A family's argument changed: the element watches another member.
    void argumentChanged();

protected:
    // The holder watched, or the family's member for the current argument.
    virtual std::unique_ptr<Binding> bind(Container& container,
                                          std::function<void()> onChange) const = 0;

    // The holder's value as its type; while it has none, a default one.
    template <typename T> T valueAs() const { return m_value.value<T>(); }
    // False for a holder whose value is an absent optional.
    bool present() const { return m_value.isValid(); }
    template <typename C> C* controllerAs() const {
        return m_binding ? qobject_cast<C*>(m_binding->controller()) : nullptr;
    }

private:
    void rebind();
    void refresh();

    bool m_complete = false;
    std::unique_ptr<Binding> m_binding;
    QVariant m_value;
    bool m_hasValue = false;
    bool m_loading = false;
    bool m_hasError = false;
};

} // namespace mh
