#pragma once

// The relief flow's reply, page kinds and controller as QML reads them.

#include "features/relief/relief_flow_controller.h"
#include "ui/bridge/qml_registration.h"

namespace mh::qml {

MH_QML_RECORD(ReliefResponse, reliefResponse)

namespace PageTypeType {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(mh::PageTypeEnum)
QML_NAMED_ELEMENT(PageType)
} // namespace PageTypeType

MH_QML_CONTROLLER(ReliefFlowController)

} // namespace mh::qml
