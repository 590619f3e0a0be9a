#pragma once

#include "features/health_score/flag_status_color.h"
#include "foundation/record.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace mh {

// One flagged body segment with its traffic-light status ("RED", "YELLOW", "GREEN").
struct UserBodyFlag {
    Q_GADGET
    Q_PROPERTY(qint64 bodySegmentId MEMBER bodySegmentId)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor statusColor READ statusColor)

public:
    qint64 bodySegmentId = 0;
    QString status;
    QString label;

    bool operator==(const UserBodyFlag&) const = default;

    QColor statusColor() const { return QColor::fromRgba(flagStatusColor(status)); }

    // Every key is required; a missing key or another JSON type raises DecodeError.
    static UserBodyFlag fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const UserBodyFlag& flag, size_t seed = 0) noexcept;

} // namespace mh
