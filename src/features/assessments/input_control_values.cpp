/*
 * Carries calls from QML to the free functions that hold the value rules, converting only at the
 * border. Optional answers go out as a text or null, picked values come in as a QVariant and
 * become an optional text, and numbers pass through unchanged. The object keeps no state, so the
 * methods can be called in any order.
 */
#include "features/assessments/input_control_values.h"

#include "features/assessments/assessment_input_values.h"

namespace mh {

namespace {

// A default QVariant would reach QML as undefined; wrapping nullptr makes it a real null that a
// page can compare with.
QVariant answerOrNull(const std::optional<QString>& answer) {
    return answer ? QVariant(*answer) : QVariant::fromValue(nullptr);
}

std::optional<QString> pickFrom(const QVariant& picked) {
    // QML can pass undefined, which arrives invalid, or null, which arrives valid but null; both
    // mean nothing is picked.
    if (!picked.isValid() || picked.isNull())
        return std::nullopt;
    return picked.toString();
}

} // namespace

QVariant InputControlValues::dropDownAnswer(const AvailableValues& values, qint64 openedId) const {
    // The mh:: prefix matters in these methods: the bare name would find the member itself, not
    // the free function.
    return answerOrNull(mh::dropDownAnswer(values, openedId));
}

QVariant InputControlValues::initialChoice(const QString& selectedAnswer) const {
    return answerOrNull(mh::initialChoice(selectedAnswer));
}

bool InputControlValues::isChoicePicked(const AvailableAssessmentValue& choice,
                                        const QVariant& picked) const {
    return mh::isChoicePicked(choice, pickFrom(picked));
}

int InputControlValues::discreteSliderMaximum(const AvailableValues& values) const {
    return mh::discreteSliderMaximum(values);
}

double InputControlValues::discreteSliderPosition(const AvailableValues& values,
                                                  double position) const {
    return mh::discreteSliderPosition(values, position);
}

QString InputControlValues::discreteSliderImage(const AvailableValues& values,
                                                double position) const {
    return mh::discreteSliderImage(values, position);
}

QString InputControlValues::discreteSliderDescription(const AvailableValues& values,
                                                      double position) const {
    return mh::discreteSliderDescription(values, position);
}

QVariant InputControlValues::discreteSliderAnswer(const AvailableValues& values,
                                                  double position) const {
    return answerOrNull(mh::discreteSliderAnswer(values, position));
}

int InputControlValues::videoSliderMaximum(qint64 durationMs) const {
    return mh::videoSliderMaximum(durationMs);
}

QString InputControlValues::videoSliderAnswer(double positionSeconds) const {
    return mh::videoSliderAnswer(positionSeconds);
}

qint64 InputControlValues::videoSeekPositionMs(double positionSeconds) const {
    return mh::videoSeekPositionMs(positionSeconds);
}

} // namespace mh
