#pragma once

#include <QByteArray>
#include <QTcpServer>

namespace mh {

// What one connection may cost the demo backend.
struct ConnectionLimits {
    qint64 maxBodyBytes = 1024 * 1024;
    qsizetype maxHeadBytes = 64 * 1024;
    int idleTimeoutMs = 15'000; // a connection with no traffic for this long is closed
    int headTimeoutMs = 10'000; // a request head must be whole this long after its first byte
};

// The listening socket in front of the HTTP server. It follows the request heads on every
// connection itself, so that a request without the API key (outside "/media/") or with a body
// over the cap is answered and its connection closed before the body is read, and it closes
// connections that stay silent or send their head too slowly. A head the HTTP server could read
// otherwise than the guard (a header name that is no token, a folded line, a length that is no
// plain number or comes twice) is refused. Requests that pass reach the HTTP server unchanged.
class GuardedTcpServer final : public QTcpServer {
    Q_OBJECT
public:
    GuardedTcpServer(QByteArray apiKey, ConnectionLimits limits, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QByteArray m_apiKey;
    ConnectionLimits m_limits;
};

} // namespace mh
