#pragma once

#include "foundation/record.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrlQuery>

#include <memory>
#include <utility>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace mh::test {

// What a route answers.
struct CannedReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";      // empty: no Content-Type header at all
    QList<std::pair<QByteArray, QByteArray>> headers; // more headers, such as "Location"
};

// How a route's reply goes out.
enum class Delivery {
    immediate,
    held,          // waits until releaseHeld(): a slow reply
    cutOffHalfWay, // announces the whole body, sends half of it and closes the connection
    reset,         // answers nothing and resets the connection
    unannounced,   // sends no length and half the body, then closes: a cut that nothing shows
    chunked,       // sends the whole body in chunks, without a length
    trickle,       // announces the whole body and sends one byte of it every 100 ms
    paced          // sends the body in chunks without a length, a chunk at a time as the
                   // connection takes it, so that a large body costs the backend no copy of it
};

// One request as the backend received it.
struct ReceivedRequest {
    QString method;
    QString path;
    QUrlQuery query;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of the header of that name in any letter case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

// Whether the backend speaks plain HTTP or HTTPS with a self-signed certificate that no client
// trusts (to show that certificates are verified).
enum class Security { plain, untrustedTls };

// A real HTTP/1.1 server on 127.0.0.1 at a free port. A test sets the reply of each route (method
// and path, the query not included) and afterwards reads the requests that arrived. A request
// to a route without a reply gets 404 with a text that names it. It speaks HTTP over its own
// sockets rather than through Qt HTTP Server, whose API differs between Qt releases and does not
// let a reply be cut off or reset half way.
class TestBackend {
public:
    explicit TestBackend(Security security = Security::plain);
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT" (https with TLS), without a trailing slash.
    QString baseUrl() const;

    void setReply(const QString& method, const QString& path, CannedReply reply,
                  Delivery delivery = Delivery::immediate);
    // The nth request of the route gets the nth reply; the last one answers every later request.
    void setReplySequence(const QString& method, const QString& path, QList<CannedReply> replies,
                          Delivery delivery = Delivery::immediate);
    // 200 with the JSON body {"result": result}.
    void setResult(const QString& method, const QString& path, const Json& result);

    qsizetype heldCount() const { return qsizetype(m_held.size()); }
    // Sends every held reply, oldest first.
    void releaseHeld();

    // Stops listening and drops every connection: later requests are refused.
    void shutDown();

    QList<ReceivedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    struct Route {
        QList<CannedReply> replies;
        Delivery delivery = Delivery::immediate;
        qsizetype served = 0;
    };
    struct HeldReply;

    void accept();
    void handle(QTcpSocket* socket, ReceivedRequest received);

    std::unique_ptr<QTcpServer> m_server;
    quint16 m_port = 0;
    Security m_security;
    QHash<QString, Route> m_routes;
    QList<ReceivedRequest> m_requests;
    std::vector<std::unique_ptr<HeldReply>> m_held;
};

} // namespace mh::test
