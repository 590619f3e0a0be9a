/*
 * Turns a control's pick or slider position into the text it reports and the image or description
 * it shows. The discrete slider's image, description and answer all come through valueAt, so they
 * agree for one position. The video slider's answer and seek target both go through wholeSeconds,
 * for the same reason. Nothing is stored here.
 */
#include "features/assessments/assessment_input_values.h"

#include <algorithm>
#include <cmath>

namespace mh {

namespace {

qint64 wholeSeconds(double positionSeconds) {
    // NaN and negative positions are the slider's start.
    return positionSeconds > 0 ? qint64(std::trunc(positionSeconds)) : 0;
}

const AvailableAssessmentValue* valueAt(const AvailableValues& values, double position) {
    if (values.empty())
        return nullptr;
    // Positions count from 1 and elements from 0, and the cast drops the fraction: with five
    // values, 2.9 becomes 2 and picks index 1. The pointer leads into values and lasts only while
    // that vector is unchanged.
    return &values[size_t(discreteSliderPosition(values, position)) - 1];
}

} // namespace

std::optional<QString> dropDownAnswer(const AvailableValues& values, qint64 openedId) {
    const auto it =
        std::find_if(values.begin(), values.end(),
                     [openedId](const AvailableAssessmentValue& v) { return v.id == openedId; });
    if (it == values.end())
        return std::nullopt;
    return it->value;
}

std::optional<QString> initialChoice(const QString& selectedAnswer) {
    if (selectedAnswer.isEmpty())
        return std::nullopt;
    return selectedAnswer;
}

bool isChoicePicked(const AvailableAssessmentValue& choice, const std::optional<QString>& picked) {
    return picked && choice.value == *picked;
}

int discreteSliderMaximum(const AvailableValues& values) {
    return int(values.size());
}

double discreteSliderPosition(const AvailableValues& values, double position) {
    // Both cases must leave before the clamp: an empty list would give it an upper bound of 0,
    // below its lower bound of 1, and NaN would pass through it into valueAt's integer cast.
    if (values.empty() || std::isnan(position))
        return 1;
    return std::clamp(position, 1.0, double(values.size()));
}

QString discreteSliderImage(const AvailableValues& values, double position) {
    const auto* value = valueAt(values, position);
    return value ? value->assessmentValueImage : QString();
}

QString discreteSliderDescription(const AvailableValues& values, double position) {
    const auto* value = valueAt(values, position);
    return value ? value->description : QString();
}

std::optional<QString> discreteSliderAnswer(const AvailableValues& values, double position) {
    const auto* value = valueAt(values, position);
    if (!value)
        return std::nullopt;
    return value->value;
}

int videoSliderMaximum(qint64 durationMs) {
    return durationMs > 0 ? int(durationMs / 1000) : 0;
}

QString videoSliderAnswer(double positionSeconds) {
    return QString::number(wholeSeconds(positionSeconds));
}

qint64 videoSeekPositionMs(double positionSeconds) {
    return wholeSeconds(positionSeconds) * 1000;
}

} // namespace mh
