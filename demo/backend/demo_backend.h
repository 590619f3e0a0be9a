#pragma once

#include "api_router.h"
#include "demo_features.h"
#include "guarded_tcp_server.h"
#include "media_files.h"

#include <QHttpServer>
#include <QString>

namespace mh {

struct DemoBackendOptions {
    QString apiKey;
    QString mediaFolder; // empty: no media files
    quint16 port = 0;    // 0: any free port
    ConnectionLimits limits;
};

// The demo backend on 127.0.0.1: the API behind the key check, and "/media/" without it.
// It serves from the event loop of the thread that made it, while it lives.
class DemoBackend {
public:
    // Listens at once. Throws std::runtime_error when the port cannot be had, the media folder
    // does not exist or the seed content is broken.
    explicit DemoBackend(const DemoBackendOptions& options);

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT", the base of every URL the server hands out.
    QString baseUrl() const;

private:
    QHttpServer m_server;
    quint16 m_port;
    ApiRouter m_router;
    MediaFiles m_media;
    DemoFeatures m_features;
};

} // namespace mh
