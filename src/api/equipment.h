#pragma once

#include "foundation/record.h"

#include <QString>

namespace mh {

// A piece of equipment, as the equipment list and an exercise name it.
struct Equipment {
    qint64 id = 0;
    QString label;

    bool operator==(const Equipment&) const = default;

    static Equipment fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
};

size_t qHash(const Equipment& equipment, size_t seed = 0) noexcept;

} // namespace mh
