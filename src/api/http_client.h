#pragma once

#include "api/http_transport.h"
#include "foundation/record.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

class QNetworkAccessManager;

namespace mh {

// Query parameters in order; a key with several values is repeated once per value.
using QueryItems = QList<std::pair<QString, QStringList>>;

// The general-purpose client: a base URL whose path is kept, default headers on every request,
// JSON replies. A status outside 200-299 raises HttpError. A cheap value: copy it freely.
class HttpClient {
public:
    // network must outlive every request made through this client.
    HttpClient(QNetworkAccessManager& network, QString baseUrl, HttpHeaders headers);

    QString baseUrl() const { return m_baseUrl; }
    HttpHeaders headers() const { return m_headers; }

    // The base URL text and path, "//" collapsed after the scheme, and the query appended.
    QUrl urlFor(const QString& path, const QueryItems& query = {}) const;

    // The reply body parsed as JSON.
    QCoro::Task<Json> get(QString path, QueryItems query = {}) const;

private:
    HttpTransport m_transport;
    QString m_baseUrl;
    HttpHeaders m_headers;
};

} // namespace mh
