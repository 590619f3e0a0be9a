/*
 * Translates assessment types to and from their wire labels and to a readable text, all from one
 * table.
 */
#include "api/assessment_type.h"

#include "foundation/json_read.h"

#include <array>

namespace mh {

namespace {

struct TypeNames {
    AssessmentType type;
    const char* label;
    const char* member;
};

// Indexed by the enumerator's number, so the rows must keep the enum's order: videoSlider is 1 and
// picks the second row.
constexpr std::array<TypeNames, 4> typeNames{{
    {AssessmentType::dropdown, "Drop-down", "dropdown"},
    {AssessmentType::videoSlider, "Video-Slider", "videoSlider"},
    {AssessmentType::multipleChoice, "Multiple Choice", "multipleChoice"},
    {AssessmentType::discreteSlider, "Discrete slider", "discreteSlider"},
}};

const TypeNames& namesOf(AssessmentType type) {
    return typeNames[size_t(type)];
}

} // namespace

QString assessmentTypeLabel(AssessmentType type) {
    return QString::fromLatin1(namesOf(type).label);
}

AssessmentType assessmentTypeFromLabel(const QString& label, const char* key) {
    // The comparison is case-sensitive, so "drop-down" matches no row and ends in the throw.
    for (const TypeNames& names : typeNames) {
        if (label == QLatin1String(names.label))
            return names.type;
    }
    throw DecodeError(key, "unknown label \"" + label.toStdString() + '"');
}

QString AssessmentTypeEnum::fieldText(AssessmentType type) {
    return QStringLiteral("AssessmentType.") + QLatin1String(namesOf(type).member);
}

} // namespace mh
