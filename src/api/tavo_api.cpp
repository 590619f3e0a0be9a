/*
 * Builds each request from the stored base URL and key and hands it to the transport. get and post
 * work on a copy of m_baseUri, so one call's path or query does not carry over into the next, and
 * both send the Authorization header. The resource getters create their object on the first call
 * and keep it in the client.
 */
#include "api/tavo_api.h"

#include "api/assessments_resource.h"
#include "api/prescriptions_resource.h"
#include "api/query_encoding.h"
#include "api/relief_resource.h"

namespace mh {

TavoApi::TavoApi(QNetworkAccessManager& network, const QString& apiKey, const QString& apiBaseUrl)
    : m_transport(network)
    , m_baseUri(apiBaseUrl)
    , m_apiKey(apiKey) {}

// Defined here because the unique_ptr members need the complete resource types, which the header
// only forward-declares.
TavoApi::~TavoApi() = default;

QCoro::Task<HttpReply> TavoApi::get(QString path,
                                    std::optional<QueryParameters> queryParameters) const {
    QUrl url = m_baseUri;
    // setPath takes decoded text by default, so a "%" in path is itself encoded: "%20" goes out as
    // "%2520".
    url.setPath(path);
    if (queryParameters) {
        QList<std::pair<QString, QString>> items;
        // QMap iterates in key order, so parameters set as b=2, a=1 are passed on as a=1, b=2.
        for (auto it = queryParameters->begin(); it != queryParameters->end(); ++it)
            items.append({it.key(), it.value()});
        url.setQuery(QString::fromLatin1(encodeQuery(items)), QUrl::StrictMode);
    }
    return m_transport.get(url, headers());
}

QCoro::Task<HttpReply> TavoApi::post(QString path, QString body) const {
    QUrl url = m_baseUri;
    url.setPath(path);
    return m_transport.post(url, body.toUtf8(), addContentTypeJson(headers()));
}

HttpHeaders TavoApi::headers() const {
    return {{QStringLiteral("Authorization"), QStringLiteral("Apikey ") + m_apiKey}};
}

HttpHeaders TavoApi::addContentTypeJson(HttpHeaders headers) {
    headers.insert(QStringLiteral("content-type"), QStringLiteral("application/json"));
    return headers;
}

const AssessmentsResource& TavoApi::assessmentsResource() const {
    // Later calls return the same object, so the reference holds until the client is destroyed.
    if (!m_assessmentsResource)
        m_assessmentsResource = std::make_unique<AssessmentsResource>(*this);
    return *m_assessmentsResource;
}

const PrescriptionsResource& TavoApi::prescriptionsResource() const {
    if (!m_prescriptionsResource)
        m_prescriptionsResource = std::make_unique<PrescriptionsResource>(*this);
    return *m_prescriptionsResource;
}

const ReliefResource& TavoApi::reliefResource() const {
    if (!m_reliefResource)
        m_reliefResource = std::make_unique<ReliefResource>(*this);
    return *m_reliefResource;
}

} // namespace mh
