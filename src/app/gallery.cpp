#include "app/gallery.h"

#include "app/desktop_shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace mh {

namespace {

const QString kDashboard = QStringLiteral(R"("startingPage":"movement-health-dashboard")");
const QString kNoShadow = QStringLiteral(R"("theme":{"colors":{"hide_drop_shadow":true}})");

QString settings(std::initializer_list<QString> members) {
    return QLatin1Char('{') + QStringList(members).join(QLatin1Char(',')) + QLatin1Char('}');
}

QString galleryPage(const char* name) {
    return QStringLiteral("qrc:/gallery/%1.qml").arg(QLatin1String(name));
}

} // namespace

const QList<GalleryShot>& galleryShots() {
    static const QList<GalleryShot> shots = {
        {"directory.png", settings({}), {}},
        {"directory-no-shadow.png", settings({kNoShadow}), {}},
        {"dashboard.png", settings({kDashboard}), {}},
        {"dashboard-health-score-and-assessments.png",
         settings({kDashboard, R"("dashboard_items":["health-score","assessments"])"}),
         {}},
        {"dashboard-no-shadow.png", settings({kDashboard, kNoShadow}), {}},
        {"dashboard-empty.png", settings({kDashboard, R"("dashboard_items":[])"}), {}},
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
    return shots;
}

Gallery::Gallery(QString folder, QList<GalleryShot> shots)
    : m_folder(std::move(folder))
    , m_shots(std::move(shots)) {}

Gallery::~Gallery() = default;

void Gallery::start() {
    if (!QDir().mkpath(m_folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(m_folder));
        QCoreApplication::exit(1);
        return;
    }
    next();
}

void Gallery::next() {
    m_shell.reset();
    if (++m_index >= m_shots.size()) {
        QCoreApplication::exit(m_failed ? 1 : 0);
        return;
    }
    const GalleryShot& shot = m_shots[m_index];
    m_shell = std::make_unique<DesktopShell>();
    m_shell->sendSettings(shot.settings);
    const bool shown = shot.page.isEmpty()
                           ? m_shell->show()
                           : m_shell->show(QUrl(QStringLiteral("qrc:/gallery/GalleryWindow.qml")),
                                           {{QStringLiteral("page"), shot.page}});
    if (!shown || !m_shell->window()) {
        std::fprintf(stderr, "%s: the screen did not load\n", qPrintable(shot.file));
        m_failed = true;
        QTimer::singleShot(0, this, &Gallery::next);
        return;
    }
    const QString path = QDir(m_folder).filePath(shot.file);
    grabWhenShown(m_shell->window(), [this, path](const QImage& picture) {
        if (picture.save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            m_failed = true;
        }
        std::fflush(stdout);
        // Not from inside the window's own callback: the next shot destroys it.
        QTimer::singleShot(0, this, &Gallery::next);
    });
}

} // namespace mh
