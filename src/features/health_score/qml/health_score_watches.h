/*
 * Exposes the health score state and its controller to QML as two properties with separate change
 * signals. Both are read through the base class, and bind names the provider they come from.
 */
#pragma once

// The health score holder as its page watches it.

#include "features/health_score/health_score_controller.h"
#include "ui/bridge/watch.h"

namespace mh::qml {

class HealthScoreWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::HealthScoreState value READ value NOTIFY changed)
    Q_PROPERTY(mh::HealthScoreController* controller READ controller NOTIFY controllerChanged)
public:
    HealthScoreState value() const { return valueAs<HealthScoreState>(); }
    HealthScoreController* controller() const { return controllerAs<HealthScoreController>(); }

protected:
    // The types that value and controller ask for must match this provider's, so change all three
    // together.
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, healthScoreControllerProvider, std::move(onChange));
    }
};

} // namespace mh::qml
