#pragma once

#include "api/assessment_type.h"
#include "api/available_assessment_value.h"
#include "foundation/record.h"

#include <QString>

#include <optional>
#include <vector>

namespace mh {

// One functional movement test as the backend describes it.
struct Assessment {
    qint64 id = 0;
    qint64 partnerId = 0;
    QString label;
    QString assessmentThumbnail;
    QString assessmentVideo;
    AssessmentType assessmentType = AssessmentType::dropdown;
    std::optional<qint64> assessmentSeriesId;
    std::optional<qint64> assessmentCategoryId;
    std::vector<QString> cues;
    QString description;
    std::vector<AvailableAssessmentValue> availableAssessmentValues;
    bool isBilateral = false; // answered once per body side
    bool isCompleted = false; // not on the wire: the user already has answers for it
    QString assessmentQuestion;
    QString answeringDirections;
    qint64 subAssessmentOrder = 0;
    std::optional<qint64> primaryAssessmentId;

    bool operator==(const Assessment&) const = default;

    Assessment copyWith(bool isCompleted) const;

    static Assessment fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const Assessment& assessment, size_t seed = 0) noexcept;

} // namespace mh
