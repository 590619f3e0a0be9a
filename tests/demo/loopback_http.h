/*
 * Gives tests two routes to a server: httpRequest goes through QNetworkAccessManager and suits
 * ordinary calls, while rawGet writes to a bare socket, so the target is not normalised on the
 * way. Both give back an HttpReply, and a wait that runs out shows up in the caller's status
 * comparison. refusesConnections covers the opposite case, a port where nobody listens any more.
 */
#pragma once

// Small HTTP helpers for the demo backend tests: every request goes to 127.0.0.1 and waits in
// an event loop, so a server in the same thread keeps serving.

#include "foundation/record.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <utility>
#include <vector>

namespace mh::test {

struct HttpReply {
    int status = 0; // 0: no reply
    QByteArray contentType;
    QByteArray body;

    // Exceptions are off, so a malformed body yields a discarded value, for which is_object() and
    // the like are false.
    Json json() const { return Json::parse(body.begin(), body.end(), nullptr, false); }
};

// JSON as text, for QCOMPARE with a readable difference.
inline QString text(const Json& json) {
    return QString::fromStdString(json.dump());
}

using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

inline HttpReply httpRequest(QNetworkAccessManager& network, const QByteArray& method,
                             const QUrl& url, const Headers& headers = {},
                             const QByteArray& body = {}) {
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(10000))
        qWarning("no reply from %s", qPrintable(url.toString()));
    // If no response headers arrived, the attribute is an invalid QVariant and toInt() makes it 0.
    HttpReply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                     reply->rawHeader("Content-Type"), reply->readAll()};
    reply->deleteLater();
    return result;
}

// Sends the request target exactly as given, where a client library would tidy "..".
inline HttpReply rawGet(quint16 port, const QByteArray& target) {
    QTcpSocket socket;
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const auto complete = [&] {
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const auto headers = received.first(end).toLower();
        const qsizetype length = headers.indexOf("content-length:");
        // With the blank line at offset 100, the body starts at 104 (end + 4); the 15 skips
        // "content-length:". A reply without that header never counts as complete and ends in the
        // timeout.
        return length >= 0 &&
               received.size() - end - 4 >=
                   headers.sliced(length + 15).split('\r').first().trimmed().toLongLong();
    };
    if (!QTest::qWaitFor(complete, 10000))
        return {};
    const qsizetype end = received.indexOf("\r\n\r\n");
    QByteArray contentType;
    for (const QByteArray& line : received.first(end).split('\n')) {
        if (line.toLower().startsWith("content-type:"))
            contentType = line.sliced(13).trimmed();
    }
    // "HTTP/1.1 404 Not Found" splits at spaces, and item 1 is the status.
    return {received.split(' ').value(1).toInt(), contentType, received.sliced(end + 4)};
}

inline bool refusesConnections(quint16 port) {
    QTcpSocket socket;
    QSignalSpy failed(&socket, &QTcpSocket::errorOccurred);
    socket.connectToHost(QHostAddress::LocalHost, port);
    // A timeout or a different socket error gives false; only an active refusal counts.
    return failed.wait(5000) && socket.error() == QAbstractSocket::ConnectionRefusedError;
}

} // namespace mh::test
