#pragma once

#include "host/result_channel.h"
#include "state/state.h"

#include <memory>

namespace mh {

// The platform's channel to the host app, handed in by whoever embeds the module.
inline const Provider<ResultChannel*> resultChannelProvider{
    "resultChannelProvider",
    [](Ref&) -> ResultChannel* { throw std::logic_error("the module has no result channel"); },
    Lifetime::KeepAlive};

// The bridge to the host: takes its settings ("getResult") and hands back the usage counters
// ("receiveResult").
class MethodChannelService : public std::enable_shared_from_this<MethodChannelService> {
public:
    explicit MethodChannelService(Container& container)
        : m_container(container) {}

    void initChannel();
    void receiveFromHost(const MethodCall& call);
    void sendData(const QString& data);

private:
    Container& m_container;
};

inline const Provider<std::shared_ptr<MethodChannelService>> invokeMethodChannelProvider{
    "invokeMethodChannelProvider", [](Ref& ref) {
        auto service = std::make_shared<MethodChannelService>(ref.container());
        service->initChannel();
        return service;
    }};

// Leaves the module: the usage counters go to the host, then the host is asked to pop us.
void exitSDK(Container& container);

} // namespace mh
