#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace mh {

// A namespace of its own gives the enumeration a meta-object, so that QML compares it by name
// (AssessmentType.Value.dropdown).
namespace AssessmentTypeEnum {
Q_NAMESPACE

// The input kind of an assessment.
enum class Value { dropdown, videoSlider, multipleChoice, discreteSlider };
Q_ENUM_NS(Value)

inline size_t qHash(Value type, size_t seed = 0) noexcept {
    return ::qHash(int(type), seed);
}

// "AssessmentType.dropdown" and so on.
QString fieldText(Value type);

} // namespace AssessmentTypeEnum

using AssessmentType = AssessmentTypeEnum::Value;

// The wire label: "Drop-down", "Video-Slider", "Multiple Choice", "Discrete slider".
QString assessmentTypeLabel(AssessmentType type);
// Exact match of one of the labels; anything else throws DecodeError for key.
AssessmentType assessmentTypeFromLabel(const QString& label, const char* key);

} // namespace mh
