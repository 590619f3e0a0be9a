/*
 * Unwraps the backend's reply envelope: gives the result on success and otherwise throws
 * GeneralException.
 */
#include "api/reply_envelope.h"

namespace mh {

Json detail::envelopeResult(const Json& reply, const QString& operation) {
    if (!reply.is_object())
        throw GeneralException(QStringLiteral("Error ") + operation +
                               QStringLiteral(": the reply is not a JSON object"));
    const auto success = reply.find("success");
    // Only the JSON boolean true counts; the text "true" or the number 1 leads to the error path.
    if (success != reply.end() && *success == true) {
        const auto result = reply.find("result");
        return result == reply.end() ? Json() : *result;
    }
    const auto message = reply.find("error_message");
    // A message that is not text is shown as its JSON.
    if (message != reply.end() && !message->is_null())
        throw GeneralException(QString::fromStdString(
            message->is_string() ? message->get<std::string>() : message->dump()));
    throw GeneralException(QStringLiteral("Error ") + operation);
}

} // namespace mh
