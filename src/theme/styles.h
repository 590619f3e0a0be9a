#pragma once

// Corner radii of the module's rounded look, in logical pixels, applied to all four corners.

namespace mh {

inline constexpr int kSmallBorderRadiusCircular = 10;  // list items, small cards, placeholders
inline constexpr int kMediumBorderRadiusCircular = 20; // dialogs, containers, cards, video frames
inline constexpr int kBigBorderRadiusCircular = 50;    // the slider input

} // namespace mh
