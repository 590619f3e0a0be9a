/*
 * Lets QML pages follow the prescription providers through Watch objects. In each concrete class
 * bind() picks the provider to follow and value() reads the result back under the type that
 * provider holds, so the two must change together. Arguments such as an exercise id or an index
 * are plain members that bind() reads when it runs.
 */
#pragma once

// The prescription holders as pages watch them.

#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "features/prescriptions/prescriptions_providers.h"
#include "ui/bridge/watch.h"

namespace mh::qml {

// The playlist by body segment.
class PrescriptionsWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(std::vector<mh::BodySegmentExercise> value READ value NOTIFY changed)
public:
    std::vector<BodySegmentExercise> value() const {
        return valueAs<std::vector<BodySegmentExercise>>();
    }

protected:
    // onChange is moved on because bindTo() is its last user here.
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, prescriptionsProvider, std::move(onChange));
    }
};

// One prescribed exercise by id.
class PrescribedExerciseWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double exerciseId MEMBER m_exerciseId NOTIFY argumentChanged)
    Q_PROPERTY(mh::PrescribedExercise value READ value NOTIFY changed)
public:
    PrescribedExercise value() const { return valueAs<PrescribedExercise>(); }

protected:
    // The id arrives as a double and is cut to a whole number to form the family key. A double
    // holds whole numbers exactly up to 2^53, so ids beyond that could not be told apart.
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, getPrescribedExerciseProvider(qint64(m_exerciseId)), std::move(onChange));
    }

private:
    double m_exerciseId = 0;
};

// What both neighbours of an exercise in the playlist are chosen by: the exercise (bound to its
// record's id: Qt 6.4 takes no number literal for a 64-bit property) and its place in the
// playlist (index), negative when it is not in the playlist.
class PrescriptionNeighbourWatch : public mh::Watch {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qint64 exerciseId MEMBER m_exerciseId NOTIFY argumentChanged)
    Q_PROPERTY(double index MEMBER m_index NOTIFY argumentChanged)
public:
    using Watch::Watch;

protected:
    // Makes the key for both neighbour providers. An index of -1 becomes nullopt, while 0 stays 0,
    // the first place in the playlist, so the test must be for below zero and not for zero.
    PrescriptionPosition position() const {
        return {.exerciseId = m_exerciseId,
                .index = m_index < 0 ? std::nullopt : std::optional<qint64>(qint64(m_index))};
    }

private:
    qint64 m_exerciseId = 0;
    // Starts negative so that until a page sets an index the exercise counts as outside the
    // playlist, not as its first entry.
    double m_index = -1;
};

// Follows the neighbour after the exercise, with the arguments and position() of the base class.
class NextPrescriptionWatch : public mh::qml::PrescriptionNeighbourWatch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::NextPrescription value READ value NOTIFY changed)
public:
    NextPrescription value() const { return valueAs<NextPrescription>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, nextPrescriptionProvider(position()), std::move(onChange));
    }
};

// The counterpart for the neighbour before the exercise; it differs only in the provider and the
// record type.
class PreviousPrescriptionWatch : public mh::qml::PrescriptionNeighbourWatch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::PreviousPrescription value READ value NOTIFY changed)
public:
    PreviousPrescription value() const { return valueAs<PreviousPrescription>(); }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, previousPrescriptionProvider(position()), std::move(onChange));
    }
};

// Offers the audio switches as a value to show and the controller as the object to call for
// changing them; both come from the one provider bound below.
class PrescriptionAudioSettingsWatch : public mh::Watch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(mh::AudioSettings value READ value NOTIFY changed)
    Q_PROPERTY(mh::PrescriptionAudioSettingsController* controller READ controller NOTIFY
                   controllerChanged)
public:
    AudioSettings value() const { return valueAs<AudioSettings>(); }
    PrescriptionAudioSettingsController* controller() const {
        return controllerAs<PrescriptionAudioSettingsController>();
    }

protected:
    std::unique_ptr<Binding> bind(Container& c, std::function<void()> onChange) const override {
        return bindTo(c, prescriptionAudioSettingsControllerProvider, std::move(onChange));
    }
};

} // namespace mh::qml
