#pragma once

#include "features/assessments/assessment_input_values.h"

#include <QObject>
#include <QVariant>

namespace mh {

// The value rules of the four input controls for QML. `values` is an assessment's
// availableAssessmentValues; an answer is a text, or null when there is none to report.
class InputControlValues : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QVariant dropDownAnswer(const std::vector<mh::AvailableAssessmentValue>& values,
                                        qint64 openedId) const;

    // Null for an empty selectedAnswer.
    Q_INVOKABLE QVariant initialChoice(const QString& selectedAnswer) const;
    Q_INVOKABLE bool isChoicePicked(const mh::AvailableAssessmentValue& choice,
                                    const QVariant& picked) const;

    Q_INVOKABLE int
    discreteSliderMaximum(const std::vector<mh::AvailableAssessmentValue>& values) const;
    Q_INVOKABLE double
    discreteSliderPosition(const std::vector<mh::AvailableAssessmentValue>& values,
                           double position) const;
    Q_INVOKABLE QString discreteSliderImage(const std::vector<mh::AvailableAssessmentValue>& values,
                                            double position) const;
    Q_INVOKABLE QString discreteSliderDescription(
        const std::vector<mh::AvailableAssessmentValue>& values, double position) const;
    Q_INVOKABLE QVariant discreteSliderAnswer(
        const std::vector<mh::AvailableAssessmentValue>& values, double position) const;

    Q_INVOKABLE int videoSliderMaximum(qint64 durationMs) const;
    Q_INVOKABLE QString videoSliderAnswer(double positionSeconds) const;
    Q_INVOKABLE qint64 videoSeekPositionMs(double positionSeconds) const;
};

} // namespace mh
