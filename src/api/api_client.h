#pragma once

#include "api/http_client.h"

#include <QString>

class QNetworkAccessManager;

namespace mh {

// Configures the general-purpose client for the backend from the host's key and base URL.
class ApiClient {
public:
    // network must outlive every client made here.
    ApiClient(QNetworkAccessManager& network, QString apiKey, QString apiBaseUrl);

    // Base URL apiBaseUrl; the one header "authorization" = "Apikey " + apiKey.
    HttpClient init() const;

private:
    QNetworkAccessManager& m_network;
    QString m_apiKey;
    QString m_apiBaseUrl;
};

} // namespace mh
