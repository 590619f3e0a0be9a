#pragma once

#include "features/assessments/input_control_values.h"

#include <QtQml/qqmlregistration.h>

namespace mh {

// The input controls' value rules as the QML singleton InputControlValues.
struct InputControlValuesType {
    Q_GADGET
    QML_FOREIGN(mh::InputControlValues)
    QML_NAMED_ELEMENT(InputControlValues)
    QML_SINGLETON
};

} // namespace mh
