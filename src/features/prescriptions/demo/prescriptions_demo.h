#pragma once

#include "demo_features.h"
#include "prescription_catalogue.h"

namespace mh::features::prescriptions {

// The demo's prescribed exercises, which the relief programmes name too.
const PrescriptionCatalogue& catalogue(DemoFeatures& demo);

} // namespace mh::features::prescriptions
