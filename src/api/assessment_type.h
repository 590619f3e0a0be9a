#pragma once

#include <QHash>
#include <QString>

namespace mh {

// The input kind of an assessment.
enum class AssessmentType { dropdown, videoSlider, multipleChoice, discreteSlider };

// The wire label: "Drop-down", "Video-Slider", "Multiple Choice", "Discrete slider".
QString assessmentTypeLabel(AssessmentType type);
// Exact match of one of the labels; anything else throws DecodeError for key.
AssessmentType assessmentTypeFromLabel(const QString& label, const char* key);

// "AssessmentType.dropdown" and so on.
QString fieldText(AssessmentType type);

inline size_t qHash(AssessmentType type, size_t seed = 0) noexcept {
    return ::qHash(int(type), seed);
}

} // namespace mh
