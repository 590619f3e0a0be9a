#pragma once

#include <QObject>
#include <QVariant>

namespace mh {

// The value rules of the four input controls for QML. `values` is the availableAssessmentValues
// list of an assessment's QVariant form; an answer is a text, or null when there is none to
// report.
class InputControlValues : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QVariant dropDownAnswer(const QVariant& values, qint64 openedId) const;

    // Null for an empty selectedAnswer.
    Q_INVOKABLE QVariant initialChoice(const QString& selectedAnswer) const;
    Q_INVOKABLE bool isChoicePicked(const QVariant& choice, const QVariant& picked) const;

    Q_INVOKABLE int discreteSliderMaximum(const QVariant& values) const;
    Q_INVOKABLE double discreteSliderPosition(const QVariant& values, double position) const;
    Q_INVOKABLE QString discreteSliderImage(const QVariant& values, double position) const;
    Q_INVOKABLE QVariant discreteSliderAnswer(const QVariant& values, double position) const;

    Q_INVOKABLE int videoSliderMaximum(qint64 durationMs) const;
    Q_INVOKABLE QString videoSliderAnswer(double positionSeconds) const;
    Q_INVOKABLE qint64 videoSeekPositionMs(double positionSeconds) const;
};

} // namespace mh
