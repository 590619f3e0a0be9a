/*
 * Holds one assessment as a plain value that C++ copies and compares and that QML reads through
 * gadget properties. A record is typically decoded by fromJson(), marked through copyWith() and
 * passed on by value. The optional ids have no property, so QML cannot read them.
 */
#pragma once

#include "api/assessment_type.h"
#include "api/available_assessment_value.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace mh {

// One functional movement test as the backend describes it.
struct Assessment {
    // Gives the struct a meta-object without making it a QObject, which could not be copied. The
    // macro leaves the access private, so the public: below the properties is needed for the
    // fields.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 partnerId MEMBER partnerId)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString assessmentThumbnail MEMBER assessmentThumbnail)
    Q_PROPERTY(QString assessmentVideo MEMBER assessmentVideo)
    // As a number, which QML compares with AssessmentType.Value.
    Q_PROPERTY(int assessmentType READ assessmentTypeValue)
    Q_PROPERTY(std::vector<QString> cues MEMBER cues)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(std::vector<mh::AvailableAssessmentValue> availableAssessmentValues MEMBER
                   availableAssessmentValues)
    Q_PROPERTY(bool isBilateral MEMBER isBilateral)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted)
    Q_PROPERTY(QString assessmentQuestion MEMBER assessmentQuestion)
    Q_PROPERTY(QString answeringDirections MEMBER answeringDirections)
    Q_PROPERTY(qint64 subAssessmentOrder MEMBER subAssessmentOrder)

public:
    qint64 id = 0;
    qint64 partnerId = 0;
    QString label;
    QString assessmentThumbnail;
    QString assessmentVideo;
    // A record that was not decoded counts as a drop-down.
    AssessmentType assessmentType = AssessmentType::dropdown;
    // Optional, so that having no series stays distinct from an id of 0.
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

    // The property needs a plain int: dropdown gives 0 and discreteSlider gives 3.
    int assessmentTypeValue() const { return int(assessmentType); }

    // Compares isCompleted as well, so a completed copy differs from its source.
    bool operator==(const Assessment&) const = default;

    Assessment copyWith(bool isCompleted) const;

    static Assessment fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const Assessment& assessment, size_t seed = 0) noexcept;

} // namespace mh
