/*
 * Builds the table of screens to picture on the first call of galleryShots and returns that same
 * const list afterwards. The helpers in the gallery namespace write each entry's settings text and
 * page address. The shared screens go in first, then the features add theirs while the list is
 * still mutable.
 */
#include "gallery_shots.h"

#include <QStringList>

namespace mh {

namespace gallery {

// Members are joined with commas and not escaped, so each must already be a valid "key":value
// text; an empty list gives "{}".
QString settings(std::initializer_list<QString> members) {
    return QLatin1Char('{') + QStringList(members).join(QLatin1Char(',')) + QLatin1Char('}');
}

QString galleryPage(const char* name) {
    return QStringLiteral("qrc:/gallery/%1.qml").arg(QLatin1String(name));
}

const QString kNoShadow = QStringLiteral(R"("theme":{"colors":{"hide_drop_shadow":true}})");
// The braces belong to the placeholder: settings({kBackend}) gives "{{backend}}", whose outer pair
// remains once the keys are filled in.
const QString kBackend = QStringLiteral("{backend}");
const QString kFlaggedBackend = QStringLiteral("{flagged-backend}");

} // namespace gallery

const QList<GalleryShot>& galleryShots() {
    using namespace gallery;
    static const QList<GalleryShot> shots = [] {
        QList<GalleryShot> all = {
            {"elements-controls.png", settings({}), galleryPage("ControlsGalleryPage")},
            {"elements-controls-no-shadow.png", settings({kNoShadow}),
             galleryPage("ControlsGalleryPage")},
            {"elements-media.png", settings({}), galleryPage("MediaGalleryPage")},
            {"elements-frame.png", settings({}), galleryPage("FrameGalleryPage")},
            {"elements-dialog.png", settings({}), galleryPage("DialogGalleryPage")},
            {"elements-lists.png", settings({}), galleryPage("ListsGalleryPage")},
            {"error-screen.png", settings({}),
             QStringLiteral("qrc:/MovementHealth/qml/components/ErrorScreen.qml")},
        };
        // Must run inside the initializer, as the finished list is const.
        addFeatureGalleryShots(all);
        return all;
    }();
    return shots;
}

} // namespace mh
