/*
 * Passes host calls straight to the module's handler and module calls to the host's callbacks.
 * Exceptions from the handler end here as returned text; a call towards the host does nothing
 * while its callback is unset.
 */
#include "host/callback_result_channel.h"

namespace mh {

QString CallbackResultChannel::callFromHost(const QString& method, const QVariant& argument) {
    if (!m_handler)
        return QStringLiteral("the module is not listening");
    try {
        m_handler({method, argument});
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
    return {};
}

void CallbackResultChannel::invokeMethod(const QString& method, const QString& argument) {
    if (onInvoke)
        onInvoke(method, argument);
}

void CallbackResultChannel::popModule() {
    if (onPop)
        onPop();
}

} // namespace mh
