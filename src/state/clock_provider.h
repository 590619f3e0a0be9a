#pragma once

#include "foundation/clock.h"
#include "state/state.h"

namespace mh {

// The clock of every timed behaviour; tests provide a VirtualClock.
inline const Provider<std::shared_ptr<Clock>> clockProvider{
    "clockProvider", [](Ref&) { return std::shared_ptr<Clock>(std::make_shared<RealClock>()); },
    Lifetime::KeepAlive};

} // namespace mh
