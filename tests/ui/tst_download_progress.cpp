#include "media/file_cache.h"
#include "media/file_cache_providers.h"
#include "module_fixture.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace mh;

class TestDownloadProgress : public QObject {
    Q_OBJECT
private slots:
    // A clip arrives in many pieces; the loading screen hears of the start, of each new per cent
    // and of the end, not of every piece. Without a length there is no per cent to show.
    void aScreenHearsOfNewPerCentsNotOfEveryPiece_data() {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<int>("mostChanges");
        QTest::addColumn<qreal>("lastFraction");
        QTest::newRow("announced length") << qint64(10'000) << 102 << qreal(1);
        QTest::newRow("no length") << qint64(-1) << 2 << qreal(-1);
    }
    void aScreenHearsOfNewPerCentsNotOfEveryPiece() {
        QFETCH(qint64, announced);
        QFETCH(int, mostChanges);
        QFETCH(qreal, lastFraction);
        const QString url = QStringLiteral("https://media.example/long.mp4");
        QTemporaryDir dir;
        const auto cache =
            std::make_shared<FileCache>(std::make_shared<QNetworkAccessManager>(), dir.path());
        ModuleFixture m;
        m.container.provide(fileCacheProvider, cache);
        QQuickItem* root = m.show("Item { DownloadProgress { objectName: \"progress\"; url: \"" +
                                  url.toUtf8() + "\" } }");
        QVERIFY(root);
        QObject* progress = root->findChild<QObject*>(QStringLiteral("progress"));
        QVERIFY(progress);
        QSignalSpy changes(progress, SIGNAL(progressChanged()));

        // The cache's own signals, piece by piece, as a download of 10 000 bytes sends them.
        emit cache->downloadProgressed(url + QStringLiteral("?other"), 1, 2);
        for (qint64 received = 1; received <= 10'000; ++received)
            emit cache->downloadProgressed(url, received, announced);
        QCOMPARE(progress->property("active").toBool(), true);
        emit cache->downloadEnded(url);

        QVERIFY2(changes.size() >= 2 && changes.size() <= mostChanges,
                 qPrintable(QString::number(changes.size())));
        QCOMPARE(progress->property("active").toBool(), false);
        QCOMPARE(progress->property("fraction").toReal(), lastFraction);
    }
};

QTEST_MAIN(TestDownloadProgress)
#include "tst_download_progress.moc"
