#pragma once

#include "features/assessments/assessment_info.h"
#include "foundation/record.h"

#include <QList>
#include <QObject>
#include <QString>

namespace mh {

// One group on the assessments page; id 0 and an empty name for the fallback group.
struct AssessmentCategory {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 order MEMBER order)
    Q_PROPERTY(QList<mh::AssessmentInfo> assessmentInfos MEMBER assessmentInfos)

public:
    qint64 id = 0;
    QString name;
    qint64 order = 0;
    // Implicitly shared: the categories without series all list the same entries, one list.
    QList<AssessmentInfo> assessmentInfos;

    bool operator==(const AssessmentCategory&) const = default;

    QString toString() const;
};

size_t qHash(const AssessmentCategory& category, size_t seed = 0) noexcept;

} // namespace mh
