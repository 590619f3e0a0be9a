/*
 * Answers HTTP requests on a loopback port with replies set beforehand, over plain TCP or TLS, and
 * can delay, slow, cut or reset them. Each connection gathers its bytes in a buffer of its own;
 * takeRequest() cuts whole requests off it, handle() records them and finds the route by method
 * and path, and deliver() writes the reply. Replies marked held wait in m_held until
 * releaseHeld(). The work hangs on socket and timer signals, so requests are answered only while
 * events are processed.
 */
#include "test_backend.h"

#include <QFile>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <sys/socket.h>

#include <optional>

namespace mh::test {

namespace {

// The query is no part of the key: "GET /a?x=1" and "GET /a" meet the same route.
QString routeKey(const QString& method, const QString& path) {
    return method + u' ' + path;
}

// Takes the first whole request off the front of what a connection sent, if one has arrived.
std::optional<ReceivedRequest> takeRequest(QByteArray& buffer) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = buffer.first(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3)
        qFatal("The test backend got a malformed request line");
    ReceivedRequest received;
    qsizetype bodyLength = 0;
    // Starts at 1 to pass over the request line; trimming takes off the "\r" that splitting at
    // "\n" leaves.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].first(colon).trimmed();
        const QByteArray value = lines[i].sliced(colon + 1).trimmed();
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            bodyLength = value.toLongLong();
        received.headers.append({name, value});
    }
    const qsizetype bodyStart = headEnd + 4;
    // The buffer is still untouched here, so the next call parses the same head again with more of
    // the body behind it. Without a Content-Length the body counts as empty.
    if (buffer.size() - bodyStart < bodyLength)
        return std::nullopt;
    const QUrl target = QUrl::fromEncoded(requestLine[1]);
    received.method = QString::fromLatin1(requestLine[0]);
    received.path = target.path();
    received.query = QUrlQuery(target);
    received.body = buffer.sliced(bodyStart, bodyLength);
    // Bytes past this request stay for the next call: a 40-byte head, its 4-byte end and a 10-byte
    // body take 54 bytes off the front.
    buffer.remove(0, bodyStart + bodyLength);
    return received;
}

// The status line and headers, then the body as delivery says: with the whole body's length
// and bodyBytes of the body, without a length and bodyBytes of it, or in chunks.
QByteArray replyBytes(const CannedReply& reply, Delivery delivery, qsizetype bodyBytes) {
    QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + " \r\n";
    if (!reply.contentType.isEmpty())
        text += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& [name, value] : reply.headers)
        text += name + ": " + value + "\r\n";
    // With no length given, only the closing of the connection marks the end of the body.
    if (delivery == Delivery::unannounced)
        return text + "Connection: close\r\n\r\n" + reply.body.left(bodyBytes);
    // The length is the whole body's even when bodyBytes is smaller, so a client can tell that a
    // cut reply is incomplete.
    if (delivery != Delivery::chunked)
        return text + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" +
               reply.body.left(bodyBytes);
    text += "Transfer-Encoding: chunked\r\n\r\n";
    constexpr qsizetype chunkBytes = 16 * 1024;
    // Chunk sizes are written in hex: a body of 40000 bytes goes out as 4000, 4000 and 1c40, then
    // the closing 0.
    for (qsizetype at = 0; at < reply.body.size(); at += chunkBytes) {
        const QByteArray chunk = reply.body.mid(at, chunkBytes);
        text += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return text + "0\r\n\r\n";
}

// Closes with RST rather than FIN, as a peer that crashed or a middlebox would.
void resetConnection(QTcpSocket* socket) {
    // Lingering for zero seconds makes closing drop unsent data and send RST. It must be set
    // before abort(), which gives up the descriptor.
    const linger immediately{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately,
                 sizeof immediately);
    socket->abort();
}

void deliver(QTcpSocket* socket, const CannedReply& reply, Delivery delivery) {
    if (delivery == Delivery::reset) {
        resetConnection(socket);
        return;
    }
    if (delivery == Delivery::trickle) {
        // Announces the full length but sends no body yet; the timer then adds one byte every 100
        // ms, so 50 bytes take about five seconds. The timer belongs to the socket and ends with
        // it.
        socket->write(replyBytes(reply, delivery, 0));
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = reply.body] {
            if (*sent < body.size())
                socket->write(body.mid((*sent)++, 1));
            else
                timer->stop();
        });
        timer->start(100);
        return;
    }
    if (delivery == Delivery::paced) {
        CannedReply head = reply;
        head.body.clear();
        // An empty chunked reply ends in "0\r\n\r\n"; taking off those 5 bytes leaves just the
        // head.
        socket->write(replyBytes(head, Delivery::chunked, 0).chopped(5)); // not the last chunk
        auto sent = std::make_shared<qsizetype>(0);
        const auto sendMore = [socket, sent, body = reply.body] {
            constexpr qsizetype chunkBytes = 64 * 1024;
            // Waits while more than one chunk is still unsent, so the body leaves no faster than
            // the client reads; bytesWritten calls this again as the backlog shrinks.
            if (*sent > body.size() || socket->bytesToWrite() > chunkBytes)
                return;
            const QByteArray chunk = body.mid(*sent, chunkBytes);
            // At the end of the body the chunk is empty and this writes the closing "0". For
            // 100000 bytes, sent goes 0, 65536, 100000, then 100001, which stops further calls.
            socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            *sent += chunk.isEmpty() ? 1 : chunk.size(); // past the end once the last one is out
        };
        QObject::connect(socket, &QIODevice::bytesWritten, socket, sendMore);
        sendMore();
        return;
    }
    const bool cut = delivery == Delivery::cutOffHalfWay || delivery == Delivery::unannounced;
    socket->write(replyBytes(reply, delivery, cut ? reply.body.size() / 2 : reply.body.size()));
    if (!cut)
        return;
    // disconnectFromHost() still writes out what is pending before it closes, so the half body
    // arrives, unlike with abort().
    socket->flush();
    socket->disconnectFromHost();
}

