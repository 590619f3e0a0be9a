/*
 * Keeps the network manager by reference and the key and base URL as strings, and builds a
 * separate HttpClient from them on each init() call.
 */
#include "api/api_client.h"

namespace mh {

ApiClient::ApiClient(QNetworkAccessManager& network, QString apiKey, QString apiBaseUrl)
    : m_network(network)
    , m_apiKey(std::move(apiKey))
    , m_apiBaseUrl(std::move(apiBaseUrl)) {}

HttpClient ApiClient::init() const {
    return HttpClient(m_network, m_apiBaseUrl,
                      {{QStringLiteral("authorization"), QStringLiteral("Apikey ") + m_apiKey}});
}

} // namespace mh
