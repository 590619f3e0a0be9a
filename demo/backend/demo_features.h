#pragma once

#include "api_router.h"

#include <QString>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace mh {

// What each feature's demo endpoints are made with: the router they add their routes to, the
// base of the links they hand out, and the content they share (a catalogue, the stored answers),
// made by the first that asks for it. All of it lives as long as the backend.
class DemoFeatures {
public:
    DemoFeatures(ApiRouter& router, QString baseUrl)
        : m_router(router)
        , m_baseUrl(std::move(baseUrl)) {}

    ApiRouter& router() { return m_router; }
    const QString& baseUrl() const { return m_baseUrl; }

    // The one T of the backend, made with make() on first use.
    template <typename T, typename Make> T& shared(Make make) {
        std::shared_ptr<void>& slot = m_shared[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>(make());
        return *static_cast<T*>(slot.get());
    }

    // Keeps endpoints where their routes can reach them, and adds the routes.
    template <typename Endpoints> void add(Endpoints endpoints) {
        auto kept = std::make_shared<Endpoints>(std::move(endpoints));
        kept->addTo(m_router);
        m_kept.push_back(std::move(kept));
    }

private:
    ApiRouter& m_router;
    QString m_baseUrl;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_shared;
    std::vector<std::shared_ptr<void>> m_kept;
};

// Adds every feature's endpoints (each feature's addDemoEndpoints); made by the build.
void addFeatureDemoEndpoints(DemoFeatures& features);

} // namespace mh
