#pragma once

// The module in a real window over a loopback backend that serves assessments and takes
// answers, with virtual time, fake video players and a file cache of its own.

#include "list_views.h"
#include "module_fixture.h"
#include "sample_json.h"
#include "test_backend.h"

#include "fake_video_player.h"
#include "foundation/clock.h"
#include "host/usage_data_manager.h"
#include "media/file_cache_providers.h"
#include "media/video_player_providers.h"
#include "state/clock_provider.h"

#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace mh::test {

inline const QString assessmentsPath = QStringLiteral("/api/v1/assessments");
inline const QString valuesPath = QStringLiteral("/api/v1/assessment_values");
inline const QString dimensionsPath = QStringLiteral("/api/v1/assessments_dimensions");

inline CannedReply resultReply(const Json& result) {
    return {.body = QByteArray::fromStdString(Json{{"result", result}}.dump())};
}

// Lets disposals run and deletes what they gave up.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fake players let a test decide when a clip is ready; real ones decode the clips served.
enum class Players { fake, real };

class ScreensFixture {
public:
    explicit ScreensFixture(Players made = Players::fake)
        : cache(std::make_shared<FileCache>(std::make_shared<QNetworkAccessManager>(),
                                            cacheDir.path())) {
        module.container.provide(clockProvider, clock);
        module.container.provide(fileCacheProvider, cache);
        if (made == Players::fake)
            module.container.provide(videoPlayerFactoryProvider,
                                     [this](const QUrl& source) -> std::shared_ptr<VideoPlayer> {
                                         auto player = std::make_shared<FakeVideoPlayer>(source);
                                         players << player;
                                         return player;
                                     });
        backend.setResult("POST", valuesPath, Json::array());
    }
    ~ScreensFixture() {
        module.channel.onInvoke = nullptr;
        settle();
    }

    // An address on the backend, for pictures and clips that are not served (404).
    QString media(const QString& name) const { return backend.baseUrl() + "/media/" + name; }

    // An assessment whose media addresses stay on the loopback backend.
    Json assessment(qint64 id, const Json& changes = Json::object()) const {
        const std::string n = std::to_string(id);
        Json values = Json::array();
        for (int v = 1; v <= 3; ++v)
            values.push_back(
                withChanges(availableValueJson(id * 10 + v, id, std::to_string(v)),
                            {{"description", "Answer " + std::to_string(v)},
                             {"assessment_value_image",
                              media(QStringLiteral("v%1.png").arg(id * 10 + v)).toStdString()}}));
        return withChanges(
            assessmentJson(id, {{"assessment_thumbnail",
                                 media("a" + QString::number(id) + ".png").toStdString()},
                                {"assessment_video", ""},
                                {"available_assessment_values", values}}),
            changes);
    }

    // The list of these assessments and categories; each load of the list finds the next of
    // storedValues (the last one stays). A load reads the stored values twice.
    void serveList(const Json& assessments, const Json& categories,
                   const QList<Json>& storedValues = {Json::array()}) {
        backend.setResult("GET", assessmentsPath, assessments);
        QList<CannedReply> replies;
        for (const Json& values : storedValues)
            replies << resultReply(values) << resultReply(values);
        backend.setReplySequence("GET", valuesPath, replies);
        backend.setResult("GET", dimensionsPath, dimensionsJson(categories));
        for (const Json& a : assessments)
            backend.setResult("GET", assessmentsPath + "/" + QString::number(a["id"].get<qint64>()),
                              a);
    }

    // Opens the module as a host would, with its keys and extra settings members, on this
    // fixture's backend or on another one.
    bool open(const QString& settings = QStringLiteral(R"("startingPage":"assessments")"),
              const QString& baseUrl = {}) {
        const QString keys =
            QStringLiteral(R"({"apiKey":"key","userId":"u1","apiBaseUrl":"%1",%2})")
                .arg(baseUrl.isEmpty() ? backend.baseUrl() : baseUrl, settings);
        if (!module.getResult(keys).isEmpty())
            return false;
        return module.openApp() != nullptr;
    }

    // The module's page stack; null for a component shown on its own.
    QObject* stack() { return module.stack(); }
    QQuickItem* topPage() { return stack()->property("currentItem").value<QQuickItem*>(); }
    QString topRoute() { return topPage() ? topPage()->property("routeName").toString() : ""; }
    int depth() { return stack()->property("depth").toInt(); }
    bool stackBusy() { return stack() && stack()->property("busy").toBool(); }

    // The text of the visible item of that name; empty when none is visible.
    QString textOf(const QString& objectName) const {
        QQuickItem* item = module.find(objectName);
        return item ? item->property("text").toString() : QString();
    }
    // Any object of that name, visible or not, such as a dialog.
    QObject* object(const QString& objectName) {
        QObject* window = module.window();
        return window ? window->findChild<QObject*>(objectName) : nullptr;
    }
    // The dialog of that name is open and done moving in.
    bool opened(const QString& dialog) {
        QObject* popup = object(dialog);
        return popup && popup->property("opened").toBool();
    }
    bool shows(const QString& objectName) const { return module.find(objectName) != nullptr; }
    QList<QQuickItem*> all(const QString& objectName) const { return module.findAll(objectName); }

    UsageData usage() { return module.container.read(usageDataManagerProvider); }

