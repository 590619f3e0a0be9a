#include "features/assessments/input_control_values.h"

#include "features/assessments/assessment_input_values.h"
#include "features/assessments/assessments_variants.h"

namespace mh {

namespace {

QVariant answerOrNull(const std::optional<QString>& answer) {
    return answer ? QVariant(*answer) : QVariant::fromValue(nullptr);
}

std::optional<QString> pickFrom(const QVariant& picked) {
    if (!picked.isValid() || picked.isNull())
        return std::nullopt;
    return picked.toString();
}

} // namespace

QVariant InputControlValues::dropDownAnswer(const QVariant& values, qint64 openedId) const {
    return answerOrNull(mh::dropDownAnswer(availableValuesFromVariant(values), openedId));
}

QVariant InputControlValues::initialChoice(const QString& selectedAnswer) const {
    return answerOrNull(mh::initialChoice(selectedAnswer));
}

bool InputControlValues::isChoicePicked(const QVariant& choice, const QVariant& picked) const {
    const auto values = availableValuesFromVariant(QVariantList{choice});
    return mh::isChoicePicked(values.front(), pickFrom(picked));
}

int InputControlValues::discreteSliderMaximum(const QVariant& values) const {
    return mh::discreteSliderMaximum(availableValuesFromVariant(values));
}

double InputControlValues::discreteSliderPosition(const QVariant& values, double position) const {
    return mh::discreteSliderPosition(availableValuesFromVariant(values), position);
}

QString InputControlValues::discreteSliderImage(const QVariant& values, double position) const {
    return mh::discreteSliderImage(availableValuesFromVariant(values), position);
}

QVariant InputControlValues::discreteSliderAnswer(const QVariant& values, double position) const {
    return answerOrNull(mh::discreteSliderAnswer(availableValuesFromVariant(values), position));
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
