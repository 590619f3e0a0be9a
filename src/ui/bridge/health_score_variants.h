#pragma once

#include "features/health_score/health_score_state.h"
#include "ui/bridge/variants.h"

namespace mh {

// A flag as the screen shows it: its fields and the colour of its status square.
QVariant toVariant(const UserBodyFlag& flag);
QVariant toVariant(const HealthScoreState& state);

} // namespace mh
