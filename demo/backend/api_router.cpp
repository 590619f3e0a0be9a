#include "api_router.h"

#include "bad_request.h"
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

QHttpServerResponse unauthorised() {
    auto reply = errorReply(QHttpServerResponse::StatusCode::Unauthorized,
                            QStringLiteral("missing or wrong API key"));
    reply.setHeader(QByteArrayLiteral("WWW-Authenticate"), QByteArrayLiteral("Apikey"));
    return reply;
}

} // namespace

ApiRouter::ApiRouter(QHttpServer& server, const QString& apiKey)
    : m_server(server)
    , m_apiKey(apiKey.toUtf8()) {
    m_server.setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const auto reply = authorised(request)
                                   ? errorReply(QHttpServerResponse::StatusCode::NotFound,
                                                QStringLiteral("no such endpoint"))
                                   : unauthorised();
            reply.write(std::move(responder));
        });
}

void ApiRouter::route(Method method, const QString& path, Handler handler) {
    m_server.route(path, method, [this, handler](const QHttpServerRequest& request) {
        return guarded(request, [&] { return handler(request); });
    });
}

void ApiRouter::route(Method method, const QString& path, IdHandler handler) {
    m_server.route(path, method, [this, handler](qint64 id, const QHttpServerRequest& request) {
        return guarded(request, [&] { return handler(id, request); });
    });
}

bool ApiRouter::authorised(const QHttpServerRequest& request) const {
    static const QByteArray scheme = QByteArrayLiteral("apikey ");
    for (const auto& [name, value] : request.headers()) {
        if (name.compare("authorization", Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray text = value.trimmed();
        return text.size() > scheme.size() &&
               text.first(scheme.size()).compare(scheme, Qt::CaseInsensitive) == 0 &&
               sameSecret(text.sliced(scheme.size()).trimmed(), m_apiKey);
    }
    return false;
}

QHttpServerResponse ApiRouter::guarded(const QHttpServerRequest& request,
                                       const std::function<QHttpServerResponse()>& handler) const {
    if (!authorised(request))
        return unauthorised();
    try {
        return handler();
    } catch (const BadRequest& error) {
        return errorReply(QHttpServerResponse::StatusCode::BadRequest,
                          QString::fromUtf8(error.what()));
    } catch (const std::exception&) {
        return errorReply(QHttpServerResponse::StatusCode::InternalServerError,
                          QStringLiteral("internal error"));
    }
}

} // namespace mh
