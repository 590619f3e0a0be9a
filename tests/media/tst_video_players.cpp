#include "await_task.h"
#include "fake_video_player.h"
#include "foundation/general_exception.h"
#include "media/qt_video_player.h"
#include "media/video_player_providers.h"
#include "test_backend.h"
#include "test_clip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace mh;
using namespace mh::test;

namespace {

using PlayerState = AsyncValue<std::shared_ptr<VideoPlayer>>;

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString errorText(const PlayerState& state) {
    try {
        std::rethrow_exception(state.error());
    } catch (const GeneralException& error) {
        return error.message();
    } catch (...) {
        return QStringLiteral("not a general exception");
    }
}

// The threads of this process now.
int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the address sanitizer's allocator stands in for the C library's.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MH_SANITIZED_ALLOCATOR
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(MH_SANITIZED_ALLOCATOR)
constexpr bool kSanitizedAllocator = true;
#else
constexpr bool kSanitizedAllocator = false;
#endif

// Memory that a decoder's thread leaves behind: large blocks allocated on a thread of its own,
// written, and every other one freed, so that the allocator's pool of that thread keeps the freed
// pages between blocks still in use. The thread stays until the object goes, so that no other
// thread takes over its pool meanwhile.
class FreedDecoderMemory {
public:
    static constexpr std::size_t kBlock = 256 * 1024;
    static constexpr int kBlocks = 32;

    FreedDecoderMemory()
        : m_thread([this] { run(); }) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready; });
    }
    ~FreedDecoderMemory() {
        {
            const std::lock_guard lock(m_mutex);
            m_leave = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // The whole pages inside the freed blocks, and those of them still resident.
    int pages() const { return count(false); }
    int residentPages() const { return count(true); }

private:
    // Written through, so that no store is optimised away before the free.
    static void* written(std::size_t size) {
        auto* bytes = static_cast<volatile char*>(std::malloc(size));
        for (std::size_t i = 0; i < size; i += 1024)
            bytes[i] = 1;
        return const_cast<char*>(bytes);
    }

    int count(bool residentOnly) const {
        const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
        int count = 0;
        for (const std::uintptr_t block : m_freed) {
            const std::uintptr_t start = (block + page - 1) & ~(page - 1);
            const std::uintptr_t end = (block + kBlock) & ~(page - 1);
            std::vector<unsigned char> resident((end - start) / page);
            if (mincore(reinterpret_cast<void*>(start), end - start, resident.data()) != 0)
                return -1; // not in the pool: the block had a mapping of its own
            for (const unsigned char flags : resident)
                count += residentOnly ? flags & 1 : 1;
        }
        return count;
    }

    void run() {
        // A large block freed lifts the allocator's threshold for blocks of their own mappings
        // above kBlock, as a decoder's first frames do.
        std::free(written(16 * kBlock));
        std::vector<void*> blocks;
        for (int i = 0; i < kBlocks; ++i)
            blocks.push_back(written(kBlock));
        std::vector<std::uintptr_t> freed;
        for (int i = 1; i < kBlocks; i += 2) {
            freed.push_back(std::uintptr_t(blocks[i]));
            std::free(blocks[i]);
        }
        std::unique_lock lock(m_mutex);
        m_freed = std::move(freed);
        m_ready = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_leave; });
        for (int i = 0; i < kBlocks; i += 2)
            std::free(blocks[i]);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::uintptr_t> m_freed;
    bool m_ready = false;
    bool m_leave = false;
    std::thread m_thread;
};

} // namespace

class TestVideoPlayers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<FileCache> m_cache;
    std::unique_ptr<Container> m_container;
    QList<std::weak_ptr<FakeVideoPlayer>> m_made;

    QString url(const QString& path) const { return m_backend->baseUrl() + path; }
    std::shared_ptr<FakeVideoPlayer> made(int index) const { return m_made.at(index).lock(); }

    // A container whose players are fakes that this test keeps track of.
    void provideFakes(VideoPlayerFactory factory = {}) {
        m_container->provide(fileCacheProvider, m_cache);
        m_container->provide(
            videoPlayerFactoryProvider, factory ? factory : [this](const QUrl& source) {
                auto player = std::make_shared<FakeVideoPlayer>(source);
                m_made << player;
                return std::shared_ptr<VideoPlayer>(player);
            });
    }
    SubscriptionHandle watchPlayer(const QString& videoUrl) {
        return m_container->listen(videoPlayerNotifierProvider(videoUrl),
                                   [](const PlayerState&) {});
    }
    PlayerState playerState(const QString& videoUrl) {
        return m_container->read(videoPlayerNotifierProvider(videoUrl));
    }

