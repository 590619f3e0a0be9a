#pragma once

#include "host/result_channel.h"

namespace mh {

// The channel for a C++ host app in the same process: the host calls callFromHost and is told
// of the module's calls and its pop request through callbacks.
class CallbackResultChannel final : public ResultChannel {
public:
    std::function<void(const QString& method, const QString& argument)> onInvoke;
    std::function<void()> onPop;

    // Delivers a host call; returns the error text, or an empty text on success.
    QString callFromHost(const QString& method, const QVariant& argument);

    void setMethodCallHandler(Handler handler) override { m_handler = std::move(handler); }
    void invokeMethod(const QString& method, const QString& argument) override;
    void popModule() override;

private:
    Handler m_handler;
};

} // namespace mh
