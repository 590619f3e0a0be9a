/*
 * Starts the listening socket first and builds the rest after it, since members initialise in
 * declaration order and baseUrl(), which the features receive, needs the m_port that
 * listenOnLoopback() returns.
 */
#include "demo_backend.h"

#include <stdexcept>

namespace mh {

namespace {

quint16 listenOnLoopback(QHttpServer& server, const DemoBackendOptions& options) {
    auto* guarded = new GuardedTcpServer(options.apiKey.toUtf8(), options.limits, &server);
    if (!guarded->listen(QHostAddress::LocalHost, options.port))
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port));
    server.bind(guarded);
    // With options.port 0 the system picks the port, so the real one is read back from the socket.
    return guarded->serverPort();
}

} // namespace

DemoBackend::DemoBackend(const DemoBackendOptions& options)
    : m_port(listenOnLoopback(m_server, options))
    , m_router(m_server, options.apiKey)
    , m_media(options.mediaFolder)
    , m_features(m_router, baseUrl()) {
    // Media carry no key: the client fetches them like any public file.
    m_server.route(QStringLiteral("/media/<arg>"), QHttpServerRequest::Method::Get,
                   [this](const QUrl&, const QHttpServerRequest& request) {
                       // The prefix is 7 characters long, so "/media/a/b.jpg" reaches m_media as
                       // "a/b.jpg".
                       static const qsizetype prefix = QStringLiteral("/media/").size();
                       return m_media.reply(request.url().path().sliced(prefix));
                   });
    addFeatureDemoEndpoints(m_features);
}

QString DemoBackend::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

} // namespace mh
