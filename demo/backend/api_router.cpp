/*
 * Wraps endpoint handlers for the HTTP server so that the key check and the turning of exceptions
 * into replies sit in one place. Both route() overloads register a lambda that runs its handler
 * through guarded(), while the missing handler checks the key itself. These lambdas hold this, so
 * the router must stay at its address while the server can still dispatch.
 */
#include "api_router.h"

#include "api_key_gate.h"
#include "bad_request.h"
#include "http_server_compat.h"
#include "json_reply.h"

namespace mh {

ApiRouter::ApiRouter(QHttpServer& server, const QString& apiKey)
    : m_server(server)
    , m_apiKey(apiKey.toUtf8()) {
    http::setMissingHandler(m_server, [this](const QHttpServerRequest& request) {
        // The key is checked before the 404 is given, so a caller without it gets 401 for unknown
        // paths too.
        return authorised(request) ? errorReply(QHttpServerResponse::StatusCode::NotFound,
                                                QStringLiteral("no such endpoint"))
                                   : unauthorisedReply();
    });
}

void ApiRouter::route(Method method, const QString& path, Handler handler) {
    m_server.route(path, method, [this, handler](const QHttpServerRequest& request) {
        return guarded(request, [&] { return handler(request); });
    });
}

void ApiRouter::route(Method method, const QString& path, IdHandler handler) {
    // The placeholder matches only a number, so a path with "abc" in its place ends in the missing
    // handler.
    m_server.route(path, method, [this, handler](qint64 id, const QHttpServerRequest& request) {
        return guarded(request, [&] { return handler(id, request); });
    });
}

bool ApiRouter::authorised(const QHttpServerRequest& request) const {
    return carriesApiKey(http::requestHeader(request, "authorization"), m_apiKey);
}

QHttpServerResponse ApiRouter::guarded(const QHttpServerRequest& request,
                                       const std::function<QHttpServerResponse()>& handler) const {
    if (!authorised(request))
        return unauthorisedReply();
    try {
        return handler();
    } catch (const BadRequest& error) {
        return errorReply(QHttpServerResponse::StatusCode::BadRequest,
                          QString::fromUtf8(error.what()));
    } catch (const std::exception&) {
        // The exception's text stays out of the reply, unlike a BadRequest's message, which the
        // client gets.
        return errorReply(QHttpServerResponse::StatusCode::InternalServerError,
                          QStringLiteral("internal error"));
    }
}

} // namespace mh
