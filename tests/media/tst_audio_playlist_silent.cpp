// The Qt playlist where no sound can be heard (no device, as on CI or a headless desktop):
// nothing fails or crashes, the cues are still fetched once, and a failed download is logged
// without its query.

#include "logged_warnings.h"
#include "test_backend.h"

#include "media/file_cache.h"
#include "media/qt_audio_playlist_player.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace mh;
using namespace mh::test;

class TestAudioPlaylistSilent : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<QNetworkAccessManager> m_network = std::make_shared<QNetworkAccessManager>();
    std::shared_ptr<FileCache> m_cache;
    TestBackend m_backend;

private slots:
    void initTestCase() {
        // A sound server that is not there: no audio device at all.
        qputenv("PULSE_SERVER", ("unix:" + m_dir.filePath("nothing")).toLocal8Bit());
        m_cache = std::make_shared<FileCache>(m_network, m_dir.filePath("cache"));
        m_backend.setReply("GET", "/media/name.mp3",
                           {.body = "ID3 not much", .contentType = "audio/mpeg"});
    }

    void playsNothingAndFailsNothing() {
        const QUrl url(m_backend.baseUrl() + "/media/name.mp3?signature=abc");
        for (int screen = 0; screen < 2; ++screen) {
            QtAudioPlaylistPlayer playlist(m_cache);
            playlist.append(url);
            playlist.append(QUrl("qrc:/assets/audio/audio-countdown.mp3"));
            playlist.play();
            QTRY_VERIFY(m_cache->lookup(url.toString()));
            QTest::qWait(200);
            QVERIFY(playlist.isPlaying());
            QCOMPARE(playlist.currentIndex(), 0); // resting: nothing to hear it on
            playlist.seekToItem(1);
            playlist.stop();
        }
        QCOMPARE(m_backend.requests().size(), 1);
    }

    void aFailedDownloadIsSkippedAndLoggedWithoutItsQuery() {
        const LoggedWarnings warnings("mh.audio");
        QtAudioPlaylistPlayer playlist(m_cache);
        playlist.append(QUrl(m_backend.baseUrl() + "/media/missing.mp3?token=s3cret"));
        playlist.append(QUrl(m_backend.baseUrl() + "/media/name.mp3"));
        playlist.play();
        QTRY_COMPARE(playlist.currentIndex(), 1);
        QCOMPARE(warnings.texts().size(), 1);
        QVERIFY(warnings.texts()[0].contains("/media/missing.mp3"));
        QVERIFY(!warnings.texts()[0].contains("s3cret"));
    }
};

QTEST_GUILESS_MAIN(TestAudioPlaylistSilent)
#include "tst_audio_playlist_silent.moc"