private slots:
    void init() {
        m_backend = std::make_unique<TestBackend>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_cache =
            std::make_shared<FileCache>(std::make_shared<QNetworkAccessManager>(), m_dir->path());
        m_container = std::make_unique<Container>();
        m_made.clear();
    }
    void cleanup() {
        m_container.reset();
        m_cache.reset();
        settle();
        m_backend.reset();
    }

    // The first player waits for the cache's download and plays the file, as every later one
    // does: the clip is fetched once. A URL the cache cannot fetch goes to the player as it is.
    void servicePlaysTheCachedFileOnceDownloaded() {
        const QByteArray clip("not really a clip, but bytes all the same");
        m_backend->setReply("GET", "/media/squat.mp4", {.body = clip, .contentType = "video/mp4"},
                            Delivery::held);
        provideFakes();
        const auto service = m_container->read(videoPlayerRepositoryProvider);
        const QString squat = url("/media/squat.mp4");
        const QUrl local = QUrl::fromLocalFile(m_cache->filePath(squat));

        auto first = service->getControllerForVideo(squat);
        auto second = service->getControllerForVideo(squat);
        QTRY_COMPARE(m_backend->heldCount(), 1);
        QVERIFY(!first.isReady());
        QVERIFY(m_made.isEmpty());
        m_backend->releaseHeld();
        QTRY_VERIFY(first.isReady() && second.isReady());
        QCOMPARE(awaitTask(std::move(first))->source(), local);
        QCOMPARE(awaitTask(std::move(second))->source(), local);
        QCOMPARE(contentOf(local.toLocalFile()), clip);

        QCOMPARE(awaitTask(service->getControllerForVideo(squat))->source(), local);
        QCOMPARE(m_backend->requests().size(), 1);

        const QUrl file = QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("own.mp4")));
        QCOMPARE(awaitTask(service->getControllerForVideo(file.toString()))->source(), file);
    }

    void serviceFailureIsFailedToLoadVideo_data() {
        QTest::addColumn<QString>("videoUrl");
        QTest::addColumn<bool>("factoryThrows");
        QTest::newRow("empty URL") << "" << false;
        QTest::newRow("not a URL") << "http://[broken" << false;
        QTest::newRow("player cannot be made") << "http://127.0.0.1:1/a.mp4" << true;
    }

    void serviceFailureIsFailedToLoadVideo() {
        QFETCH(QString, videoUrl);
        QFETCH(bool, factoryThrows);
        provideFakes(factoryThrows
                         ? VideoPlayerFactory([](const QUrl&) -> std::shared_ptr<VideoPlayer> {
                               throw std::runtime_error("no decoder");
                           })
                         : VideoPlayerFactory());
        const auto service = m_container->read(videoPlayerRepositoryProvider);
        try {
            awaitTask(service->getControllerForVideo(videoUrl));
            QFAIL("no error");
        } catch (const GeneralException& error) {
            QCOMPARE(error.message(), "Failed to load video");
            QCOMPARE(error.toString(), "Exception: Failed to load video");
        }

        // The holder shows it as its error.
        const auto watcher = watchPlayer(videoUrl);
        QTRY_VERIFY(playerState(videoUrl).hasError());
        QCOMPARE(errorText(playerState(videoUrl)), "Failed to load video");
    }

    // Two views of one clip share one player, made ready, looping and silent; a second clip
    // has its own. The player goes with the last view, and a later view builds a new one.
    void notifierSharesOneReadyPlayerPerUrlAndReleasesItWithItsLastWatcher() {
        provideFakes();
        const QString squat = url("/media/squat.mp4");
        const QString lunge = url("/media/lunge.mp4");
        auto first = watchPlayer(squat);
        auto second = watchPlayer(squat);
        auto other = watchPlayer(lunge);
        QTRY_COMPARE(m_made.size(), 2); // after the cache found nothing to download
        QVERIFY(playerState(squat).isLoading());
        QCOMPARE(made(0)->calls(), QStringList{"initialise"});

        made(0)->markInitialised(2400);
        QVERIFY(!playerState(squat).isLoading());
        QCOMPARE(playerState(squat).value().get(), made(0).get());
        QCOMPARE(made(0)->calls(), (QStringList{"initialise", "looping on", "volume 0", "play"}));
        QVERIFY(made(0)->isPlaying());
        QVERIFY(made(0)->looping());
        QCOMPARE(made(0)->volume(), 0.0);
        QVERIFY(playerState(lunge).isLoading()); // its own player, not ready yet

        first.reset();
        settle();
        QVERIFY(!m_made.at(0).expired());
        second.reset();
        settle();
        QVERIFY(m_made.at(0).expired());
        QVERIFY(!m_container->exists(videoPlayerNotifierProvider(squat)));

        auto again = watchPlayer(squat);
        QTRY_COMPARE(m_made.size(), 3);
        QCOMPARE(made(2)->source(), QUrl(squat));
    }

    // A view that goes before its clip is ready takes the loading player with it.
    void playerLetGoOfWhileLoadingIsReleased() {
        provideFakes();
        const QString squat = url("/media/squat.mp4");
        auto watcher = watchPlayer(squat);
        QTRY_COMPARE(m_made.size(), 1);
        watcher.reset();
        settle();
        QVERIFY(m_made.at(0).expired());
        QVERIFY(!m_container->exists(videoPlayerNotifierProvider(squat)));
    }

    void failedInitialisationIsTheHoldersError() {
        provideFakes();
        const QString squat = url("/media/squat.mp4");
        const auto watcher = watchPlayer(squat);
        QTRY_COMPARE(m_made.size(), 1);
        made(0)->markFailed(QStringLiteral("Could not open file"));
        QVERIFY(playerState(squat).hasError());
        QCOMPARE(errorText(playerState(squat)), "Could not open file");
        QCOMPARE(made(0)->calls(), QStringList{"initialise"}); // never started
    }

    // A stored clip can be cut off (a reply with neither length nor chunks that closed early):
    // when the cached file fails to load, it goes, so the next view downloads it again; a player
    // let go of while loading leaves the file alone.
    void aCachedClipThatFailsToLoadLeavesTheCache() {
        provideFakes();
        const QByteArray clip("the first half of a clip");
        m_backend->setReply("GET", "/media/squat.mp4", {.body = clip, .contentType = "video/mp4"});
        const QString squat = url("/media/squat.mp4");
        const auto file = awaitTask(m_cache->download(squat));
        QVERIFY(file);

        auto watcher = watchPlayer(squat);
        watcher.reset(); // let go of while loading: the file is fine
        settle();
        QCOMPARE(m_cache->lookup(squat), file);

        watcher = watchPlayer(squat);
        QCOMPARE(made(1)->source(), QUrl::fromLocalFile(*file));
        made(1)->markFailed(QStringLiteral("Invalid data found when processing input"));
        QTRY_VERIFY(playerState(squat).hasError());
        QCOMPARE(m_cache->lookup(squat), std::nullopt);
        watcher.reset();
        settle();

        QVERIFY(awaitTask(m_cache->download(squat)));
        QCOMPARE(m_backend->requests().size(), 2);
    }

    void qtPlayerLoadsARealClip_data() {
        QTest::addColumn<bool>("overNetwork");
        QTest::newRow("local file") << false;
        QTest::newRow("network URL") << true;
    }

    // The Qt player on a real clip: initialised with the clip's duration, frames to every
    // attached sink, seeking and looping.
    void qtPlayerLoadsARealClip() {
        QFETCH(bool, overNetwork);
        const QString path = makeClip(m_dir->path(), 2.4);
        if (path.isEmpty())
            QSKIP("ffmpeg with libx264 is needed to make a clip");
        m_backend->setReply("GET", "/media/clip.mp4",
                            {.body = contentOf(path), .contentType = "video/mp4"});
        const QUrl source = overNetwork ? QUrl(url("/media/clip.mp4")) : QUrl::fromLocalFile(path);
        const auto player = QtVideoPlayer::create(source);
        QVideoSink one;
        QVideoSink two;
        player->attachVideoSink(&one);
        player->attachVideoSink(&two);

        auto loading = player->initialise();
        QTRY_VERIFY_WITH_TIMEOUT(loading.isReady(), 20000);
        awaitTask(std::move(loading)); // throws if loading failed
        QVERIFY(player->initialised());
        QVERIFY2(qAbs(player->duration() - 2400) <= 80,
                 qPrintable(QString::number(player->duration())));

        player->setLooping(true);
        player->setVolume(0);
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(one.videoFrame().isValid() && two.videoFrame().isValid(), 10000);
        QCOMPARE(one.videoFrame().size(), QSize(160, 120));
        QTRY_VERIFY(player->isPlaying());
        player->pause();
        player->seek(1500);
        QTRY_COMPARE(player->position(), 1500);
        awaitTask(player->initialise()); // again: already done
    }

    // The backend does not loop by itself: a looping 1 s clip still plays after 3 s, reports no
    // stop at its ends and keeps its last frame in the sink while it restarts.
    void qtPlayerLoopsAClip() {
        const QString path = makeClip(m_dir->path(), 1.0);
        if (path.isEmpty())
            QSKIP("ffmpeg with libx264 is needed to make a clip");
        const auto player = QtVideoPlayer::create(QUrl::fromLocalFile(path));
        QVideoSink sink;
        player->attachVideoSink(&sink);
        QObject scope; // the counting ends with the test
        int emptyFrames = 0;
        int frames = 0;
        connect(&sink, &QVideoSink::videoFrameChanged, &scope,
                [&](const QVideoFrame& frame) { ++(frame.isValid() ? frames : emptyFrames); });
        auto loading = player->initialise();
        QTRY_VERIFY_WITH_TIMEOUT(loading.isReady(), 20000);
        awaitTask(std::move(loading));
        player->setLooping(true);
        player->setVolume(0);
        player->play();
        QTRY_VERIFY(player->isPlaying());
        bool stopped = false;
        connect(player.get(), &VideoPlayer::changed, &scope,
                [&] { stopped = stopped || !player->isPlaying(); });

        QTest::qWait(3000);
        QVERIFY(player->isPlaying());
        QVERIFY(!stopped);
        QCOMPARE(emptyFrames, 0);
        QVERIFY2(frames > 50, qPrintable(QString::number(frames))); // 25 a second
        const int before = frames;
        QTRY_VERIFY(frames > before + 5);
        QVERIFY(player->position() < 1000);
    }

    // A clip without sound has no sink to play out: once its player is let go of, the decoder
    // and its threads end at once, not after the grace a sound gets. Each of those threads has
    // a pool of the allocator's, and pages opened and closed in a row would keep them all.
    void silentClipsDecoderEndsWithItsPlayer() {
        const QString path = makeClip(m_dir->path(), 2.4);
        if (path.isEmpty())
            QSKIP("ffmpeg with libx264 is needed to make a clip");
        const int idle = threadCount();
        {
            const auto player = QtVideoPlayer::create(QUrl::fromLocalFile(path));
            QVideoSink sink;
            player->attachVideoSink(&sink);
            auto loading = player->initialise();
            QTRY_VERIFY_WITH_TIMEOUT(loading.isReady(), 20000);
            awaitTask(std::move(loading));
            player->setVolume(0);
            player->play();
            QTRY_VERIFY_WITH_TIMEOUT(sink.videoFrame().isValid(), 10000);
            QVERIFY(threadCount() > idle + 1); // the core's thread and the decoder's
        }
        // Well inside the grace of three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= idle, 2000);
    }

    // The allocator keeps what a decoder's threads freed in their own pools, and new players'
    // threads take those pools in turn: once a player has ended, its core hands the freed pages
    // back, on its own thread.
    void endedPlayerReturnsFreedMemory() {
        if (kSanitizedAllocator)
            QSKIP("the address sanitizer's allocator stands in for the C library's");
        const FreedDecoderMemory freed;
        QVERIFY(freed.residentPages() > freed.pages() * 3 / 4);
        QtVideoPlayer::create(QUrl()).reset();
        settle();
        QTRY_VERIFY(freed.residentPages() < freed.pages() / 4);
    }

    // Opening a network clip waits on the server inside the decoder; the screen's thread goes on
    // meanwhile (the test backend itself answers on it), and a player let go of while stuck
    // does not wait for it.
    void networkClipOpensOffTheScreensThread() {
        const QString path = makeClip(m_dir->path(), 2.4);
        if (path.isEmpty())
            QSKIP("ffmpeg with libx264 is needed to make a clip");
        m_backend->setReply("GET", "/media/clip.mp4",
                            {.body = contentOf(path), .contentType = "video/mp4"}, Delivery::held);
        const QUrl source(url("/media/clip.mp4"));

        auto stuck = QtVideoPlayer::create(source);
        auto abandoned = stuck->initialise();
        QTRY_COMPARE(m_backend->heldCount(), 1);
        QElapsedTimer timer;
        timer.start();
        stuck.reset();
        settle();
        QVERIFY(timer.elapsed() < 500);
        QVERIFY(abandoned.isReady()); // failed: the player was released

        const auto player = QtVideoPlayer::create(source);
        auto loading = player->initialise();
        QTRY_COMPARE(m_backend->heldCount(), 2);
        QVERIFY(!loading.isReady());
        m_backend->releaseHeld();
        QTRY_VERIFY_WITH_TIMEOUT(loading.isReady(), 20000);
        awaitTask(std::move(loading));
        QVERIFY(player->initialised());
    }

    void qtPlayerFailsOnABrokenClip() {
        const QString path = m_dir->filePath(QStringLiteral("broken.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        const auto player = QtVideoPlayer::create(QUrl::fromLocalFile(path));
        auto loading = player->initialise();
        QTRY_VERIFY_WITH_TIMEOUT(loading.isReady(), 20000);
        QVERIFY_THROWS_EXCEPTION(GeneralException, awaitTask(std::move(loading)));
        QVERIFY(!player->initialised());
    }
};

QTEST_GUILESS_MAIN(TestVideoPlayers)
#include "tst_video_players.moc"
