#include "api/reply_handling.h"

#include "foundation/json_parse.h"

namespace mh {

namespace {

// An error quotes the start of the reply only, so that its size does not follow the reply's.
constexpr qsizetype quotedCharacters = 500;

QString quoted(const HttpReply& reply) {
    // Four bytes are enough for any character in any charset read here.
    const QByteArray start = reply.body.first(qMin(reply.body.size(), 4 * quotedCharacters + 4));
    const QString text = decodeBodyText(start, reply.contentType);
    if (text.size() <= quotedCharacters && start.size() == reply.body.size())
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QLatin1Char('"') + text.left(quotedCharacters) + QStringLiteral("…\"");
}

} // namespace

Json detail::resultMember(const HttpReply& reply) {
    const QByteArray text = reply.utf8();
    Json body = parseJson(std::string_view(text.constData(), size_t(text.size())), "body");
    readMember(body, "result");
    return std::move(*body.find("result"));
}

ApiClientError detail::invalidResponse(const QString& prefix, const HttpReply& reply) {
    return ApiClientError(prefix + QStringLiteral(" returned invalid response ") + quoted(reply));
}

void requireSuccess(const HttpReply& reply, const QString& prefix) {
    if (reply.status != 200)
        throw ApiClientError(prefix + QStringLiteral(" returned status ") +
                             QString::number(reply.status) +
                             QStringLiteral(" with the following response: ") + quoted(reply));
}

} // namespace mh
