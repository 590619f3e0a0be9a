#pragma once

#include "api/api_client.h"
#include "api/tavo_api.h"
#include "host/module_keys_manager.h"
#include "state/network_provider.h"

namespace mh {

// The module's own client, made anew whenever the host's keys change.
inline const Provider<std::shared_ptr<TavoApi>> apiClientProvider{
    "apiClientProvider",
    [](Ref& ref) {
        const ModuleKeys keys = ref.watch(moduleKeysManagerProvider);
        return std::make_shared<TavoApi>(*ref.watch(networkAccessManagerProvider), keys.apiKey,
                                         keys.apiBaseUrl);
    },
    Lifetime::KeepAlive};

// The general client, configured from the keys current when it is made; its users read it at
// each request.
inline const Provider<HttpClient> httpClientProvider{
    "httpClientProvider", [](Ref& ref) {
        const ModuleKeys keys = ref.read(moduleKeysManagerProvider);
        return ApiClient(*ref.read(networkAccessManagerProvider), keys.apiKey, keys.apiBaseUrl)
            .init();
    }};

} // namespace mh
