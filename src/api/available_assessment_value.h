/*
 * Describes one selectable answer as a copyable value, with its fields exposed to QML as gadget
 * properties.
 */
#pragma once

#include "foundation/record.h"

#include <QObject>
#include <QString>

namespace mh {

// One answer the user may choose for an assessment.
struct AvailableAssessmentValue {
    // The macro ends with private access, hence the public: before the fields.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 assessmentId MEMBER assessmentId)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString assessmentValueImage MEMBER assessmentValueImage)

public:
    qint64 id = 0;
    QString description;
    qint64 assessmentId = 0;
    QString value; // what is submitted
    QString assessmentValueImage;

    // Compares the whole record, not just the id; qHash must stay in step with it.
    bool operator==(const AvailableAssessmentValue&) const = default;

    static AvailableAssessmentValue fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const AvailableAssessmentValue& value, size_t seed = 0) noexcept;

} // namespace mh
