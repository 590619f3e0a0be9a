// The Qt playlist on real cue files, a loopback backend and a sound server of the test's own:
// it plays its queue to the end and is heard doing so, downloads a network cue once for every
// player, and skips what cannot be played.

#include "await_task.h"
#include "logged_warnings.h"
#include "private_sound_server.h"
#include "sound_recorder.h"
#include "test_backend.h"

#include "media/file_cache.h"
#include "media/qt_audio_playlist_player.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace mh;
using namespace mh::test;

namespace {

// The cue's own silence at its end and start is 0.15 s. Qt 6.8's FFmpeg backend takes about 0.3 s
// longer to start a sound: a bare QMediaPlayer playing this cue again and again leaves pauses of
// 460-500 ms there, the playlist 580-590 ms. Waiting for the cue before to be let go cost 0.6 s.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr int kLongestPauseMs = 700;
#else
constexpr int kLongestPauseMs = 450;
#endif

const QUrl countdown(QStringLiteral("qrc:/assets/audio/audio-countdown.mp3"));
const QUrl halfway(QStringLiteral("qrc:/assets/audio/audio-half-way.mp3"));
const QUrl welcome(QStringLiteral("qrc:/assets/audio/audio-welcome.mp3"));

QByteArray cueBytes() {
    QFile file(QStringLiteral(":/assets/audio/audio-half-way.mp3"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAudioPlaylist : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSoundServer> m_sound;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<FileCache> m_cache;
    std::unique_ptr<TestBackend> m_backend;

    std::unique_ptr<QtAudioPlaylistPlayer> player() {
        return std::make_unique<QtAudioPlaylistPlayer>(m_cache);
    }

    qsizetype requestsTo(const QString& path) const {
        qsizetype count = 0;
        for (const ReceivedRequest& request : m_backend->requests())
            count += request.path == path;
        return count;
    }

private slots:
    void initTestCase() {
        QVERIFY(!cueBytes().isEmpty());
        m_sound = std::make_unique<PrivateSoundServer>();
        if (!m_sound->started())
            QSKIP(qPrintable(m_sound->why()));
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_network = std::make_shared<QNetworkAccessManager>();
        m_cache = std::make_shared<FileCache>(m_network, m_dir->path());
        m_backend = std::make_unique<TestBackend>();
        m_backend->setReply("GET", "/media/name.mp3",
                            {.body = cueBytes(), .contentType = "audio/mpeg"});
    }

    void cleanup() {
        m_cache.reset();
        m_backend.reset();
        m_dir.reset();
    }

    void playsTheQueueInOrderToTheEnd() {
        const LoggedWarnings warnings("mh.audio");
        auto playlist = player();
        playlist->append(halfway);
        playlist->append(countdown);
        QCOMPARE(playlist->count(), 2);
        QCOMPARE(playlist->currentIndex(), 0);
        playlist->play();
        QVERIFY(playlist->isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(playlist->currentIndex(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(playlist->currentIndex(), 2, 10000);
        // Appending after the end and moving to it plays on.
        playlist->append(halfway);
        playlist->seekToItem(2);
        QTRY_COMPARE_WITH_TIMEOUT(playlist->currentIndex(), 3, 10000);
        QVERIFY(warnings.texts().isEmpty());
    }

    // The next cue starts as the one before ends: changing the source waits for nothing, the
    // player of the cue before is left to play out.
    void cuesInARowFollowEachOtherClosely() {
        SoundRecorder recorder(m_sound->address());
        QVERIFY2(recorder.started(), qPrintable(recorder.why()));
        auto playlist = player();
        for (int i = 0; i < 5; ++i)
            playlist->append(welcome);
        playlist->play();
        QTRY_COMPARE_WITH_TIMEOUT(playlist->currentIndex(), 5, 20000);
        QTest::qWait(2500); // the last one plays out, and the recording comes in
        const QList<int> pauses = recorder.pausesMs();
        const QByteArray heard = QDebug::toString(pauses).toUtf8();
        QVERIFY2(pauses.size() >= 4, heard.constData()); // at least those between the cues
        QVERIFY2(*std::max_element(pauses.cbegin(), pauses.cend()) < kLongestPauseMs,
                 heard.constData());
    }

    void aNetworkCueIsDownloadedOnceForEveryPlayer() {
        const QUrl url(m_backend->baseUrl() + "/media/name.mp3?signature=abc");
        for (int screen = 0; screen < 3; ++screen) {
            auto playlist = player();
            playlist->append(url);
            playlist->play();
            QTRY_COMPARE_WITH_TIMEOUT(playlist->currentIndex(), 1, 10000);
        }
        QCOMPARE(requestsTo("/media/name.mp3"), 1);
        QVERIFY(m_cache->lookup(url.toString()));
        // Media requests carry no key.
        QVERIFY(!m_backend->requests().constFirst().hasHeader("Authorization"));
    }

    void whatCannotBePlayedIsSkippedAndLoggedWithoutItsQuery() {
        QFile broken(m_dir->filePath("broken.mp3"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is no audio");
        broken.close();
        const LoggedWarnings warnings("mh.audio");
        auto playlist = player();
        playlist->append(QUrl(m_backend->baseUrl() + "/media/missing.mp3?token=s3cret"));
        playlist->append(QUrl::fromLocalFile(broken.fileName()));
        playlist->append(halfway);
        playlist->play();
        QTRY_COMPARE_WITH_TIMEOUT(playlist->currentIndex(), 3, 10000);
        QCOMPARE(warnings.texts().size(), 2);
        QVERIFY(warnings.texts()[0].contains("/media/missing.mp3"));
        QVERIFY(!warnings.texts().join(' ').contains("s3cret"));
    }

    void stopPauseAndClear() {
        auto playlist = player();
        playlist->append(countdown);
        playlist->append(halfway);
        playlist->play();
        playlist->pause();
        QVERIFY(!playlist->isPlaying());
        QTest::qWait(300);
        QCOMPARE(playlist->currentIndex(), 0);
        playlist->stop();
        QVERIFY(!playlist->isPlaying());
        playlist->clear();
        QCOMPARE(playlist->count(), 0);
        QCOMPARE(playlist->currentIndex(), 0);
        // Playing an empty queue plays nothing, and the next item appended plays at once.
        playlist->play();
        playlist->append(halfway);
        QTRY_COMPARE_WITH_TIMEOUT(playlist->currentIndex(), 1, 10000);
    }

    // Paused before its item was loaded: the item waits, and plays on the next play().
    void pausedBeforeTheLoadLanded() {
        m_backend->setReply("GET", "/media/late.mp3", {.body = cueBytes()}, Delivery::held);
        auto playlist = player();
        playlist->append(QUrl(m_backend->baseUrl() + "/media/late.mp3"));
        playlist->play();
        QTRY_COMPARE(m_backend->heldCount(), 1);
        playlist->pause();
        m_backend->releaseHeld();
        QTest::qWait(2500); // longer than the cue
        QCOMPARE(playlist->currentIndex(), 0);
        playlist->play();
        QTRY_COMPARE_WITH_TIMEOUT(playlist->currentIndex(), 1, 10000);
    }

    // Released while a download and a decoder are under way.
    void releasedWhileLoading() {
        m_backend->setReply("GET", "/media/slow.mp3", {.body = cueBytes()}, Delivery::held);
        auto playlist = player();
        playlist->append(QUrl(m_backend->baseUrl() + "/media/slow.mp3"));
        playlist->append(countdown);
        playlist->play();
        QTRY_COMPARE(m_backend->heldCount(), 1);
        playlist.reset();
        m_backend->releaseHeld();
        QTest::qWait(200);
    }
};

QTEST_GUILESS_MAIN(TestAudioPlaylist)
#include "tst_audio_playlist.moc"
