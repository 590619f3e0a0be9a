#pragma once

// What each input control reports to the answer holders. Every answer is the text that is posted
// unchanged as the assessment's value. The controls keep only their pick or their slider
// position; these functions turn that into what they show and report.

#include "api/available_assessment_value.h"

#include <QString>

#include <optional>
#include <vector>

namespace mh {

using AvailableValues = std::vector<AvailableAssessmentValue>;

// Drop-down: the panel of the available value with this id was opened. None for an unknown id.
std::optional<QString> dropDownAnswer(const AvailableValues& values, qint64 openedId);

// Multiple choice: the pick a control starts with. A series hands in the stored answer; it is
// shown as picked but not reported again.
std::optional<QString> initialChoice(const QString& selectedAnswer);
// Choices match by their value text, so two choices with the same value light up together.
bool isChoicePicked(const AvailableAssessmentValue& choice, const std::optional<QString>& picked);

// Discrete slider over the available values, from 1 to their count; it starts at 1. Without
// values it has no range and no image and reports nothing.
int discreteSliderMaximum(const AvailableValues& values);
// A dragged position kept inside the range.
double discreteSliderPosition(const AvailableValues& values, double position);
// The image of the value at the position; empty without values.
QString discreteSliderImage(const AvailableValues& values, double position);
// What the value under the handle says, read out by screen readers with the slider.
QString discreteSliderDescription(const AvailableValues& values, double position);
// The value text of the value at the position; none without values.
std::optional<QString> discreteSliderAnswer(const AvailableValues& values, double position);

// Video slider: the slider runs over whole seconds of the video, the fraction dropped (a 12.9 s
// video ends at 12).
int videoSliderMaximum(qint64 durationMs);
// The whole seconds of the slider position as decimal text: 7.6 reports "7".
QString videoSliderAnswer(double positionSeconds);
// Where the video seeks for that position: the start of the reported second.
qint64 videoSeekPositionMs(double positionSeconds);

} // namespace mh
