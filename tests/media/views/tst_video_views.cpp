/*
 * Loads QML snippets of the video views into a ModuleFixture and compares what they show with what
 * their players were told to do. Before each test the file cache and the player factory are
 * provided in a fresh container, so the views reach a local backend and, by default, fake players
 * that stay loading until the test marks them initialised or failed. Downloads and view updates
 * arrive through the event loop: tests poll with the QTRY macros for a change, and call settle()
 * before checking that a player is gone. The control bar is tested without players, by counting
 * its signals.
 */
#include "fake_video_player.h"
#include "media/qt_video_player.h"
#include "media/video_player_providers.h"
#include "module_fixture.h"
#include "test_backend.h"
#include "test_clip.h"
#include "ui/bridge/video_player_item.h"

#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// Runs what is pending, then what was handed to deleteLater(). processEvents() alone does not
// deliver deferred deletes, so objects of a removed view could still hold their player when the
// test checks that it expired.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The control bar with every signal counted and the running flag and previous action set by
// the test.
const QByteArray kControls = R"(
Item {
    property bool running: false
    property bool withPrevious: false
    property int restarts: 0
    property int previous: 0
    property int playPauses: 0
    property int nexts: 0
    VideoPlayerControls {
        width: 375
        isRunning: parent.running
        hasPrevious: parent.withPrevious
        onPrevious: parent.previous += 1
        onRestart: parent.restarts += 1
        onPlayPause: parent.playPauses += 1
        onNext: parent.nexts += 1
    }
}
)";

} // namespace

class TestVideoViews : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    // Holds both the cached files and the clips that makeClip writes. It stays until the next
    // init() replaces it, so it is still there when cleanup() takes the cache down.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The same cache the views use, kept here so that a test can ask which path a URL is stored
    // under.
    std::shared_ptr<FileCache> m_cache;
    std::unique_ptr<ModuleFixture> m_module;
    // Fakes in the order the factory made them. The pointers are weak so that the test does not
    // keep a player alive: expired() then proves that the views let go of it.
    QList<std::weak_ptr<FakeVideoPlayer>> m_made;
    // Both flags are read each time a player is made, so a test sets them after init() but before
    // the view that needs them is shown. Failing wins if both are set.
    bool m_factoryFails = false;
    bool m_realPlayers = false;

    QString url(const QString& path) const { return m_backend->baseUrl() + path; }
    // Null once the player is gone, so it is dereferenced just where a view still holds it; after
    // a view has left, tests ask m_made.at(index).expired() instead. An index not made yet is out
    // of range, hence the wait for m_made.size() first.
    std::shared_ptr<FakeVideoPlayer> made(int index) const { return m_made.at(index).lock(); }
    // Tells the present moment only; where the change comes through the event loop, wrap it in
    // QTRY_VERIFY.
    bool shows(const QString& objectName) const { return m_module->find(objectName) != nullptr; }
    // Replaces whatever was shown before, which is why tests show an empty Item to make a view go
    // away. Null means the snippet did not load.
    QQuickItem* show(const QByteArray& qml) { return m_module->show(qml); }

