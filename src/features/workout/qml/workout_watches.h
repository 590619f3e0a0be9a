/*
 * Lets QML pages follow the workout providers through small watch elements. Each concrete class
 * names its provider in bind, which passes the change callback on to the binding, while the typed
 * getters read what that binding holds through the base class. The type a getter asks for and the
 * provider in bind are written separately, so the two have to be changed together.
 */
#pragma once

// The workout holders as pages watch them.

#include "features/workout/buildr_session_input_controller.h"
#include "features/workout/buildr_session_loading_controller.h"
#include "features/workout/selected_workout_id.h"
#include "features/workout/workout_pregenerated_controller.h"
#include "ui/bridge/watch.h"

namespace mh::qml {

// The session builder's questions with the answers picked so far.
class BuildrSessionInputWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(std::vector<mh::WorkoutQuestion> value READ value NOTIFY changed)
    Q_PROPERTY(
        mh::BuildrSessionInputController* controller READ controller NOTIFY controllerChanged)
public:
    std::vector<WorkoutQuestion> value() const { return valueAs<std::vector<WorkoutQuestion>>(); }
    // Gives QML the controller itself besides the value, so a page can both show the questions and
    // act on them through one element.
    BuildrSessionInputController* controller() const {
        return controllerAs<BuildrSessionInputController>();
    }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, buildrSessionInputControllerProvider, std::move(onChange));
    }
};

// Whether the answers picked so far make a session.
class ValidWorkoutBuildrWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool value READ value NOTIFY changed)
public:
    bool value() const { return valueAs<bool>(); }

protected:
    // The validity has a provider of its own, so a page can follow this one bool without reading
    // the whole question list.
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, validWorkoutBuildrProvider, std::move(onChange));
    }
};

// The workout template picked on the sessions page.
class SelectedWorkoutIdWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::SelectedWorkoutId* controller READ controller NOTIFY controllerChanged)
public:
    // There is no value property here: pages get the controller, whose select sets the template
    // id.
    SelectedWorkoutId* controller() const { return controllerAs<SelectedWorkoutId>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, selectedWorkoutIdProvider, std::move(onChange));
    }
};

// The workout of the picked answers or template, as it loads.
class BuildrSessionLoadingWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::Workout value READ value NOTIFY changed)
public:
    Workout value() const { return valueAs<Workout>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, buildrSessionLoadingControllerProvider, std::move(onChange));
    }
};

// A count of the loaded workout's; 0 without a workout.
class WorkoutCountWatch : public mh::Watch {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int value READ value NOTIFY changed)
public:
    // Shared by the two counts below. This class leaves bind to its subclasses and is anonymous in
    // QML, so pages create one of those instead.
    int value() const { return valueAs<int>(); }
};

// Adds only the provider; the value property and its int type come from the base.
class TotalWorkoutExercisesCountWatch : public mh::qml::WorkoutCountWatch {
    Q_OBJECT
    QML_ELEMENT
protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, totalWorkoutExercisesCountProvider, std::move(onChange));
    }
};

// Follows the moves provider, a separate count from the exercises one above.
class TotalWorkoutMovesCountWatch : public mh::qml::WorkoutCountWatch {
    Q_OBJECT
    QML_ELEMENT
protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, totalWorkoutMovesCountProvider, std::move(onChange));
    }
};

// The ready-made sessions by category.
class WorkoutPregeneratedWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::WorkoutPregeneratedState value READ value NOTIFY changed)
public:
    // When the host configured categories, the state's workouts list stays empty even if no
    // category matched a template, so an empty list there does not mean that nothing was fetched.
    WorkoutPregeneratedState value() const { return valueAs<WorkoutPregeneratedState>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, workoutPregeneratedControllerProvider, std::move(onChange));
    }
};

} // namespace mh::qml
