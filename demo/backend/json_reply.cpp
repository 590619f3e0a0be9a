#include "json_reply.h"

namespace mh {

namespace {

QHttpServerResponse jsonReply(const Json& body, QHttpServerResponse::StatusCode status) {
    // nlohmann writes UTF-8; the content type stays bare because JSON is always UTF-8.
    return QHttpServerResponse(QByteArrayLiteral("application/json"),
                               QByteArray::fromStdString(body.dump()), status);
}

} // namespace

QHttpServerResponse resultReply(const Json& result) {
    return jsonReply(Json{{"success", true}, {"result", result}},
                     QHttpServerResponse::StatusCode::Ok);
}

QHttpServerResponse errorReply(QHttpServerResponse::StatusCode status, const QString& message) {
    return jsonReply(Json{{"success", false}, {"error_message", message.toStdString()}}, status);
}

} // namespace mh
