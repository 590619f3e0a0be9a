#pragma once

#include "api/http_reply.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace mh {

using HttpHeaders = QMap<QString, QString>;

// Plain GET and POST over a shared QNetworkAccessManager, so that connections are reused. Every
// HTTP status is a reply; only a request without a complete reply raises HttpError. TLS
// certificates are always verified.
class HttpTransport {
public:
    // The largest reply body taken, far above any the API sends (ten thousand assessments are
    // about 12 MB); a larger one is cut off as it arrives and fails as a transport failure.
    static constexpr qint64 maxBodyBytes = 32 * 1024 * 1024;

    // network must outlive every request made through this transport.
    explicit HttpTransport(QNetworkAccessManager& network)
        : m_network(&network) {}

    QCoro::Task<HttpReply> get(QUrl url, HttpHeaders headers) const;
    QCoro::Task<HttpReply> post(QUrl url, QByteArray body, HttpHeaders headers) const;

private:
    QCoro::Task<HttpReply> send(QByteArray method, QUrl url, QByteArray body,
                                HttpHeaders headers) const;

    QNetworkAccessManager* m_network;
};

} // namespace mh
