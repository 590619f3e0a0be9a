/*
 * Lets QML pages follow the guided session and its audio switches. Both watches work alike: bind
 * attaches to the provider, and the getters read the current value and the controller from that
 * binding.
 */
#pragma once

// The guided session's holders as its pages watch them.

#include "features/workout_session/audio_settings_controller.h"
#include "features/workout_session/workout_session_controller.h"
#include "ui/bridge/watch.h"

namespace mh::qml {

// Pages show the session from value and act on it through controller, both taken from the same
// provider.
class WorkoutSessionWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::WorkoutSessionState value READ value NOTIFY changed)
    Q_PROPERTY(mh::WorkoutSessionController* controller READ controller NOTIFY controllerChanged)
public:
    WorkoutSessionState value() const { return valueAs<WorkoutSessionState>(); }
    WorkoutSessionController* controller() const {
        return controllerAs<WorkoutSessionController>();
    }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, workoutSessionControllerProvider, std::move(onChange));
    }
};

// The provider behind this is kept alive for the whole run, so a watch made for a later session
// finds the switches as they were left.
class AudioSettingsWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::AudioSettings value READ value NOTIFY changed)
    Q_PROPERTY(mh::AudioSettingsController* controller READ controller NOTIFY controllerChanged)
public:
    AudioSettings value() const { return valueAs<AudioSettings>(); }
    AudioSettingsController* controller() const { return controllerAs<AudioSettingsController>(); }

protected:
    // The callback is moved on because the binding, not this call, needs it from here.
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, audioSettingsControllerProvider, std::move(onChange));
    }
};

} // namespace mh::qml
