#pragma once

#include "state/state.h"

#include <QObject>

class QQmlEngine;

namespace mh {

// What the module's QML reaches in C++: the container of the holders that pages watch. One per
// QML engine.
class ModuleRuntime : public QObject {
    Q_OBJECT
public:
    explicit ModuleRuntime(Container& container, QObject* parent = nullptr);

    Container& container() const { return m_container; }

    void install(QQmlEngine& engine);
    // The runtime of the engine that created qmlObject; throws when there is none.
    static ModuleRuntime& of(const QObject* qmlObject);
    static ModuleRuntime& of(QQmlEngine* engine);

private:
    Container& m_container;
};

} // namespace mh
