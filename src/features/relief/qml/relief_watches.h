#pragma once

// The relief flow holder as its pages watch it.

#include "features/relief/relief_flow_controller.h"
#include "ui/bridge/watch.h"

namespace mh::qml {

// The flow of one relief by its id: the page it is on.
class ReliefFlowWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double reliefId MEMBER m_reliefId NOTIFY argumentChanged)
    Q_PROPERTY(mh::ReliefResponse value READ value NOTIFY changed)
    Q_PROPERTY(mh::ReliefFlowController* controller READ controller NOTIFY controllerChanged)
public:
    ReliefResponse value() const { return valueAs<ReliefResponse>(); }
    ReliefFlowController* controller() const { return controllerAs<ReliefFlowController>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, reliefFlowControllerProvider(qint64(m_reliefId)), std::move(onChange));
    }

private:
    double m_reliefId = 0;
};

} // namespace mh::qml
