#pragma once

#include "foundation/record.h"

#include <QString>

namespace mh {

// One flagged body segment with its traffic-light status ("RED", "YELLOW", "GREEN").
struct UserBodyFlag {
    qint64 bodySegmentId = 0;
    QString status;
    QString label;

    bool operator==(const UserBodyFlag&) const = default;

    // Every key is required; a missing key or another JSON type raises DecodeError.
    static UserBodyFlag fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const UserBodyFlag& flag, size_t seed = 0) noexcept;

} // namespace mh
