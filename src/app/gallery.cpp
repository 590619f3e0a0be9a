/*
 * Walks through a list of screens, one fresh DesktopShell per shot, and either saves a picture of
 * each, hands each window to an inspector, or attaches a frame probe. A shot's settings are sent
 * before its window opens; markers in them are first replaced with the address and keys of a demo
 * backend that is made once and shared. After a picture, an inspection or a failure, the next step
 * is queued on the event loop, because it destroys the current shell. Failures are remembered and
 * decide the final result, but do not stop the run.
 */
#include "app/gallery.h"

#include "app/desktop_shell.h"
#include "app/frame_probe.h"
#include "demo_backend.h"
#include "foundation/record.h"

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

// These constants are bare JSON members without outer braces, so that settings() can join several
// of them into one object.
const QString kDashboard = QStringLiteral(R"("startingPage":"movement-health-dashboard")");
const QString kNoShadow = QStringLiteral(R"("theme":{"colors":{"hide_drop_shadow":true}})");

// Joins members with commas inside one pair of braces: no members give "{}", and two give "{a,b}".
// Nothing is checked or escaped, so each member has to be valid JSON, or a marker that next()
// replaces before sending.
QString settings(std::initializer_list<QString> members) {
    return QLatin1Char('{') + QStringList(members).join(QLatin1Char(',')) + QLatin1Char('}');
}

// Gives the resource address of a gallery page: "MediaGalleryPage" becomes
// "qrc:/gallery/MediaGalleryPage.qml".
QString galleryPage(const char* name) {
    return QStringLiteral("qrc:/gallery/%1.qml").arg(QLatin1String(name));
}

// The demo's categories of pre-made sessions, by their tags.
const QString kCategories = QStringLiteral(
    R"("workout_categories":[{"name":"Quick Sessions","tags":["quick"]},)"
    R"({"name":"Mobility","tags":["mobility"]},{"name":"No Equipment","tags":["no-equipment"]},)"
    R"({"name":"Strength","tags":["strength"]}])");

// Stands in for the backend members until next() fills them in, since the base URL is known only
// once the backend has been made. The opening brace is part of the marker, so replacing this one
// leaves "{flagged-backend}" untouched.
const QString kBackend = QStringLiteral("{backend}");
// The demo backend as a user whose answers flag some body segments, so that exercises are
// prescribed.
const QString kFlaggedBackend = QStringLiteral("{flagged-backend}");
// The low answers are stored under this id, and only shots with the flagged marker run as this
// user.
const QString kFlaggedUser = QStringLiteral("gallery-flagged-user");
// The demo backend is made with this key, and both the shots' settings and flagSegments() use it,
// so all three have to agree.
const QString kGalleryKey = QStringLiteral("gallery-demo-key");

// The demo's relief programme.
const QString kRelief = QStringLiteral(R"("startingPage":"relief","reliefId":1)");

// For id 4 this gives "startingPage":"assessment","assessmentId":4, again without outer braces.
QString assessmentStart(int id) {
    return QStringLiteral(R"("startingPage":"assessment","assessmentId":%1)").arg(id);
}

} // namespace

// Stores low answers of userId for the neck, shoulder, knee and lower back assessments, waiting
// for the backend's reply: the gallery is a tool, not a screen.
void flagSegments(const QString& baseUrl, const QString& userId) {
    // An array with one entry for the user. The answers are keyed by assessment id as text: 9 and
    // 1 have a left and a right value, 2 and 5 a single one.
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
    // Turns the asynchronous request into a blocking call. The reply reports its end through the
    // event loop, so connecting after the post misses nothing. Other events are delivered while
    // this loop runs, so the caller can be re-entered by its own timers and signals.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Read before the reply is deleted on the next line.
    const bool stored = reply->error() == QNetworkReply::NoError;
    delete reply;
    // next() catches this and counts the shot as failed.
    if (!stored)
        throw std::runtime_error("the answers were not stored");
}

