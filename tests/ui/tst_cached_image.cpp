/*
 * Shows the CachedImage element in a fresh module and checks it from both ends: the status and
 * decoded size of the picture item inside it, and the requests a TestBackend has counted. Each
 * test sets the backend's reply first, then shows QML pointing at that address, then waits with
 * the QTRY macros, since the picture arrives asynchronously. The file cache on disk is the state
 * that outlives a ModuleFixture, so it is emptied once before the first test and the request
 * counts depend on that.
 */
#include "module_fixture.h"
#include "test_backend.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

using namespace mh::test;

namespace {

// Gives an empty array when the file can't be opened; a caller has to check for that, or the
// backend would serve an empty body and the test would fail far from the cause.
QByteArray pictureBytes() {
    QFile file(QStringLiteral(MH_SOURCE_DIR "/assets/tavo_logo_small.png"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes a plain one-colour picture in memory. Only its dimensions matter to the decoding test,
// so no asset of each size is needed.
QByteArray pngOfSize(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The size the shown picture was decoded at: an image's implicit size is its picture's.
QSize decodedSize(const QObject* picture) {
    return {picture->property("implicitWidth").toInt(),
            picture->property("implicitHeight").toInt()};
}

} // namespace

class TestCachedImage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Test mode has to come first: it moves the standard paths to a test location, and without
        // it the next line would delete the real cache directory.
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
        // The fixture ends with each pass, so the second opening starts with a new module and can
        // take the picture only from what outlived the first.
        for (int opening = 0; opening < 2; ++opening) {
            ModuleFixture m;
            QVERIFY(m.show(qml));
            for (const char* name : {"first", "second"}) {
                auto* picture =
                    m.find(QString::fromLatin1(name))->findChild<QObject*>("cachedImagePicture");
                QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready
                // Smaller than its box: decoded at its own size.
                QCOMPARE(decodedSize(picture), QSize(138, 48));
            }
        }
        // Two elements in two openings make four showings, yet one request: the second element
        // shares the first one's download.
        QCOMPARE(backend.requests().size(), 1);
        QVERIFY(!backend.requests().constFirst().hasHeader("Authorization"));
    }

    // A picture is decoded down to the smallest size that still covers its box, whether it is
    // fitted into the box or cropped to fill it; never up.
    void pictureIsDecodedAtTheSizeItIsShown_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QByteArray>("fit");
        QTest::addColumn<QSize>("decoded");
        // The larger of the two scales counts, as the picture must cover the box: 74/360 beats
        // 74/640, so the height becomes 74 and the width 640 * 74 / 360 = 131.6, cut to 131.
        QTest::newRow("wide picture fitted into a list row's box")
            << QSize(640, 360) << QSize(74, 74) << QByteArray("PreserveAspectFit")
            << QSize(131, 74);
        QTest::newRow("wide picture cropped into a tile")
            << QSize(640, 360) << QSize(150, 150) << QByteArray("PreserveAspectCrop")
            << QSize(266, 150);
        // Here the width decides: 200/300 is larger than 100/900, so 900 shrinks to 600, far
        // taller than the box.
        QTest::newRow("tall picture in a wide box")
            << QSize(300, 900) << QSize(200, 100) << QByteArray("PreserveAspectFit")
            << QSize(200, 600);
        // The width already gives a scale of 1, so nothing is shrunk although the height is four
        // times the box's.
        QTest::newRow("picture as wide as the box: its own size")
            << QSize(200, 400) << QSize(200, 100) << QByteArray("PreserveAspectFit")
            << QSize(200, 400);
    }
    void pictureIsDecodedAtTheSizeItIsShown() {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QByteArray, fit);
        QFETCH(QSize, decoded);
        TestBackend backend;
        backend.setReply("GET", "/media/big.png",
                         {.body = pngOfSize(picture), .contentType = "image/png"});
        ModuleFixture m;
        QVERIFY(m.show("CachedImage { width: " + QByteArray::number(box.width()) +
                       "; height: " + QByteArray::number(box.height()) + "; fit: Image." + fit +
                       "; url: \"" + backend.baseUrl().toUtf8() + "/media/big.png\" }"));
        auto* shown = m.find(QStringLiteral("cachedImagePicture"));
        QVERIFY(shown);
        QTRY_COMPARE(shown->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(decodedSize(shown), decoded);
    }

    // A body that is no picture shows the error sign and is not kept: the next showing asks
    // again and gets the picture.
    void aBodyThatIsNoPictureIsFetchedAgain() {
        TestBackend backend;
        // The content type claims a picture, so only the body itself can show that it is none.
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
        // One request for the page and one for the picture; a count of 1 would mean the bad body
        // had been kept.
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
