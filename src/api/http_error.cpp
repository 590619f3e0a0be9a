/*
 * Keeps the message as std::string, so what() can return a pointer that lives as long as the
 * error.
 */
#include "api/http_error.h"

namespace mh {

HttpError::HttpError(const QString& message, int status)
    : m_message(message.toStdString())
    , m_status(status) {}

} // namespace mh
