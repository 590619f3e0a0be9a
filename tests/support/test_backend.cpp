/*
 * Answers HTTP requests on a loopback port with replies that a test set beforehand, and keeps a
 * record of what arrived. Each request goes through handle(), which stores it, finds the route by
 * method and path, picks a reply and passes it to deliver(), or parks it in m_held if the route
 * holds its replies. Parked replies leave through releaseHeld() or are dropped by shutDown(). The
 * server works on the event loop of its thread, so a test has to keep that loop running while it
 * waits for an answer.
 */
#include "test_backend.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>

#include <sys/socket.h>

namespace mh::test {

namespace {

// The key is case-sensitive, as in "GET /items", so a test must spell the method as methodName()
// does, and the path in the decoded form that QUrl::path() gives.
QString routeKey(const QString& method, const QString& path) {
    return method + u' ' + path;
}

// Methods without a case of their own share one name: a route for PATCH, for example, has to be
// set under "OTHER".
QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("OTHER");
    }
}

// Writes the status line and headers with the whole body's length, then bodyBytes of the body.
void send(QHttpServerResponder& responder, const CannedReply& reply, qsizetype bodyBytes) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    if (!reply.contentType.isEmpty())
        responder.writeHeader("Content-Type", reply.contentType);
    for (const auto& [name, value] : reply.headers)
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body.left(bodyBytes));
}

// Closes with RST rather than FIN, as a peer that crashed or a middlebox would.
void resetConnection(QTcpSocket* socket) {
    // A linger time of zero makes the close discard unsent data and send RST. It must be set
    // before abort(), which closes the descriptor.
    const linger immediately{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately,
                 sizeof immediately);
    socket->abort();
}

// A delivery of held is sent here like an immediate one; the waiting is done by handle(), which
// parks such replies before they get this far.
void deliver(QHttpServerResponder& responder, const CannedReply& reply, Delivery delivery) {
    if (delivery == Delivery::reset) {
        resetConnection(responder.socket());
        return;
    }
    if (delivery != Delivery::cutOffHalfWay) {
        send(responder, reply, reply.body.size());
        return;
    }
    // A body of 9 bytes is announced as 9 and sent as 4. An empty body is already complete, so a
    // client can't notice a cut there.
    send(responder, reply, reply.body.size() / 2);
    QTcpSocket* socket = responder.socket();
    socket->flush();
    // Unlike abort(), this lets bytes still waiting go out before the connection closes, so the
    // client does get the first half.
    socket->disconnectFromHost();
}

// The name is relative to MH_TEST_SUPPORT_DIR. A file that can't be opened ends the whole test
// program.
QByteArray supportFile(const char* name) {
    QFile file(QStringLiteral(MH_TEST_SUPPORT_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Missing test support file %s", name);
    return file.readAll();
}

} // namespace

// With duplicate headers the first one wins. An empty result can also mean a header sent with no
// value; hasHeader() tells the two apart.
QByteArray ReceivedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool ReceivedRequest::hasHeader(const QByteArray& name) const {
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Owning the responder keeps the request open for a later answer. The reply is a copy, so setting
// the route again doesn't alter what is already held.
struct TestBackend::HeldReply {
    QHttpServerResponder responder;
    CannedReply reply;
};

TestBackend::TestBackend(Security security)
    : m_server(std::make_unique<QHttpServer>())
    , m_security(security) {
    if (security == Security::untrustedTls)
        m_server->sslSetup(QSslCertificate(supportFile("loopback_cert.pem")),
                           QSslKey(supportFile("loopback_key.pem"), QSsl::Rsa));
    // No route is registered with QHttpServer itself, so requests end up in this handler, and
    // m_routes can change while the server runs.
    m_server->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            handle(request, std::move(responder));
        });
    // Port 0 lets the system choose a free port, so test programs running side by side don't
    // collide; a result of 0 means failure.
    m_port = m_server->listen(QHostAddress::LocalHost, 0);
    if (m_port == 0)
        qFatal("The test backend cannot listen on 127.0.0.1");
}

// Defaulted here because the unique_ptr members need the complete types of HeldReply and
// QHttpServer to destroy them, and the header only declares those.
TestBackend::~TestBackend() = default;

QString TestBackend::baseUrl() const {
    const QString scheme =
        m_security == Security::plain ? QStringLiteral("http") : QStringLiteral("https");
    return scheme + QStringLiteral("://127.0.0.1:") + QString::number(m_port);
}

void TestBackend::setReply(const QString& method, const QString& path, CannedReply reply,
                           Delivery delivery) {
    // Replaces the whole route, so its served count starts again at 0.
    m_routes.insert(routeKey(method, path), Route{{std::move(reply)}, delivery});
}

void TestBackend::setReplySequence(const QString& method, const QString& path,
                                   QList<CannedReply> replies, Delivery delivery) {
    // handle() falls back on the last reply, so a route needs at least one.
    Q_ASSERT(!replies.isEmpty());
    m_routes.insert(routeKey(method, path), Route{std::move(replies), delivery});
}

void TestBackend::setResult(const QString& method, const QString& path, const Json& result) {
    const Json body = {{"result", result}};
    setReply(method, path, CannedReply{.body = QByteArray::fromStdString(body.dump())});
}

void TestBackend::releaseHeld() {
    // The list is emptied before sending, so heldCount() is already 0 while the replies go out.
    auto held = std::move(m_held);
    for (const auto& entry : held)
        deliver(entry->responder, entry->reply, Delivery::immediate);
}

void TestBackend::shutDown() {
    // Held replies are dropped unsent before their sockets are aborted, so a later releaseHeld()
    // doesn't write to them.
    m_held.clear();
    for (QTcpServer* server : m_server->servers()) {
        server->close();
        // Closing the server only stops new connections; accepted sockets are its children and
        // have to be aborted one by one.
        for (QTcpSocket* socket : server->findChildren<QTcpSocket*>())
            socket->abort();
    }
}

void TestBackend::handle(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    ReceivedRequest received{
        .method = methodName(request.method()),
        .path = request.url().path(),
        .query = request.query(),
        .headers = request.headers(),
        .body = request.body(),
    };
    // Built before the move below empties received. The request is recorded ahead of the lookup,
    // so requests() also lists those that get a 404 or a reset.
    const QString key = routeKey(received.method, received.path);
    m_requests.append(std::move(received));

    const auto route = m_routes.find(key);
    if (route == m_routes.end()) {
        deliver(responder,
                CannedReply{.status = 404,
                            .body = "no reply set for " + key.toUtf8(),
                            .contentType = "text/plain"},
                Delivery::immediate);
        return;
    }
    // With two replies, served values of 0, 1 and 2 pick indexes 0, 1 and 1.
    const CannedReply& reply = route->replies.at(qMin(route->served, route->replies.size() - 1));
    ++route->served;
    if (route->delivery == Delivery::held) {
        m_held.push_back(std::make_unique<HeldReply>(std::move(responder), reply));
        return;
    }
    deliver(responder, reply, route->delivery);
}

} // namespace mh::test
