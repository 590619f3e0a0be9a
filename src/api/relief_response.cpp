/*
 * Decodes and encodes one relief step, whose node and page are read independently, so either may
 * be null without the other.
 */
#include "api/relief_response.h"

#include "api/json_write.h"
#include "foundation/json_read.h"

namespace mh {

namespace {

std::optional<Page> readNullablePage(const Json& json) {
    const std::optional<Json> object = readNullableObject(json, "page");
    if (!object)
        return std::nullopt;
    try {
        return Page::fromJson(*object);
    } catch (const DecodeError& error) {
        // Page::fromJson knows only its own keys, so the enclosing key is added to the error here.
        throw error.within("page");
    }
}

} // namespace

ReliefResponse ReliefResponse::fromJson(const Json& json) {
    return {
        .nodeId = readNullableInt(json, "node_id"),
        .page = readNullablePage(json),
    };
}

// Keeps both keys in the output, with null for a missing node or page.
Json ReliefResponse::toJson() const {
    return {
        {"node_id", jsonOf(nodeId)},
        {"page", page ? page->toJson() : Json(nullptr)},
    };
}

QString ReliefResponse::toString() const {
    return RecordText("ReliefResponse").field("nodeId", nodeId).field("page", page).done();
}

size_t qHash(const ReliefResponse& response, size_t seed) noexcept {
    return hashFields(seed, response.nodeId, response.page);
}

} // namespace mh