QByteArray supportFile(const char* name) {
    QFile file(QStringLiteral(MH_TEST_SUPPORT_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Missing test support file %s", name);
    return file.readAll();
}

} // namespace

QByteArray ReceivedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // An absent header and an empty one look alike here; hasHeader() tells them apart.
    return {};
}

bool ReceivedRequest::hasHeader(const QByteArray& name) const {
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The client may hang up while its reply is held, and the socket then deletes itself; the QPointer
// turns null instead of dangling.
struct TestBackend::HeldReply {
    QPointer<QTcpSocket> socket;
    CannedReply reply;
};

TestBackend::TestBackend(Security security)
    : m_security(security) {
    if (security == Security::untrustedTls) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(supportFile("loopback_cert.pem")));
        tls.setPrivateKey(QSslKey(supportFile("loopback_key.pem"), QSsl::Rsa));
        server->setSslConfiguration(tls);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // A TLS connection is pending once its handshake is done.
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(),
                     [this] { accept(); });
    // Port 0 lets the system pick a free one, so the real number is known only after listening.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("The test backend cannot listen on 127.0.0.1");
    m_port = m_server->serverPort();
}

void TestBackend::accept() {
    // One signal may stand for several waiting connections, so it takes them until none is left.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            // One read may bring several requests, or only part of one, which stays in the buffer.
            while (auto received = takeRequest(*buffer))
                handle(socket, std::move(*received));
        });
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }
}

TestBackend::~TestBackend() = default;

QString TestBackend::baseUrl() const {
    const QString scheme =
        m_security == Security::plain ? QStringLiteral("http") : QStringLiteral("https");
    return scheme + QStringLiteral("://127.0.0.1:") + QString::number(m_port);
}

void TestBackend::setReply(const QString& method, const QString& path, CannedReply reply,
                           Delivery delivery) {
    m_routes.insert(routeKey(method, path), Route{{std::move(reply)}, delivery});
}

void TestBackend::setReplySequence(const QString& method, const QString& path,
                                   QList<CannedReply> replies, Delivery delivery) {
    Q_ASSERT(!replies.isEmpty());
    m_routes.insert(routeKey(method, path), Route{std::move(replies), delivery});
}

void TestBackend::setResult(const QString& method, const QString& path, const Json& result) {
    const Json body = {{"result", result}};
    setReply(method, path, CannedReply{.body = QByteArray::fromStdString(body.dump())});
}

void TestBackend::releaseHeld() {
    // Takes the list over first, so a second call does not send the same replies again.
    auto held = std::move(m_held);
    for (const auto& entry : held) {
        if (entry->socket)
            deliver(entry->socket, entry->reply, Delivery::immediate);
    }
}

void TestBackend::shutDown() {
    // Dropped first, so a later releaseHeld() has nothing from before to send. The port stays in
    // m_port, and baseUrl() keeps naming the address that now refuses connections.
    m_held.clear();
    m_server->close();
    for (QTcpSocket* socket : m_server->findChildren<QTcpSocket*>())
        socket->abort();
}

void TestBackend::handle(QTcpSocket* socket, ReceivedRequest received) {
    // Built before received is moved into m_requests, which also records requests that have no
    // route.
    const QString key = routeKey(received.method, received.path);
    m_requests.append(std::move(received));

    const auto route = m_routes.find(key);
    if (route == m_routes.end()) {
        deliver(socket,
                CannedReply{.status = 404,
                            .body = "no reply set for " + key.toUtf8(),
                            .contentType = "text/plain"},
                Delivery::immediate);
        return;
    }
    // Once the sequence runs out its last reply repeats: with two replies, requests one to four
    // get the first, then the second three times.
    const CannedReply& reply = route->replies.at(qMin(route->served, route->replies.size() - 1));
    ++route->served;
    if (route->delivery == Delivery::held) {
        m_held.push_back(std::make_unique<HeldReply>(socket, reply));
        return;
    }
    deliver(socket, reply, route->delivery);
}

} // namespace mh::test
