#pragma once

// The reply envelope shared by every endpoint: {"success": true, "result": ...} on success and
// {"success": false, "error_message": ...} otherwise.

#include "foundation/record.h"

#include <QHttpServerResponse>

namespace mh {

QHttpServerResponse resultReply(const Json& result);
QHttpServerResponse errorReply(QHttpServerResponse::StatusCode status, const QString& message);

} // namespace mh
