/*
 * Converts a page to and from JSON, where the type travels as its label, so an unknown label fails
 * the whole decode with DecodeError.
 */
#include "api/page.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

Page Page::fromJson(const Json& json) {
    return {
        .type = pageTypeFromLabel(readString(json, "type"), "type"),
        .id = readInt(json, "id"),
    };
}

Json Page::toJson() const {
    return {
        {"type", jsonOf(pageTypeLabel(type))},
        {"id", id},
    };
}

QString Page::toString() const {
    return RecordText("Page").field("type", type).field("id", id).done();
}

// Uses the same fields as operator==, so equal pages hash alike.
size_t qHash(const Page& page, size_t seed) noexcept {
    return hashFields(seed, page.type, page.id);
}

} // namespace mh
