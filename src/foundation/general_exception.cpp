/*
 * Builds both texts at construction, so what() merely returns a stored pointer.
 */
#include "foundation/general_exception.h"

namespace mh {

GeneralException::GeneralException(const QString& message)
    : m_message(message.toStdString())
    , m_text("Exception: " + m_message) {}

} // namespace mh