// Each row gives the file name, the settings, the page and, where needed, a wait in milliseconds.
// An empty page means the module's own window; any other is loaded inside the gallery window. The
// wait also picks the moment shown: session-loading.png and session-overview.png open the same
// page with the same settings, but are taken after 1200 and 4000 ms. The list is built on the
// first call and lives until the program ends, so the reference stays valid.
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
        {"assessments.png", settings({kBackend, R"("startingPage":"assessments")"}), {}, 2000},
        {"assessment-drop-down.png", settings({kBackend, assessmentStart(1)}),
         galleryPage("AssessmentGalleryPage"), 2000},
        {"assessment-multiple-choice.png", settings({kBackend, assessmentStart(2)}),
         galleryPage("AssessmentGalleryPage"), 2500},
        {"assessment-discrete-slider.png", settings({kBackend, assessmentStart(4)}),
         galleryPage("AssessmentGalleryPage"), 2000},
        {"assessment-video-slider.png", settings({kBackend, assessmentStart(3)}),
         galleryPage("AssessmentGalleryPage"), 2500},
        {"assessment-information.png", settings({kBackend, assessmentStart(1)}),
         galleryPage("AssessmentInformationGalleryPage"), 2500},
        {"assessment-information-close-icon.png",
         settings({kBackend, assessmentStart(8),
                   R"("theme":{"colors":{"show_assessment_preview_close_icon":true}})"}),
         galleryPage("AssessmentInformationGalleryPage"), 2500},
        {"assessment-complete.png", settings({kBackend, assessmentStart(2)}),
         galleryPage("AssessmentCompleteGalleryPage"), 2500},
        {"assessment-series.png", settings({kBackend}), galleryPage("AssessmentSeriesGalleryPage"),
         2000},
        // Reached from the dashboard's card; the user's answers flag some body segments.
        {"health-score.png", settings({kFlaggedBackend}),
         QStringLiteral("qrc:/MovementHealth/qml/health_score/HealthScorePage.qml"), 2500},
        {"prescriptions.png",
         settings({kFlaggedBackend, R"("startingPage":"prescriptions")"}),
         {},
         2000},
        {"prescription-timer.png", settings({kBackend}), galleryPage("PrescriptionGalleryPage"),
         2500},
        {"prescription-instructions.png", settings({kBackend}),
         galleryPage("PrescriptionInstructionsGalleryPage"), 3000},
        {"prescription-audio-settings.png", settings({kBackend}),
         galleryPage("PrescriptionAudioGalleryPage"), 3000},
        {"prescription-preview.png", settings({kBackend}),
         galleryPage("PrescriptionPreviewGalleryPage"), 3000},
        {"session-builder-loading.png", settings({}),
         QStringLiteral("qrc:/MovementHealth/qml/workout/SessionBuilderLoading.qml")},
        {"session-builder-locked.png",
         settings({kBackend, R"("startingPage":"workout")"}),
         {},
         1500},
        {"session-builder-open.png", settings({kBackend}), galleryPage("SessionBuilderGalleryPage"),
         2000},
        {"session-builder-answered.png", settings({kBackend}),
         galleryPage("SessionBuilderAnsweredGalleryPage"), 2000},
        {"session-loading.png", settings({kBackend}), galleryPage("SessionLoadingGalleryPage"),
         1200},
        {"session-loading-error.png", settings({kBackend}),
         galleryPage("SessionLoadingErrorGalleryPage"), 3000},
        {"session-overview.png", settings({kBackend}), galleryPage("SessionLoadingGalleryPage"),
         4000},
        {"sessions.png", settings({kBackend, R"("startingPage":"minis")"}), {}, 2000},
        {"sessions-categories.png",
         settings({kBackend, R"("startingPage":"minis")", kCategories}),
         {},
         2000},
        {"sessions-categories-end.png", settings({kBackend, kCategories}),
         galleryPage("SessionsScrolledGalleryPage"), 2500},
        {"sessions-empty.png", settings({}), galleryPage("SessionsEmptyGalleryPage")},
        {"sessions-loading.png", settings({}),
         QStringLiteral("qrc:/MovementHealth/qml/workout/WorkoutPregeneratedLoading.qml")},
        {"relief.png", settings({kBackend, kRelief}), {}, 1500},
        {"relief-flow-assessment.png", settings({kBackend, kRelief}),
         galleryPage("ReliefFlowGalleryPage"), 2500},
        {"relief-flow-two-sided.png", settings({kBackend, kRelief}),
         galleryPage("ReliefTwoSidedGalleryPage"), 2500},
        {"relief-flow-prescription.png", settings({kBackend, kRelief}),
         galleryPage("ReliefPrescriptionGalleryPage"), 3000},
        {"relief-flow-confirmation.png", settings({kBackend, kRelief}),
         galleryPage("ReliefConfirmationGalleryPage"), 2500},
        {"workout-session-phase.png", settings({kBackend}),
         galleryPage("WorkoutSessionGalleryPage"), 5000},
        {"workout-session-coming-up.png", settings({kBackend}),
         galleryPage("WorkoutSessionComingUpGalleryPage"), 5000},
        {"workout-session-exercise.png", settings({kBackend}),
         galleryPage("WorkoutSessionExerciseGalleryPage"), 6000},
        {"workout-session-leave.png", settings({kBackend}),
         galleryPage("WorkoutSessionLeaveGalleryPage"), 6000},
        {"workout-session-audio-settings.png", settings({kBackend}),
         galleryPage("WorkoutSessionAudioGalleryPage"), 6000},
        {"workout-session-complete.png", settings({kBackend}),
         galleryPage("WorkoutSessionCompleteGalleryPage"), 5000},
    };
    return shots;
}

// Saves pictures into folder. With no inspector set, the end of the run exits the application.
Gallery::Gallery(QString folder, QList<GalleryShot> shots)
    : m_folder(std::move(folder))
    , m_shots(std::move(shots)) {}

