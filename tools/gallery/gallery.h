#pragma once

#include "gallery_shots.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

class QQuickWindow;

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace mh {

class DemoBackend;
class DesktopShell;

// Renders shots one after the other, each in a fresh module, into PNG files in a folder, then
// quits the application: 0 when every file was written. With an inspector, each shot's window is
// handed to it in place of its picture, and finished() reports the end instead of the quit: the
// tests walk every screen of the gallery this way.
class Gallery : public QObject {
    Q_OBJECT
public:
    using Inspector = std::function<void(const GalleryShot&, QQuickWindow&)>;

    Gallery(QString folder, QList<GalleryShot> shots);
    Gallery(QList<GalleryShot> shots, Inspector inspector);
    ~Gallery() override;

    // The window's size for every shot; a phone's screen of 375 x 812 points unless set.
    void setWindowSize(QSize size) { m_size = size; }
    // For the benchmarks: the first shot's window measured by a frame probe in place of its
    // picture (see FrameProbe), which then quits.
    void setProbe(int warmupMs, int measureMs) { m_probe = {warmupMs, measureMs}; }
    void start();

signals:
    // Only with an inspector: false when a screen did not load.
    void finished(bool ok);

private:
    void next();
    void save(const QString& path, const QImage& picture);
    void inspect(QQuickWindow* window);
    void fail(const char* what);

    // The screens that show the backend's content talk to a demo backend of the gallery's own,
    // started on first use, with the demo media of the build folder when they were made.
    QString backendSettings(const QString& userId = QStringLiteral("gallery-user"));

    QString m_folder;
    QList<GalleryShot> m_shots;
    std::unique_ptr<DemoBackend> m_backend;
    QSize m_size{375, 812};
    std::optional<std::pair<int, int>> m_probe; // warm-up and measure times
    int m_index = -1;
    bool m_failed = false;
    std::unique_ptr<DesktopShell> m_shell;
    Inspector m_inspector;
};

} // namespace mh
