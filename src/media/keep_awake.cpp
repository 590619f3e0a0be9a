/*
 * Counts holders, so that only the steps 0 to 1 and 1 to 0 reach the platform.
 */
#include "media/keep_awake.h"

namespace mh {

void KeepAwake::acquire() {
    if (m_holders++ == 0)
        inhibit();
}

void KeepAwake::release() {
    if (m_holders == 0)
        return;
    if (--m_holders == 0)
        uninhibit();
}

} // namespace mh
