#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace mh {

// One call that arrived from the host.
struct MethodCall {
    QString method;
    QVariant argument;
};

// The channel's own failure (the platform's error type); handlers swallow it.
class ChannelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The named method channel between the module and its host app.
class ResultChannel {
public:
    // Handles one incoming call; an exception it throws goes back to the host as the call's error.
    using Handler = std::function<void(const MethodCall&)>;

    virtual ~ResultChannel() = default;
    virtual void setMethodCallHandler(Handler handler) = 0;
    // Calls a method on the host; the host's answer is not waited for.
    virtual void invokeMethod(const QString& method, const QString& argument) = 0;
    // Asks the host to take its own view back.
    virtual void popModule() = 0;
};

} // namespace mh
