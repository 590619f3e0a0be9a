#pragma once

#include "api/assessment.h"
#include "api/assessment_serie.h"
#include "foundation/record.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace mh {

// One row of the assessments page: a whole series (assessmentSeriesId set) or one assessment
// (assessmentId set); exactly one of the two is set.
struct AssessmentInfo {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 order MEMBER order)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted)
    Q_PROPERTY(std::vector<mh::Assessment> assessments MEMBER assessments)
    Q_PROPERTY(QString route READ route)
    Q_PROPERTY(QVariantMap routeProperties READ routeProperties)

public:
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    QString description;
    QString thumbnail;
    bool isCompleted = false;
    std::optional<qint64> assessmentSeriesId;
    std::optional<qint64> assessmentId;
    std::vector<Assessment> assessments; // the members of a series; empty for one assessment

    // The members do not take part, so a row keeps its identity while its members reload.
    bool operator==(const AssessmentInfo& other) const;

    // Completed when any member is.
    static AssessmentInfo forSeries(const AssessmentSerie& serie, std::vector<Assessment> members);
    static AssessmentInfo forAssessment(const Assessment& assessment);
    // Takes the texts of the assessment instead of sharing them.
    static AssessmentInfo forAssessment(Assessment&& assessment);

    // The page a tap on the row opens ("assessment" or "assessment-series") and what it is
    // given (its assessmentId or seriesId).
    QString route() const;
    QVariantMap routeProperties() const;

    QString toString() const;
};

size_t qHash(const AssessmentInfo& info, size_t seed = 0) noexcept;

} // namespace mh
