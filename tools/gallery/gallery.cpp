/*
 * Walks a list of screens one at a time: next() drops the last shell, builds a new one, fills in
 * the shot's settings and shows it. The window then goes to a frame probe, to the inspector or
 * into a picture file. inspect(), save() and fail() each come back to next() through a zero timer,
 * so that the old window is destroyed from the event loop and not under its own callback. The demo
 * backend is shared by the shots and outlives their shells, and one failure is remembered to the
 * end without stopping the walk.
 */
#include "gallery.h"

#include "app/desktop_shell.h"
#include "demo_backend.h"
#include "foundation/record.h"
#include "frame_probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace mh {

namespace {

using namespace gallery;

// Apart from the default user of backendSettings(), because both kinds of shot talk to the same
// backend.
const QString kFlaggedUser = QStringLiteral("gallery-flagged-user");
const QString kGalleryKey = QStringLiteral("gallery-demo-key");

} // namespace

// Stores low answers of userId for the neck, shoulder, knee and lower back assessments, waiting
// for the backend's reply: the gallery is a tool, not a screen.
void flagSegments(const QString& baseUrl, const QString& userId) {
    const Json body = Json::array({{{"user_id", userId.toStdString()},
                                    {"assessment_values",
                                     {{"9", {{"left_value", "1"}, {"right_value", "1"}}},
                                      {"1", {{"left_value", "1"}, {"right_value", "1"}}},
                                      {"2", "1"},
                                      {"5", "1"}}}}});
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(baseUrl + QStringLiteral("/api/v1/assessment_values")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Apikey " + kGalleryKey.toUtf8());
    QNetworkReply* reply = network.post(request, QByteArray::fromStdString(body.dump()));
    // A nested loop makes the post synchronous. The reply finishes only while events run, so
    // connecting after the post misses nothing.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const bool stored = reply->error() == QNetworkReply::NoError;
    // The error is read first. Deleting directly is fine here because the loop has returned and
    // the reply is no longer emitting.
    delete reply;
    if (!stored)
        throw std::runtime_error("the answers were not stored");
}

Gallery::Gallery(QString folder, QList<GalleryShot> shots)
    : m_folder(std::move(folder))
    , m_shots(std::move(shots)) {}

Gallery::Gallery(QList<GalleryShot> shots, Inspector inspector)
    : m_shots(std::move(shots))
    , m_inspector(std::move(inspector)) {}

Gallery::~Gallery() = default;

void Gallery::start() {
    // Only pictures need the folder; with an inspector or a probe m_folder may be empty.
    if (!m_inspector && !m_probe && !QDir().mkpath(m_folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(m_folder));
        QCoreApplication::exit(1);
        return;
    }
    next();
}

void Gallery::next() {
    // The old shell goes before the new one is made, and also before the end is reported.
    m_shell.reset();
    // The index starts at -1, so the first call takes shot 0; an empty list ends at once as a
    // success.
    if (++m_index >= m_shots.size()) {
        if (m_inspector)
            emit finished(!m_failed);
        else
            QCoreApplication::exit(m_failed ? 1 : 0);
        return;
    }
    const GalleryShot& shot = m_shots[m_index];
    m_shell = std::make_unique<DesktopShell>();
    QString shotSettings = shot.settings;
    // The settings hold placeholders for the backend's part. They are replaced here and not in the
    // list, because the address is known only once the backend runs, and shots without them do not
    // start one.
    if (shotSettings.contains(kBackend) || shotSettings.contains(kFlaggedBackend)) {
        try {
            shotSettings.replace(kBackend, backendSettings());
            if (shotSettings.contains(kFlaggedBackend)) {
                // Comes before flagSegments(), since this call creates m_backend when no earlier
                // shot has.
                shotSettings.replace(kFlaggedBackend, backendSettings(kFlaggedUser));
                flagSegments(m_backend->baseUrl(), kFlaggedUser);
            }
        } catch (const std::exception& error) {
            fail(error.what());
            return;
        }
    }
    m_shell->sendSettings(shotSettings);
    const bool shown = shot.page.isEmpty()
                           ? m_shell->show()
                           : m_shell->show(QUrl(QStringLiteral("qrc:/gallery/GalleryWindow.qml")),
                                           {{QStringLiteral("page"), shot.page}});
    if (!shown || !m_shell->window()) {
        fail("the screen did not load");
        return;
    }
    const QString path = QDir(m_folder).filePath(shot.file);
    QQuickWindow* window = m_shell->window();
    window->resize(m_size);
    if (m_probe) {
        // No timer leads to next() from here: the probe ends the application itself.
        new FrameProbe(window, m_probe->first, m_probe->second); // the window owns it
        return;
    }
    if (m_inspector) {
        // Not every platform renders a still screen more than once, so no waiting for frames.
        constexpr int kSettleMs = 400;
        // At least 400 ms: a wait of 0 becomes 400, one of 1000 stays. The window is the timer's
        // context, so the call is dropped if the window goes first.
        QTimer::singleShot(std::max(shot.waitMs, kSettleMs), window,
                           [this, window] { inspect(window); });
        return;
    }
    if (shot.waitMs == 0) {
        grabWhenShown(window, [this, path](const QImage& picture) { save(path, picture); });
        return;
    }
    // A screen that loads from the backend: its picture once it had the time to arrive.
    QTimer::singleShot(shot.waitMs, window,
                       [this, path, window] { save(path, window->grabWindow()); });
}

void Gallery::fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_shots[m_index].file), what);
    m_failed = true;
    // fail() is called from within next(), so a direct call would nest one next() in another for
    // each failed shot.
    QTimer::singleShot(0, this, &Gallery::next);
}

void Gallery::inspect(QQuickWindow* window) {
    window->grabWindow(); // lays the scene out as a picture would
    // The inspector may run an event loop of its own and take as long as it likes; the next shot
    // is queued only when it returns.
    m_inspector(m_shots[m_index], *window);
    QTimer::singleShot(0, this, &Gallery::next);
}

void Gallery::save(const QString& path, const QImage& picture) {
    // A picture that is null, as from a failed grab, also fails to save and is counted here.
    if (picture.save(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        m_failed = true;
    }
    std::fflush(stdout);
    // Not from inside the window's own callback: the next shot destroys it.
    QTimer::singleShot(0, this, &Gallery::next);
}

QString Gallery::backendSettings(const QString& userId) {
    // Made once and kept, so later shots see what earlier ones stored there.
    if (!m_backend) {
        // The build folder's demo media, made by demo/media/make_media.sh BUILD_DIR/demo-media.
        const QString media = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../../demo-media"));
        m_backend = std::make_unique<DemoBackend>(DemoBackendOptions{
            .apiKey = kGalleryKey, .mediaFolder = QDir(media).exists() ? media : QString()});
    }
    // Members without the enclosing braces, to be put in the place of a placeholder inside a
    // larger settings object.
    return QStringLiteral(R"("apiKey":"%1","userId":"%2","apiBaseUrl":"%3")")
        .arg(kGalleryKey, userId, m_backend->baseUrl());
}

} // namespace mh
