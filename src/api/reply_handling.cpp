/*
 * Turns a raw reply into either the JSON under "result" or an ApiClientError that quotes the reply
 * text. decodeResult calls requireSuccess first, then resultMember, and answers parse and decode
 * failures with invalidResponse.
 */
#include "api/reply_handling.h"

#include "foundation/json_parse.h"

namespace mh {

namespace {
QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

Json detail::resultMember(const QString& text) {
    Json body = parseJson(text.toStdString(), "body");
    // find is dereferenced unchecked below, so a missing "result" has to raise here.
    readMember(body, "result");
    return std::move(*body.find("result"));
}

ApiClientError detail::invalidResponse(const QString& prefix, const QString& text) {
    return ApiClientError(prefix + QStringLiteral(" returned invalid response ") + quoted(text));
}

void requireSuccess(const HttpReply& reply, const QString& prefix) {
    if (reply.status != 200)
        throw ApiClientError(
            prefix + QStringLiteral(" returned status ") + QString::number(reply.status) +
            QStringLiteral(" with the following response: ") + quoted(reply.text()));
}

} // namespace mh