    QList<ReceivedRequest> requestsTo(const QString& method, const QString& path) const {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& r : backend.requests())
            if (r.method == method && r.path == path)
                found << r;
        return found;
    }
    // The bodies of every answer post, in order, as compact JSON text.
    QList<QByteArray> posts() const {
        QList<QByteArray> bodies;
        for (const ReceivedRequest& r : requestsTo("POST", valuesPath))
            bodies << QByteArray::fromStdString(Json::parse(r.body.toStdString()).dump());
        return bodies;
    }

    // Waits until the window has drawn a frame, and so laid its items out.
    void waitForFrame() {
        QSignalSpy frames(module.window(), &QQuickWindow::frameSwapped);
        module.window()->update();
        frames.wait(1000);
    }

    // Waits for the first frame of the page and its armed delays.
    bool waitForDelays(int count = 1) {
        return QTest::qWaitFor([&] { return clock->pendingCount() >= count; });
    }

    TestBackend backend;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    QList<std::weak_ptr<FakeVideoPlayer>> players;
    QTemporaryDir cacheDir;
    std::shared_ptr<FileCache> cache;
    ModuleFixture module;
};

// The body the backend receives for one submission of the user "u1".
inline QByteArray postOf(const Json& values) {
    const Json post = Json::array({{{"user_id", "u1"}, {"assessment_values", values}}});
    return QByteArray::fromStdString(post.dump());
}

// Waits until no page moves and taps the item; false when it is not there.
inline bool tapWhenStill(ScreensFixture& s, QQuickItem* item) {
    if (!QTest::qWaitFor([&] { return !s.stackBusy(); }) || !item)
        return false;
    s.waitForFrame(); // laid out
    s.module.tap(item);
    return true;
}

inline bool tapWhenStill(ScreensFixture& s, const QString& objectName) {
    if (!QTest::qWaitFor([&] { return s.shows(objectName) && !s.stackBusy(); }))
        qWarning().noquote() << objectName << "did not show";
    return tapWhenStill(s, s.module.find(objectName));
}

// Taps the index-th visible item with that objectName.
inline bool tapNth(ScreensFixture& s, const QString& objectName, int index) {
    s.waitForFrame();
    const auto items = s.all(objectName);
    return index < items.size() && tapWhenStill(s, items[index]);
}

// The row of the assessments list with that title.
inline QQuickItem* assessmentRow(ScreensFixture& s, const QString& title) {
    // The list makes its rows as they come into view: each is brought into view in turn.
    QQuickItem* list = s.module.find("assessmentsScroll");
    const int count = list ? list->property("count").toInt() : 0;
    for (int index = 0; index < count; ++index) {
        QQuickItem* row = itemUnder(delegateInView(list, index), "assessmentListItem");
        if (row && row->property("title").toString() == title)
            return row;
    }
    return nullptr;
}

// Scrolls the assessments list until the item is in view, as a finger would.
inline QQuickItem* scrolledTo(ScreensFixture& s, QQuickItem* item) {
    auto* scroll = s.module.find("assessmentsScroll");
    auto* content = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!item || !content)
        return nullptr;
    const double top = item->mapToItem(content, QPointF(0, 0)).y();
    const double most = content->height() - scroll->height();
    scroll->setProperty("contentY", qBound(0.0, top - 100, qMax(0.0, most)));
    s.waitForFrame();
    return item;
}

// Taps the index-th of the items of that name once they show.
inline bool tapNthWhenShown(ScreensFixture& s, const QString& objectName, int index) {
    return QTest::qWaitFor([&] { return s.all(objectName).size() > index; }) &&
           tapNth(s, objectName, index);
}

// From the demo's assessments list, answers its series "Hip & Knee Mobility": a discrete slider,
// a multiple choice and a drop-down, each with a low value, and confirms it.
inline bool answerTheDemoSeries(ScreensFixture& s) {
    const auto question = [&](int n) {
        const QString header = QStringLiteral("QUESTION %1/3").arg(n);
        return QTest::qWaitFor([&] { return s.textOf("seriesQuestionHeader") == header; });
    };
    if (!tapWhenStill(s, scrolledTo(s, assessmentRow(s, "Hip & Knee Mobility"))) || !question(1) ||
        !QTest::qWaitFor([&] { return s.shows("discreteSlider"); }) ||
        !QMetaObject::invokeMethod(s.module.find("discreteSlider"), "dragging",
                                   Q_ARG(double, 2.0)) ||
        !tapWhenStill(s, "assessmentConfirmButton") || !question(2) ||
        !tapNthWhenShown(s, "multipleChoice", 0) || !tapWhenStill(s, "assessmentConfirmButton") ||
        !question(3) || !tapNthWhenShown(s, "panelHeader", 0))
        return false;
    return QTest::qWaitFor([&] { return s.textOf("assessmentConfirmButton") == "Complete"; }) &&
           tapWhenStill(s, "assessmentConfirmButton");
}

// Presses the slider at the fraction of its track and drags a little, as a finger would.
inline void dragSliderTo(ScreensFixture& s, QQuickItem* slider, double fraction) {
    const double left = slider->property("leftPadding").toDouble() + 20;
    const double right = slider->width() - slider->property("rightPadding").toDouble() - 20;
    const double y = slider->height() / 2;
    const QPoint end = slider->mapToScene({left + fraction * (right - left), y}).toPoint();
    const QPoint handle =
        slider
            ->mapToScene({left + slider->property("visualPosition").toDouble() * (right - left), y})
            .toPoint();
    QTest::mousePress(s.module.window(), Qt::LeftButton, Qt::NoModifier, handle);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(s.module.window(), handle + (end - handle) * step / 10, 5);
    QTest::mouseRelease(s.module.window(), Qt::LeftButton, Qt::NoModifier, end);
}

} // namespace mh::test
