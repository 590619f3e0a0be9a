#pragma once

// How the resources of TavoApi read a reply: only 200 is a success, the "result" member of its
// body is decoded into records, and anything else raises ApiClientError with the operation's
// message prefix.

#include "api/api_client_error.h"
#include "api/http_reply.h"
#include "foundation/json_read.h"

#include <QString>

#include <optional>

namespace mh {

namespace detail {
Json resultMember(const HttpReply& reply);
ApiClientError invalidResponse(const QString& prefix, const HttpReply& reply);
} // namespace detail

// Raises the "returned status" error unless the status is 200.
void requireSuccess(const HttpReply& reply, const QString& prefix);

// The "result" member of a 200 reply, turned into the operation's records by decode.
template <typename Decode>
auto decodeResult(const HttpReply& reply, const QString& prefix, Decode decode) {
    requireSuccess(reply, prefix);
    try {
        return decode(detail::resultMember(reply));
    } catch (const Json::exception&) {
        throw detail::invalidResponse(prefix, reply);
    } catch (const DecodeError&) {
        throw detail::invalidResponse(prefix, reply);
    }
}

// As decodeResult, for a single item: 404 means there is none.
template <typename Decode>
auto decodeItemResult(const HttpReply& reply, const QString& prefix, Decode decode)
    -> std::optional<decltype(decode(Json()))> {
    if (reply.status == 404)
        return std::nullopt;
    return decodeResult(reply, prefix, decode);
}

} // namespace mh