private slots:
    // Qt Test calls this before each test function and each of its data rows, so request counts,
    // cached files and player indices start from nothing every time.
    void init() {
        m_backend = std::make_unique<TestBackend>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_cache =
            std::make_shared<FileCache>(std::make_shared<QNetworkAccessManager>(), m_dir->path());
        m_module = std::make_unique<ModuleFixture>();
        m_made.clear();
        m_factoryFails = false;
        m_realPlayers = false;
        // Both have to be provided before the first show(), since the views look them up in this
        // container.
        m_module->container.provide(fileCacheProvider, m_cache);
        m_module->container.provide(videoPlayerFactoryProvider,
                                    [this](const QUrl& source) -> std::shared_ptr<VideoPlayer> {
                                        if (m_factoryFails)
                                            throw std::runtime_error("no decoder");
                                        // Real players are not recorded: m_made stays empty, and a
                                        // test has to find them through the items on screen.
                                        if (m_realPlayers)
                                            return QtVideoPlayer::create(source);
                                        auto player = std::make_shared<FakeVideoPlayer>(source);
                                        m_made << player;
                                        return player;
                                    });
    }
    void cleanup() {
        // The views and the container go first, as they use the cache and the players. Deferred
        // deletes run next, while the cache and the backend that they may still refer to exist.
        m_module.reset();
        settle();
        m_cache.reset();
        m_backend.reset();
    }

    // The first showing waits for the cache's download, with the loading skeleton, and plays
    // the file at the clip's volume; the next showing plays the same file.
    void cachedVideoPlayerWaitsForTheDownloadThenPlaysTheFile() {
        m_backend->setReply("GET", "/media/squat.mp4", {.body = "clip", .contentType = "video/mp4"},
                            Delivery::held);
        const QString squat = url("/media/squat.mp4");
        // The path follows from the URL alone, so it can be asked for before the download has put
        // a file there.
        const QUrl local = QUrl::fromLocalFile(m_cache->filePath(squat));
        const QByteArray view =
            "CachedVideoPlayer { width: 300; height: 300; url: \"" + squat.toUtf8() + "\" }";
        QVERIFY(show(view));
        // Once the backend holds the request, the view is known to be waiting on it, so finding no
        // player yet means something. Checked earlier, it would pass before the view had asked for
        // anything.
        QTRY_COMPARE(m_backend->heldCount(), 1);
        QVERIFY(shows("videoLoading"));
        QVERIFY(m_made.isEmpty());

        m_backend->releaseHeld();
        QTRY_COMPARE(m_made.size(), 1);
        QCOMPARE(made(0)->source(), local);
        // The whole list is compared, so the order counts as well: play is asked for before the
        // clip is ready, and no volume is set.
        QCOMPARE(made(0)->calls(), (QStringList{"attach", "looping on", "initialise", "play"}));
        QVERIFY(shows("videoLoading"));
        made(0)->markInitialised(4000);
        QTRY_VERIFY(shows("tavoVideoPlayerOutput"));
        QVERIFY(!shows("videoLoading"));

        // The view goes, and with it its player and the lookup; the next view looks up afresh.
        QVERIFY(show("Item {}"));
        settle();
        QVERIFY(m_made.at(0).expired());
        // If the lookup outlived its view, the second showing could reuse its result instead of
        // asking the cache again.
        QVERIFY(!m_module->container.exists(cachedFileProvider(squat)));
        QVERIFY(show(view));
        QTRY_COMPARE(m_made.size(), 2);
        QCOMPARE(made(1)->source(), local);
        // Still the request of the first showing: the second was served from the file.
        QCOMPARE(m_backend->requests().size(), 1);
        QVERIFY(!made(1)->calls().join(' ').contains("volume"));
    }

    // Real players on a real clip over loopback: the widget's shared player and a view's own
    // player of the same clip, shown, gone and shown again, one of them first and then the
    // other, fetch it once between them, and both play the cached file.
    void oneRequestPerClipWhoeverAsksFirst_data() {
        // Both orders are run because the type that comes first is the one that starts the
        // download on an empty cache.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("shared first") << "CachedVideoPlayerWidget"
                                      << "CachedVideoPlayer";
        QTest::newRow("own first") << "CachedVideoPlayer"
                                   << "CachedVideoPlayerWidget";
    }

    void oneRequestPerClipWhoeverAsksFirst() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString path = makeClip(m_dir->path());
        if (path.isEmpty())
            QSKIP("ffmpeg with libx264 is needed to make a clip");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_backend->setReply("GET", "/media/clip.mp4",
                            {.body = file.readAll(), .contentType = "video/mp4"});
        m_realPlayers = true;
        const QByteArray clip = url("/media/clip.mp4").toUtf8();
        const QUrl local = QUrl::fromLocalFile(m_cache->filePath(QString::fromUtf8(clip)));
        const auto view = [&](const QString& type) {
            return type.toUtf8() + " { width: 300; height: 300; url: \"" + clip + "\" }";
        };
        // Each type comes up twice, so it is also shown again after all its earlier views have
        // gone.
        const QStringList order{first, second, first, second};
        for (const QString& type : order) {
            QQuickItem* root = show("Column { " + view(type) + " " + view(type) + " }");
            QVERIFY(root);
            const auto players = root->findChildren<VideoPlayerItem*>();
            // One item for each of the two views, also where they share a player underneath.
            QCOMPARE(players.size(), 2);
            for (VideoPlayerItem* player : players) {
                QTRY_VERIFY_WITH_TIMEOUT(player->initialised(), 20000);
                QCOMPARE(player->source(), local);
            }
            QVERIFY(show("Item {}"));
            // Lets the players of this round go before the next one, so that each round has to
            // find the clip anew.
            settle();
        }
        // Four rounds of two views make eight showings, and the backend was asked once.
        QCOMPARE(m_backend->requests().size(), 1);
    }

    // While a view of its own shows the clip (the information sheet), the shared player of the
    // same URL behind it (the page's inline clip) pauses; it plays again once the view goes.
    void sharedPlayerPausesWhileAViewOfItsOwnShowsTheClip() {
        m_backend->setReply("GET", "/media/squat.mp4",
                            {.body = "clip", .contentType = "video/mp4"});
        const QByteArray squat = url("/media/squat.mp4").toUtf8();
        QQuickItem* root =
            show("Column { property bool sheet: false\n"
                 "CachedVideoPlayerWidget { width: 375; url: \"" +
                 squat +
                 "\" }\n"
                 "CachedVideoPlayer { width: 300; height: 300; url: parent.sheet ? \"" +
                 squat + "\" : \"\" } }");
        QVERIFY(root);
        // Until sheet is set, the shared widget alone asks for a player. Index 0 is therefore the
        // shared player and index 1 the sheet's.
        QTRY_COMPARE(m_made.size(), 1);
        made(0)->markInitialised(4000);
        QTRY_VERIFY(made(0)->isPlaying());

        root->setProperty("sheet", true);
        QTRY_COMPARE(m_made.size(), 2);
        // The second player is never marked initialised, so the shared one has to pause as soon as
        // the view takes the clip, not once its own player has loaded.
        QVERIFY(!made(0)->isPlaying());
        QVERIFY(made(1)->isPlaying());

        root->setProperty("sheet", false);
        QTRY_VERIFY(made(0)->isPlaying());
        settle();
        QVERIFY(m_made.at(1).expired());
    }

    // Without autoPlay the clip is never started; paused, it shows the frame at its position.
    void tavoVideoPlayerWithoutAutoPlayStaysPaused() {
        QVERIFY(show("TavoVideoPlayer { width: 300; height: 300; autoPlay: false; url: \"" +
                     url("/media/squat.mp4").toUtf8() + "\" }"));
        QTRY_COMPARE(m_made.size(), 1);
        // Comparing the full list also rules out a play that was followed by a pause.
        QCOMPARE(made(0)->calls(), (QStringList{"attach", "looping on", "initialise", "pause"}));
        made(0)->markInitialised(12900);
        QTRY_VERIFY(shows("tavoVideoPlayerOutput"));
        QVERIFY(!made(0)->isPlaying());
    }

    void cachedVideoPlayerWithoutAPlayerSaysSo() {
        // Works after init() because the factory looks at the flag when a view asks for a player,
        // not when it was provided.
        m_factoryFails = true;
        QVERIFY(show("CachedVideoPlayer { width: 300; height: 300; url: \"" +
                     url("/media/squat.mp4").toUtf8() + "\" }"));
        QTRY_VERIFY(m_module->showsText("Oops, something unexpected happened"));
        QVERIFY(!shows("videoLoading"));
    }

    // Two widgets of one clip share one player, silent and looping; it goes with them.
    void cachedVideoPlayerWidgetsShareOneSilentPlayer() {
        const QByteArray squat = url("/media/squat.mp4").toUtf8();
        QVERIFY(show("Column { CachedVideoPlayerWidget { width: 375; url: \"" + squat +
                     "\" } CachedVideoPlayerWidget { width: 375; height: 200; url: \"" + squat +
                     "\" } }"));
        QTRY_COMPARE(m_made.size(), 1);
        QCOMPARE(m_module->findAll("cachedVideoPlayerWidgetLoading").size(), 2);
        // The placeholder takes up room although the first widget was given just a width and the
        // clip's size is not known yet.
        QCOMPARE(m_module->findAll("cachedVideoPlayerWidgetLoading").first()->height() > 0, true);

        made(0)->markInitialised(4000);
        QTRY_COMPARE(m_module->findAll("cachedVideoPlayerWidgetOutput").size(), 2);
        QVERIFY(!shows("cachedVideoPlayerWidgetLoading"));
        QCOMPARE(made(0)->volume(), 0.0);
        QVERIFY(made(0)->looping());
        QVERIFY(made(0)->isPlaying());
        // One player draws into both widgets, each with a sink of its own.
        QCOMPARE(made(0)->sinkCount(), 2);
        // 375 is the width, the one size set on the first widget, so its height follows from it;
        // the 200 belongs to the second.
        QCOMPARE(m_module->find("cachedVideoPlayerWidgetOutput")->parentItem()->height(), 375);

        QVERIFY(show("Item {}"));
        settle();
        QVERIFY(m_made.at(0).expired());
    }

    void cachedVideoPlayerWidgetShowsEmptyVideoOnError() {
        QVERIFY(show("CachedVideoPlayerWidget { width: 375; url: \"" +
                     url("/media/squat.mp4").toUtf8() + "\" }"));
        QTRY_COMPARE(m_made.size(), 1);
        made(0)->markFailed(QStringLiteral("Could not open file"));
        QTRY_VERIFY(m_module->showsText("No video found for this exercise"));
        QVERIFY(!shows("cachedVideoPlayerWidgetLoading"));
        QVERIFY(!shows("cachedVideoPlayerWidgetOutput"));
    }

    void previousButtonTapRestartsDoubleTapGoesBack_data() {
        QTest::addColumn<bool>("withPrevious");
        QTest::addColumn<bool>("doubleTap");
        QTest::addColumn<int>("restarts");
        QTest::addColumn<int>("previous");
        QTest::newRow("tap") << false << false << 1 << 0;
        // The second tap must not count as another restart: two taps, restarts 1, previous 0.
        QTest::newRow("double tap without previous: one restart") << false << true << 1 << 0;
        QTest::newRow("tap with previous") << true << false << 1 << 0;
        // Going back replaces the restart, so the first tap must not have been reported on its
        // own: restarts 0, previous 1.
        QTest::newRow("double tap with previous") << true << true << 0 << 1;
    }

    void previousButtonTapRestartsDoubleTapGoesBack() {
        QFETCH(bool, withPrevious);
        QFETCH(bool, doubleTap);
        QFETCH(int, restarts);
        QFETCH(int, previous);
        QQuickItem* root = show(kControls);
        QVERIFY(root);
        // hasPrevious is bound to this property, so setting it on the root reaches the control bar
        // after loading.
        root->setProperty("withPrevious", withPrevious);
        QQuickItem* button = m_module->find("previousButton");
        if (doubleTap)
            m_module->doubleTap(button);
        else
            m_module->tap(button);
        // A tap that might start a double tap is told once the double-tap interval has passed.
        QTest::qWait(qApp->styleHints()->mouseDoubleClickInterval() + 100);
        // Compared once after the fixed wait, not polled: polling for 0 would pass at once, and
        // polling for 1 would miss a second restart that came later.
        QCOMPARE(root->property("restarts").toInt(), restarts);
        QCOMPARE(root->property("previous").toInt(), previous);
        QCOMPARE(root->property("playPauses").toInt(), 0);
    }

    // The middle icon follows isRunning only; the buttons report their taps.
    void playPauseIconFollowsIsRunning() {
        QQuickItem* root = show(kControls);
        QVERIFY(root);
        QQuickItem* playPause = m_module->find("playPauseButton");
        QCOMPARE(playPause->property("assetPath").toUrl(), QUrl("qrc:/assets/play_icon.svg"));
        m_module->tap(playPause);
        QTRY_COMPARE(root->property("playPauses").toInt(), 1);
        // The handler in kControls counts the tap but leaves running false, so a bar that switched
        // its icon by itself would fail here.
        QCOMPARE(playPause->property("assetPath").toUrl(), QUrl("qrc:/assets/play_icon.svg"));
        root->setProperty("running", true);
        QCOMPARE(playPause->property("assetPath").toUrl(), QUrl("qrc:/assets/pause_icon.svg"));
        QCOMPARE(playPause->width(), 96);
        QCOMPARE(m_module->find("previousButton")->width(), 48);

        m_module->tap(m_module->find("nextButton"));
        QTRY_COMPARE(root->property("nexts").toInt(), 1);
        QCOMPARE(root->property("restarts").toInt(), 0);
    }
};

// The views and the style hints need a GUI application, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TestVideoViews)
#include "tst_video_views.moc"
