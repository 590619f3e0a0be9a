/*
 * Joins base URL, path and query into one address, sends a GET with the default headers and parses
 * the reply as JSON. The status is checked before the body is parsed, so an error page is reported
 * by its status and not as bad JSON.
 */
#include "api/http_client.h"

#include "api/http_error.h"
#include "api/query_encoding.h"
#include "foundation/json_parse.h"

namespace mh {

HttpClient::HttpClient(QNetworkAccessManager& network, QString baseUrl, HttpHeaders headers)
    : m_transport(network)
    , m_baseUrl(std::move(baseUrl))
    , m_headers(std::move(headers)) {}

QUrl HttpClient::urlFor(const QString& path, const QueryItems& query) const {
    QString text = m_baseUrl + path;
    const qsizetype scheme = text.indexOf(QStringLiteral(":/"));
    if (scheme >= 0)
        text = text.left(scheme + 2) +
               text.mid(scheme + 2).replace(QStringLiteral("//"), QStringLiteral("/"));
    // A key whose value list is empty adds nothing to the query.
    QList<std::pair<QString, QString>> items;
    for (const auto& [key, values] : query) {
        for (const QString& value : values)
            items.append({key, value});
    }
    if (!items.isEmpty())
        text += (text.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
                QString::fromLatin1(encodeQuery(items));
    return QUrl(text);
}

QCoro::Task<Json> HttpClient::get(QString path, QueryItems query) const {
    const QUrl url = urlFor(path, query);
    const HttpReply reply = co_await m_transport.get(url, m_headers);
    // Only the path goes into error messages, which keeps query values such as a user id out of
    // them.
    const QString where = QStringLiteral("GET ") + url.path();
    if (reply.status < 200 || reply.status > 299)
        throw HttpError(where + QStringLiteral(" returned status ") + QString::number(reply.status),
                        reply.status);
    try {
        // The view passed to the parser points into this array, so it needs a name that outlives
        // the call.
        const QByteArray text = reply.utf8();
        co_return parseJson(std::string_view(text.constData(), size_t(text.size())), "body");
    } catch (const DecodeError&) {
        throw HttpError(where + QStringLiteral(" returned a body that is not JSON"), reply.status);
    }
}

} // namespace mh
