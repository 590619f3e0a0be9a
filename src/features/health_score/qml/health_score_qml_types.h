#pragma once

// The health score's records and controller as QML reads them.

#include "features/health_score/health_score_controller.h"
#include "ui/bridge/qml_registration.h"

namespace mh::qml {

MH_QML_RECORD(UserBodyFlag, userBodyFlag)
MH_QML_RECORD(HealthScoreState, healthScoreState)

MH_QML_CONTROLLER(HealthScoreController)

} // namespace mh::qml
