/*
 * Converts a piece of equipment between JSON and its record. Both keys are read as required, and
 * the hash covers the same two fields as the comparison.
 */
#include "api/equipment.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

Equipment Equipment::fromJson(const Json& json) {
    return {.id = readInt(json, "id"), .label = readString(json, "label")};
}

Json Equipment::toJson() const {
    return {{"id", id}, {"label", jsonOf(label)}};
}

QString Equipment::toString() const {
    return RecordText("Equipment").field("id", id).field("label", label).done();
}

size_t qHash(const Equipment& e, size_t seed) noexcept {
    return hashFields(seed, e.id, e.label);
}

} // namespace mh
