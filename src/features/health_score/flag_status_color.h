#pragma once

#include <QString>
#include <QtGlobal>

namespace mh {

// The traffic-light colour of a body flag's status as 0xAARRGGBB. Only "RED", "YELLOW" and
// "GREEN", exactly so written, have a colour of their own; any other status is black.
quint32 flagStatusColor(const QString& status);

} // namespace mh
