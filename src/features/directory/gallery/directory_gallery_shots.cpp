/*
 * Adds two directory screenshots, one with no extra settings and one with the no-shadow setting.
 */
#include "gallery_shots.h"

namespace mh::features::directory {

void addGalleryShots(QList<GalleryShot>& shots) {
    using namespace gallery;
    shots += {
        {"directory.png", settings({}), {}},
        {"directory-no-shadow.png", settings({kNoShadow}), {}},
    };
}

} // namespace mh::features::directory
