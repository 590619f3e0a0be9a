#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

namespace mh {

// One picture of the gallery: a screen of the module under the host's settings.
struct GalleryShot {
    QString file;     // PNG file name in the gallery folder
    QString settings; // the host's "getResult" settings; "{backend}" stands for the keys of the
                      // gallery's own demo backend
    QString page;     // a QML page shown in place of the module's start page; empty: the start page
    int waitMs = 0;   // how long the screen loads and moves before the picture is taken
};

// Every screen the gallery shows: the shared elements', then each feature's, which its
// addGalleryShots adds from src/features/FEATURE/gallery/.
const QList<GalleryShot>& galleryShots();

// What the shots are written with.
namespace gallery {

// The host's settings of the given members, such as R"("startingPage":"minis")".
QString settings(std::initializer_list<QString> members);
// A gallery page, "qrc:/gallery/NAME.qml".
QString galleryPage(const char* name);

extern const QString kNoShadow; // drawn without shadows
extern const QString kBackend;  // the keys of the gallery's demo backend
// The demo backend as a user whose answers flag some body segments, so that exercises are
// prescribed.
extern const QString kFlaggedBackend;

} // namespace gallery

// Adds every feature's shots, in the features' order; made by the build.
void addFeatureGalleryShots(QList<GalleryShot>& shots);

} // namespace mh
