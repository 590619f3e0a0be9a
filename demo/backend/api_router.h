#pragma once

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>

#include <functional>

namespace mh {

// Registers the API endpoints on the server behind one gate: every request must carry
// "Authorization: Apikey <key>", or it is answered 401 before any handler runs. A handler may
// throw BadRequest (answered 400); any other exception is answered 500 and keeps the server up.
class ApiRouter {
public:
    using Method = QHttpServerRequest::Method;
    using Handler = std::function<QHttpServerResponse(const QHttpServerRequest&)>;
    // For paths with one "<arg>" placeholder that stands for a decimal id.
    using IdHandler = std::function<QHttpServerResponse(qint64 id, const QHttpServerRequest&)>;

    ApiRouter(QHttpServer& server, const QString& apiKey);

    void route(Method method, const QString& path, Handler handler);
    void route(Method method, const QString& path, IdHandler handler);

private:
    bool authorised(const QHttpServerRequest& request) const;
    QHttpServerResponse guarded(const QHttpServerRequest& request,
                                const std::function<QHttpServerResponse()>& handler) const;

    QHttpServer& m_server;
    QByteArray m_apiKey;
};

} // namespace mh
