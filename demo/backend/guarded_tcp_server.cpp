#include "guarded_tcp_server.h"

#include "api_key_gate.h"
#include "http_server_compat.h"
#include "json_reply.h"
#include "request_head.h"

#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace mh {

namespace {

using Status = QHttpServerResponse::StatusCode;

// The HTTP/1.1 framing of one connection's requests, as far as the guard needs it: each head
// is read whole, each body only counted.
class RequestGate final : public QObject {
public:
    RequestGate(QTcpSocket* socket, const QByteArray& apiKey, const ConnectionLimits& limits)
        : QObject(socket)
        , m_socket(socket)
        , m_apiKey(apiKey)
        , m_limits(limits) {
        m_idle.setSingleShot(true);
        m_idle.setInterval(limits.idleTimeoutMs);
        connect(&m_idle, &QTimer::timeout, socket, &QTcpSocket::abort);
        // Every byte restarts the idle time-out; a head that trickles in is cut all the same.
        m_headTime.setSingleShot(true);
        m_headTime.setInterval(limits.headTimeoutMs);
        connect(&m_headTime, &QTimer::timeout, this, [this] {
            if (!m_refused)
                refuse(Status::RequestTimeout, QStringLiteral("the request head came too slowly"));
        });
        // Connected before the HTTP server's own reader, so the guard sees new bytes first.
        connect(socket, &QTcpSocket::readyRead, this, &RequestGate::inspect);
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { m_idle.start(); });
        m_idle.start();
    }

private:
    void inspect() {
        m_idle.start();
        if (m_refused) {
            m_socket->readAll(); // dropped unread by anyone
            return;
        }
        // The HTTP server reads everything on each arrival, so what is available is new.
        const QByteArray bytes = m_socket->peek(m_socket->bytesAvailable());
        qsizetype at = 0;
        while (at < bytes.size() && !m_refused) {
            if (m_bodyLeft > 0) {
                const qint64 skipped = qMin<qint64>(m_bodyLeft, bytes.size() - at);
                m_bodyLeft -= skipped;
                at += skipped;
                continue;
            }
            if (m_head.isEmpty())
                m_headTime.start();
            const qsizetype searchFrom = qMax<qsizetype>(0, m_head.size() - 3);
            const qsizetype taken =
                qMin(bytes.size() - at, m_limits.maxHeadBytes + 1 - m_head.size());
            m_head += bytes.sliced(at, taken);
            at += taken;
            const qsizetype end = m_head.indexOf("\r\n\r\n", searchFrom);
            if (end < 0) {
                if (m_head.size() > m_limits.maxHeadBytes)
                    refuse(Status::RequestHeaderFieldsTooLarge,
                           QStringLiteral("the request head is too long"));
                continue;
            }
            at -= m_head.size() - (end + 4); // the bytes after the head belong to the body
            const QByteArray head = std::exchange(m_head, {}).first(end + 4);
            m_headTime.stop();
            checkHead(head);
        }
    }

    void checkHead(const QByteArray& bytes) {
        const RequestHead head = readRequestHead(bytes);
        if (head.ambiguous)
            refuse(Status::BadRequest, QStringLiteral("the request head is malformed"));
        else if (!head.target.startsWith("/media/") && !carriesApiKey(head.authorization, m_apiKey))
            refuse(unauthorisedReply());
        else if (head.chunked)
            refuse(Status::LengthRequired, QStringLiteral("a body needs a Content-Length"));
        else if (head.contentLength < 0 || head.contentLength > m_limits.maxBodyBytes)
            refuse(Status::PayloadTooLarge,
                   QStringLiteral("a body may hold at most %1 bytes").arg(m_limits.maxBodyBytes));
        else
            m_bodyLeft = head.contentLength;
    }

    void refuse(Status status, const QString& message) { refuse(errorReply(status, message)); }

    // Answers and closes: what the client still sends is read and dropped, never buffered.
    void refuse(const QHttpServerResponse& reply) {
        m_refused = true;
        m_socket->readAll();
        QByteArray text = "HTTP/1.1 " + QByteArray::number(int(reply.statusCode())) + " \r\n" +
                          "Content-Type: " + reply.mimeType() + "\r\n";
        for (const QByteArray& value : http::responseHeaders(reply, "WWW-Authenticate"))
            text += "WWW-Authenticate: " + value + "\r\n";
        text += "Content-Length: " + QByteArray::number(reply.data().size()) +
                "\r\nConnection: close\r\n\r\n" + reply.data();
        m_socket->write(text);
        m_socket->disconnectFromHost();
    }

    QTcpSocket* m_socket;
    const QByteArray& m_apiKey;
    const ConnectionLimits& m_limits;
    QTimer m_idle;
    QTimer m_headTime;
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
    bool m_refused = false;
};

} // namespace

GuardedTcpServer::GuardedTcpServer(QByteArray apiKey, ConnectionLimits limits, QObject* parent)
    : QTcpServer(parent)
    , m_apiKey(std::move(apiKey))
    , m_limits(limits) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The gate is a child of the socket and goes with it. It must exist before the socket is
    // handed on below, or the HTTP server could connect its reader first.
    new RequestGate(socket, m_apiKey, m_limits);
    addPendingConnection(socket);
}

} // namespace mh
