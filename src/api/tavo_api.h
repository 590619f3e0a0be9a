#pragma once

#include "api/http_transport.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace mh {

class AssessmentsResource;
class PrescriptionsResource;
class ReliefResource;

// The client of the module's own endpoints. Requests go to the scheme, host and port of the base
// URL; its path is not kept. The resources are created on first use and kept; each holds only
// this client. A request in flight touches neither, so the client may be dropped (new keys)
// while replies are still on their way.
class TavoApi {
public:
    using QueryParameters = QMap<QString, QString>;

    // network must outlive every request; apiBaseUrl is parsed once here.
    TavoApi(QNetworkAccessManager& network, const QString& apiKey, const QString& apiBaseUrl);
    ~TavoApi();
    TavoApi(const TavoApi&) = delete;
    TavoApi& operator=(const TavoApi&) = delete;

    // path is absolute ("/api/v1/assessments"); given parameters replace the base URL's query.
    QCoro::Task<HttpReply> get(QString path,
                               std::optional<QueryParameters> queryParameters = std::nullopt) const;
    // body is JSON text, sent as UTF-8.
    QCoro::Task<HttpReply> post(QString path, QString body) const;

    HttpHeaders headers() const;
    static HttpHeaders addContentTypeJson(HttpHeaders headers);

    const AssessmentsResource& assessmentsResource() const;
    const PrescriptionsResource& prescriptionsResource() const;
    const ReliefResource& reliefResource() const;

private:
    HttpTransport m_transport;
    QUrl m_baseUri;
    QString m_apiKey;
    mutable std::unique_ptr<AssessmentsResource> m_assessmentsResource;
    mutable std::unique_ptr<PrescriptionsResource> m_prescriptionsResource;
    mutable std::unique_ptr<ReliefResource> m_reliefResource;
};

} // namespace mh
