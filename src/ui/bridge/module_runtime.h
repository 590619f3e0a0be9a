#pragma once

#include "state/state.h"
#include "ui/bridge/provider_registry.h"

#include <QObject>

class QQmlEngine;

namespace mh {

// What the module's QML reaches in C++: the container and the holders pages may watch. One per
// QML engine.
class ModuleRuntime : public QObject {
    Q_OBJECT
public:
    explicit ModuleRuntime(Container& container, QObject* parent = nullptr);

    Container& container() const { return m_container; }
    const ProviderRegistry& registry() const { return m_registry; }

    void install(QQmlEngine& engine);
    // The runtime of the engine that created qmlObject; throws when there is none.
    static ModuleRuntime& of(const QObject* qmlObject);
    static ModuleRuntime& of(QQmlEngine* engine);

private:
    Container& m_container;
    ProviderRegistry m_registry;
};

} // namespace mh
