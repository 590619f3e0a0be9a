#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace mh {

class DesktopShell;

// One picture of the gallery: a screen of the module under the host's settings.
struct GalleryShot {
    QString file;     // PNG file name in the gallery folder
    QString settings; // the host's "getResult" settings
    QString page;     // a QML page shown in place of the module's start page; empty: the start page
};

// Every screen the gallery shows, in order. A new screen is one more line here.
const QList<GalleryShot>& galleryShots();

// Renders shots one after the other, each in a fresh module, into PNG files in a folder, then
// quits the application: 0 when every file was written.
class Gallery : public QObject {
    Q_OBJECT
public:
    Gallery(QString folder, QList<GalleryShot> shots);
    ~Gallery() override;

    void start();

private:
    void next();

    QString m_folder;
    QList<GalleryShot> m_shots;
    int m_index = -1;
    bool m_failed = false;
    std::unique_ptr<DesktopShell> m_shell;
};

} // namespace mh
