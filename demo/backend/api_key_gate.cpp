#include "api_key_gate.h"

#include "http_server_compat.h"
#include "json_reply.h"

namespace mh {

namespace {

// Compares in time independent of where the texts differ, so the key cannot be guessed byte by
// byte from response times.
bool sameSecret(const QByteArray& given, const QByteArray& expected) {
    if (given.size() != expected.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

} // namespace

bool carriesApiKey(const QByteArray& authorization, const QByteArray& apiKey) {
    static const QByteArray scheme = QByteArrayLiteral("apikey ");
    const QByteArray text = authorization.trimmed();
    return text.size() > scheme.size() &&
           text.first(scheme.size()).compare(scheme, Qt::CaseInsensitive) == 0 &&
           sameSecret(text.sliced(scheme.size()).trimmed(), apiKey);
}

QHttpServerResponse unauthorisedReply() {
    auto reply = errorReply(QHttpServerResponse::StatusCode::Unauthorized,
                            QStringLiteral("missing or wrong API key"));
    http::addResponseHeader(reply, QByteArrayLiteral("WWW-Authenticate"),
                            QByteArrayLiteral("Apikey"));
    return reply;
}

} // namespace mh
