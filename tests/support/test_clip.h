#pragma once

#include <QString>

namespace mh::test {

// A small looping-clip stand-in in folder: seconds of moving 160 x 120 test pattern, the module's
// own format (H.264 in MP4, its index first). Empty when ffmpeg with libx264 is missing.
QString makeClip(const QString& folder, double seconds = 2.4);

} // namespace mh::test