// Hands each window to inspector and writes no pictures, so no folder is set. The end of the run
// is reported by finished() and the application keeps running.
Gallery::Gallery(QList<GalleryShot> shots, Inspector inspector)
    : m_shots(std::move(shots))
    , m_inspector(std::move(inspector)) {}

// Defined here, where DesktopShell and DemoBackend are complete types, as deleting them requires.
Gallery::~Gallery() = default;

void Gallery::start() {
    // Only the picture mode needs the folder. A folder that already exists counts as success.
    if (!m_inspector && !m_probe && !QDir().mkpath(m_folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(m_folder));
        QCoreApplication::exit(1);
        return;
    }
    next();
}

// Moves on to the next shot or ends the run. It destroys the current window, so it must not be
// called from inside one of that window's callbacks; the other methods queue it with a zero timer
// instead.
void Gallery::next() {
    // The old shell goes before the new one is made, so two never read standard input together.
    // Timers bound to its window are dropped with it.
    m_shell.reset();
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
    if (shotSettings.contains(kBackend) || shotSettings.contains(kFlaggedBackend)) {
        try {
            // The argument is evaluated even when the text holds only the flagged marker, so
            // m_backend exists from here on and can be used below.
            shotSettings.replace(kBackend, backendSettings());
            if (shotSettings.contains(kFlaggedBackend)) {
                shotSettings.replace(kFlaggedBackend, backendSettings(kFlaggedUser));
                // The answers are stored before the settings are sent and the window opens, so the
                // screen finds them when it loads.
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
    // A load can succeed and still give no window, when the root object is not a QQuickWindow.
    if (!shown || !m_shell->window()) {
        fail("the screen did not load");
        return;
    }
    const QString path = QDir(m_folder).filePath(shot.file);
    QQuickWindow* window = m_shell->window();
    window->resize(m_size);
    // The probe takes over the window here; this path saves nothing and queues no further shot.
    if (m_probe) {
        new FrameProbe(window, m_probe->first, m_probe->second); // the window owns it
        return;
    }
    if (m_inspector) {
        // Not every platform renders a still screen more than once, so no waiting for frames.
        constexpr int kSettleMs = 400;
        // A shot's wait is raised to at least 400 ms: 0 becomes 400, while 2500 stays. With the
        // window as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(std::max(shot.waitMs, kSettleMs), window,
                           [this, window] { inspect(window); });
        return;
    }
    // Without a wait of its own, the shot relies on the rendered frames and the settling time in
    // grabWhenShown().
    if (shot.waitMs == 0) {
        grabWhenShown(window, [this, path](const QImage& picture) { save(path, picture); });
        return;
    }
    // A screen that loads from the backend: its picture once it had the time to arrive.
    QTimer::singleShot(shot.waitMs, window,
                       [this, path, window] { save(path, window->grabWindow()); });
}

// Reports the current shot by its file name and goes on with the rest. Queuing next() also keeps a
// row of failing shots from nesting ever deeper, since next() itself calls this.
void Gallery::fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_shots[m_index].file), what);
    m_failed = true;
    QTimer::singleShot(0, this, &Gallery::next);
}

// The inspector may use the window only during the call, because the queued next() destroys it.
void Gallery::inspect(QQuickWindow* window) {
    window->grabWindow(); // lays the scene out as a picture would
    m_inspector(m_shots[m_index], *window);
    QTimer::singleShot(0, this, &Gallery::next);
}

// Prints the path of a written picture on standard output and failures on standard error. A failed
// write marks the run as failed, but the remaining shots are still taken.
void Gallery::save(const QString& path, const QImage& picture) {
    if (picture.save(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        m_failed = true;
    }
    // Output to a pipe or file is buffered, so without this a reader would see the paths late.
    std::fflush(stdout);
    // Not from inside the window's own callback: the next shot destroys it.
    QTimer::singleShot(0, this, &Gallery::next);
}

// Gives the three backend members for userId, without outer braces, to replace a marker. The
// backend is made on the first call and kept, so later shots share it and whatever it has stored.
QString Gallery::backendSettings(const QString& userId) {
    if (!m_backend) {
        // The build folder's demo media, made by demo/media/make_media.sh BUILD_DIR/demo-media.
        const QString media = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../../demo-media"));
        // When the media folder does not exist, the backend gets an empty path instead.
        m_backend = std::make_unique<DemoBackend>(DemoBackendOptions{
            .apiKey = kGalleryKey, .mediaFolder = QDir(media).exists() ? media : QString()});
    }
    // Passing all values to one arg() call fills the places in a single pass, so a "%2" inside a
    // value would not be replaced in turn.
    return QStringLiteral(R"("apiKey":"%1","userId":"%2","apiBaseUrl":"%3")")
        .arg(kGalleryKey, userId, m_backend->baseUrl());
}

} // namespace mh
