#include "http_server_compat.h"

#include <QHttpServerResponder>

namespace mh::http {

// Qt 6.8 keeps headers as QHttpHeaders, which compare names in any letter case; 6.4 as a list of
// pairs.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

QByteArray requestHeader(const QHttpServerRequest& request, const QByteArray& name) {
    return request.headers().value(name).toByteArray();
}

void addResponseHeader(QHttpServerResponse& reply, const QByteArray& name,
                       const QByteArray& value) {
    QHttpHeaders headers = reply.headers();
    headers.append(name, value);
    reply.setHeaders(std::move(headers));
}

QList<QByteArray> responseHeaders(const QHttpServerResponse& reply, const QByteArray& name) {
    return reply.headers().values(name);
}

#else

QByteArray requestHeader(const QHttpServerRequest& request, const QByteArray& name) {
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void addResponseHeader(QHttpServerResponse& reply, const QByteArray& name,
                       const QByteArray& value) {
    reply.addHeader(name, value);
}

QList<QByteArray> responseHeaders(const QHttpServerResponse& reply, const QByteArray& name) {
    return reply.headers(name);
}

#endif

// Qt 6.8 hands the missing handler its responder by reference and sends a response through it;
// 6.4 moves the responder into the response's write.
void setMissingHandler(QHttpServer& server, MissingHandler handler) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    server.setMissingHandler(&server,
                             [handler = std::move(handler)](const QHttpServerRequest& request,
                                                            QHttpServerResponder& responder) {
                                 responder.sendResponse(handler(request));
                             });
#else
    server.setMissingHandler([handler = std::move(handler)](const QHttpServerRequest& request,
                                                            QHttpServerResponder&& responder) {
        handler(request).write(std::move(responder));
    });
#endif
}

} // namespace mh::http
