#pragma once

// The reply envelope of the general client's users: { "success": true, "result": ... } or
// { "success": false, "error_message": "..." }. Every failure, the envelope's own included,
// reaches the caller as a GeneralException whose message is the caught error's text form.

#include "api/http_client.h"
#include "foundation/general_exception.h"
#include "foundation/record.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <type_traits>

namespace mh {

namespace detail {
// The "result" of a successful envelope; otherwise raises GeneralException with "error_message",
// or "Error " + operation when it has none.
Json envelopeResult(const Json& reply, const QString& operation);
} // namespace detail

// GETs path through client and gives the envelope's "result" as decode turns it into records.
// operation names the caller's operation ("getUserHealthScore") in the fallback message.
template <typename Decode>
auto fetchEnvelopeResult(HttpClient client, QString operation, QString path, QueryItems query,
                         Decode decode) -> QCoro::Task<std::invoke_result_t<Decode&, const Json&>> {
    try {
        const Json reply = co_await client.get(std::move(path), std::move(query));
        co_return decode(detail::envelopeResult(reply, operation));
    } catch (const std::exception& error) {
        throw GeneralException(QString::fromUtf8(error.what()));
    }
}

} // namespace mh
