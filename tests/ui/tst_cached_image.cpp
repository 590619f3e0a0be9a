#include "module_fixture.h"
#include "test_backend.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace mh::test;

namespace {

QByteArray pictureBytes() {
    QFile file(QStringLiteral(MH_SOURCE_DIR "/assets/tavo_logo_small.png"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCachedImage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }

    // The picture comes from the media file cache: downloaded once, then read from disk, also
    // by a module opened later.
    void pictureIsDownloadedOnceIntoTheFileCache() {
        TestBackend backend;
        const QByteArray png = pictureBytes();
        QVERIFY(!png.isEmpty());
        backend.setReply("GET", "/media/logo.png", {.body = png, .contentType = "image/png"});
        const QString url = backend.baseUrl() + QStringLiteral("/media/logo.png");
        const QByteArray qml = "Column { CachedImage { objectName: \"first\"; url: \"" +
                               url.toUtf8() + "\" } CachedImage { objectName: \"second\"; url: \"" +
                               url.toUtf8() + "\" } }";
        for (int opening = 0; opening < 2; ++opening) {
            ModuleFixture m;
            QVERIFY(m.show(qml));
            for (const char* name : {"first", "second"}) {
                auto* picture =
                    m.find(QString::fromLatin1(name))->findChild<QObject*>("cachedImagePicture");
                QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready
                QCOMPARE(picture->property("sourceSize").toSize(), QSize(138, 48));
            }
        }
        QCOMPARE(backend.requests().size(), 1);
        QVERIFY(!backend.requests().constFirst().hasHeader("Authorization"));
    }

    // A body that is no picture shows the error sign and is not kept: the next showing asks
    // again and gets the picture.
    void aBodyThatIsNoPictureIsFetchedAgain() {
        TestBackend backend;
        backend.setReply("GET", "/media/page.png",
                         {.body = "<html>sign in</html>", .contentType = "image/png"});
        const QByteArray qml =
            "CachedImage { url: \"" + backend.baseUrl().toUtf8() + "/media/page.png\" }";
        {
            ModuleFixture m;
            QVERIFY(m.show(qml));
            QTRY_VERIFY(m.find(QStringLiteral("cachedImageError")));
        }
        backend.setReply("GET", "/media/page.png",
                         {.body = pictureBytes(), .contentType = "image/png"});
        ModuleFixture m;
        QVERIFY(m.show(qml));
        auto* picture = m.find(QStringLiteral("cachedImagePicture"));
        QVERIFY(picture);
        QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(backend.requests().size(), 2);
    }

    void failedDownloadShowsTheErrorSign() {
        TestBackend backend;
        backend.setReply("GET", "/media/missing.png", {.status = 404, .body = "no"});
        ModuleFixture m;
        QVERIFY(m.show("CachedImage { url: \"" + backend.baseUrl().toUtf8() +
                       "/media/missing.png\" }"));
        QTRY_VERIFY(m.find(QStringLiteral("cachedImageError")));
    }
};

QTEST_MAIN(TestCachedImage)
#include "tst_cached_image.moc"
