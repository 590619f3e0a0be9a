#pragma once

#include "foundation/record.h"

#include <QObject>
#include <QString>

namespace mh {

// One answer option of a session builder question. Built in memory; it has no decoding.
struct QuestionAnswer {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 questionId MEMBER questionId)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    qint64 id = 0;         // position in the question's list, or the equipment id
    qint64 questionId = 0; // the owning question's id
    QString description;   // shown to the user
    QString value;         // sent when chosen; the label for equipment
    bool selected = false;

    bool operator==(const QuestionAnswer&) const = default;

    Json toJson() const;
    QString toString() const;
};

size_t qHash(const QuestionAnswer& answer, size_t seed = 0) noexcept;

} // namespace mh
