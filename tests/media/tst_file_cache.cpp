/*
 * Runs a file cache against a local HTTP backend and checks what it stores in a temporary folder,
 * what it asks the network for and what it reports meanwhile. A test sets a reply for a path,
 * makes a cache on the folder, awaits the download, then compares the returned path, the bytes on
 * disk and the backend's request count. Where timing matters the reply is held: the test waits
 * until the backend holds the request, acts, and only then releases it. Backend, folder and
 * network manager are made anew for each test row, while a further cache on the same folder plays
 * a restart or a second module.
 */
#include "await_task.h"
#include "fake_video_player.h"
#include "media/cached_video_player_service.h"
#include "media/file_cache_providers.h"
#include "test_backend.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// The fixed default seed makes the bytes repeatable: two calls with the same size and seed give
// equal arrays. Files that must differ in content would need different seeds; the tests here tell
// clips apart by URL.
QByteArray clipBytes(qsizetype size, quint32 seed = 1) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (auto& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// A file that cannot be opened reads as empty, so comparing the result with a clip that has bytes
// fails instead of passing by accident.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Handles the events that are pending now and returns. It does not wait for network traffic still
// to come; that takes a QTRY_ macro or awaitTask.
void settle() {
    QCoreApplication::processEvents();
}

} // namespace

class TestFileCache : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<QNetworkAccessManager> m_network;

    // Needs the backend made in init(), since the base URL is the running server's own.
    QString url(const QString& path) const { return m_backend->baseUrl() + path; }
    // Each call builds a new cache on the same folder with the same network manager. Calling it
    // twice in a test therefore gives a restart, or two caches side by side, that see the same
    // files.
    std::shared_ptr<FileCache> makeCache(qint64 maxBytes = FileCache::defaultMaxBytes,
                                         qint64 maxFileBytes = FileCache::defaultMaxFileBytes) {
        return std::make_shared<FileCache>(m_network, m_dir->path(), maxBytes, maxFileBytes);
    }
    // Hidden files are listed too, so a temporary file left behind shows up and fails the
    // comparisons with an exact list. Subfolders are not listed.
    QStringList filesInCache() const {
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    }
    void serve(const QString& path, const QByteArray& body) {
        m_backend->setReply("GET", path, {.body = body, .contentType = "video/mp4"});
    }

private slots:
    // With a new folder and manager per data row, no stored file carries over, and neither does
    // the short transfer time-out that one test sets on the manager.
    void init() {
        m_backend = std::make_unique<TestBackend>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_network = std::make_shared<QNetworkAccessManager>();
    }
    // Runs after each row, when the caches, containers and players that were locals of the test
    // function are already gone.
    void cleanup() {
        // No media request ever carries the API key.
        for (const auto& request : m_backend->requests())
            QVERIFY(!request.hasHeader("Authorization"));
        m_backend.reset();
        m_network.reset();
        m_dir.reset();
    }

    // Three screens look the same clip up at once, a player is asked for and the cache is asked
    // directly: one request, one file, which every one of them gets once it is stored.
    void lookupsPlayersAndDownloadsOfAClipShareOneDownload() {
        const QByteArray clip = clipBytes(4 * 1024 * 1024);
        // The reply is held so that the three listeners, the player and the direct download all
        // ask before the first byte is there. An immediate reply could be stored early, and later
        // callers would find the file instead of joining the download.
        m_backend->setReply("GET", "/media/squat.mp4", {.body = clip, .contentType = "video/mp4"},
                            Delivery::held);
        const QString squat = url("/media/squat.mp4");
        const auto cache = makeCache();
        Container container;
        // The provider has to work on the same cache as the service and the direct call below.
        // With a cache of its own it would start a second download, and the request count of 1
        // would not hold.
        container.provide(fileCacheProvider, cache);
        CachedVideoPlayerService service(
            cache, [](const QUrl& source) { return std::make_shared<FakeVideoPlayer>(source); });

        QList<SubscriptionHandle> screens;
        for (int i = 0; i < 3; ++i)
            screens << container.listen(cachedFileProvider(squat),
                                        [](const AsyncValue<std::optional<QString>>&) {});
        QVERIFY(container.read(cachedFileProvider(squat)).isLoading());
        auto player = service.getControllerForVideo(squat);
        auto joined = cache->download(squat);

        QTRY_COMPARE(m_backend->heldCount(), 1);
        QElapsedTimer timer;
        // Started once the request has reached the backend, so the time printed covers transfer
        // and storing but not connecting.
        timer.start();
        m_backend->releaseHeld();
        const auto file = awaitTask(std::move(joined));
        qInfo("4 MiB clip downloaded and stored in %lld ms", timer.elapsed());

        QCOMPARE(m_backend->requests().size(), 1);
        QVERIFY(file);
        QCOMPARE(QFileInfo(*file).absolutePath(), QDir(m_dir->path()).absolutePath());
        QCOMPARE(contentOf(*file), clip);
        // Exactly one file: the clip under its final name, with no temporary file beside it.
        QCOMPARE(filesInCache(), QStringList{QFileInfo(*file).fileName()});
        QTRY_VERIFY(player.isReady());
        QCOMPARE(awaitTask(std::move(player))->source(), QUrl::fromLocalFile(*file));
        QTRY_COMPARE(container.read(cachedFileProvider(squat)).value(), file);

        // Dropping the last listener lets go of the provider's state once events are handled. The
        // next read starts afresh and has its value at once, from the stored file: the request
        // count is still 1 at the end.
        screens.clear();
        settle();
        QVERIFY(!container.exists(cachedFileProvider(squat)));
        QCOMPARE(container.read(cachedFileProvider(squat)).value(), file);
        QCOMPARE(awaitTask(service.getControllerForVideo(squat))->source(),
                 QUrl::fromLocalFile(*file));
        QCOMPARE(awaitTask(cache->download(squat)), file);
        QCOMPARE(m_backend->requests().size(), 1);
    }

    // A clip's download reports how far it has come, to whoever asks while it runs, and its end.
    void aDownloadReportsItsProgress() {
        const QByteArray clip = clipBytes(12);
        // The 12 bytes come bit by bit, which leaves time for several reports and for a second
        // caller to join while the download still runs.
        m_backend->setReply("GET", "/media/slow.mp4", {.body = clip, .contentType = "video/mp4"},
                            Delivery::trickle);
        const QString slow = url("/media/slow.mp4");
        const auto cache = makeCache();
        QList<std::pair<qint64, qint64>> reports;
        connect(cache.get(), &FileCache::downloadProgressed, this,
                [&](const QString& of, qint64 received, qint64 total) {
                    QCOMPARE(of, slow);
                    reports.append({received, total});
                });
        QSignalSpy ended(cache.get(), &FileCache::downloadEnded);
        QCOMPARE(cache->progress(slow), std::nullopt);

        auto first = cache->download(slow);
        // Progress exists as soon as download() returns, before a byte has come: 0 received, and
        // -1 for a total not known yet.
        QCOMPARE(cache->progress(slow), (std::pair<qint64, qint64>{0, -1}));
        QTRY_VERIFY(reports.size() >= 3);
        auto joined = cache->download(slow); // a screen that comes later
        // No events are handled between the check above and this line, so the stored progress must
        // still equal the last report.
        QCOMPARE(cache->progress(slow), reports.constLast());
        QVERIFY(awaitTask(std::move(joined)).has_value());
        QVERIFY(awaitTask(std::move(first)).has_value());

        QCOMPARE(m_backend->requests().size(), 1);
        QCOMPARE(reports.constLast(), (std::pair<qint64, qint64>{clip.size(), clip.size()}));
        // Strictly rising: a report that repeats the byte count of the one before fails here.
        for (qsizetype i = 1; i < reports.size(); ++i)
            QVERIFY(reports[i].first > reports[i - 1].first);
        // The end is signalled once per download, not once per caller: two tasks waited for this
        // one. After it the progress is gone again, as before the start.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(cache->progress(slow), std::nullopt);
    }

    void failedDownloadLeavesNoFileAndIsTriedAgain_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<Delivery>("delivery");
        QTest::addColumn<bool>("empty");
        // Several rows have status 200, so the status alone does not make a download good. The
        // body must also be complete and not empty.
        QTest::newRow("cut off half way") << 200 << Delivery::cutOffHalfWay << false;
        QTest::newRow("cut off without a length") << 200 << Delivery::unannounced << false;
        QTest::newRow("empty body") << 200 << Delivery::immediate << true;
        QTest::newRow("empty in chunks") << 200 << Delivery::chunked << true;
        QTest::newRow("not found") << 404 << Delivery::immediate << false;
        QTest::newRow("server error") << 500 << Delivery::immediate << false;
        QTest::newRow("redirect without target") << 302 << Delivery::immediate << false;
        QTest::newRow("no byte within the time-out") << 200 << Delivery::held << false;
        QTest::newRow("trickling past the deadline") << 200 << Delivery::trickle << false;
    }

    void failedDownloadLeavesNoFileAndIsTriedAgain() {
        QFETCH(int, status);
        QFETCH(Delivery, delivery);
        QFETCH(bool, empty);
        const QByteArray clip = clipBytes(256 * 1024);
        m_backend->setReply(
            "GET", "/media/lunge.mp4",
            {.status = status, .body = empty ? QByteArray() : clip, .contentType = "video/mp4"},
            delivery);
        // Shortens the wait for the two slow rows. The held row gets no byte at all. In the
        // trickling row bytes do arrive, and Qt's transfer time-out counts from the last of them,
        // so the download as a whole needs a limit too. Set before the cache is made, so the
        // manager it is given already has the value.
        if (delivery == Delivery::held || delivery == Delivery::trickle)
            m_network->setTransferTimeout(300); // 30 s unless the manager has its own
        const auto cache = makeCache();
        const QString lunge = url("/media/lunge.mp4");

        QCOMPARE(awaitTask(cache->download(lunge)), std::nullopt);
        QCOMPARE(filesInCache(), QStringList());
        QCOMPARE(cache->lookup(lunge), std::nullopt);

        // The network layer may itself resend a cut-off request, or a request on a connection
        // the server has just closed; what counts is that the next download asks again.
        const qsizetype tried = m_backend->requests().size();
        // The same URL now gets a good reply. A failure that was remembered, or a partial file
        // that was kept, would show here as a missing result, wrong bytes or no new request.
        serve("/media/lunge.mp4", clip);
        const auto file = awaitTask(cache->download(lunge));
        QVERIFY(file);
        QCOMPARE(contentOf(*file), clip);
        QVERIFY(m_backend->requests().size() > tried);
    }

    void aFilePastTheFileLimitIsNotKept_data() {
        // An announced length can be refused before the body is read. In chunks the size only
        // shows as the bytes come in, so the limit has to be checked while receiving as well.
        QTest::addColumn<Delivery>("delivery");
        QTest::newRow("announced") << Delivery::immediate;
        QTest::newRow("in chunks") << Delivery::paced;
    }

    void aFilePastTheFileLimitIsNotKept() {
        QFETCH(Delivery, delivery);
        m_backend->setReply("GET", "/media/long.mp4",
                            {.body = clipBytes(1024 * 1024), .contentType = "video/mp4"}, delivery);
        // 1 MiB against a file limit of 256 KiB. The cap on the whole folder keeps its default, so
        // it is the file limit that refuses the clip.
        const auto cache = makeCache(FileCache::defaultMaxBytes, 256 * 1024);

        QCOMPARE(awaitTask(cache->download(url("/media/long.mp4"))), std::nullopt);
        QCOMPARE(filesInCache(), QStringList());
    }

    // A body without a length is whole when its framing says where it ends.
    void aChunkedBodyIsKept() {
        const QByteArray clip = clipBytes(100 * 1024);
        // The counterpart of the row cut off without a length: neither body has a length, but here
        // the end of the chunks proves that nothing is missing.
        m_backend->setReply("GET", "/media/squat.mp4", {.body = clip, .contentType = "video/mp4"},
                            Delivery::chunked);
        const auto cache = makeCache();
        const auto file = awaitTask(cache->download(url("/media/squat.mp4")));
        QVERIFY(file);
        QCOMPARE(contentOf(*file), clip);
    }

    // A file found broken after it was stored goes, and the next download fetches it again;
    // a download under way is not touched.
    void removedFilesAreDownloadedAgain() {
        const QByteArray clip = clipBytes(64 * 1024);
        serve("/media/plank.mp4", clip);
        const auto cache = makeCache();
        const QString plank = url("/media/plank.mp4");
        // Nothing is stored yet, so there is nothing to remove and the answer is false.
        QVERIFY(!cache->remove(plank));

        const auto file = awaitTask(cache->download(plank));
        QVERIFY(file);
        QVERIFY(cache->remove(plank));
        QCOMPARE(filesInCache(), QStringList());
        QCOMPARE(cache->lookup(plank), std::nullopt);
        // The path comes out the same as before because the name depends on the URL alone. The
        // second request shows that the bytes were fetched again.
        QCOMPARE(awaitTask(cache->download(plank)), file);
        QCOMPARE(m_backend->requests().size(), 2);

        m_backend->setReply("GET", "/media/plank.mp4", {.body = clip}, Delivery::held);
        // The stored file must go first. Otherwise download() would answer from disk, no request
        // would be held and the wait below would time out.
        QVERIFY(cache->remove(plank));
        auto again = cache->download(plank);
        QTRY_COMPARE(m_backend->heldCount(), 1);
        QVERIFY(!cache->remove(plank));
        m_backend->releaseHeld();
        QCOMPARE(awaitTask(std::move(again)), file);
        QCOMPARE(contentOf(*file), clip);
    }

    // The file name comes from a hash of the whole URL: two URLs never share a file, and no URL
    // reaches outside the folder.
    void fileNamesAreHashesInsideTheFolder_data() {
        // The extension column is what may follow the hash: the last path segment's ending, in
        // lower case, if it has 1 to 5 letters or digits. So Squat.MP4 gives .mp4, while the 11
        // letters of .verylongext are dropped and the name is the bare hash.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "http://h/media/squat.mp4"
                               << ".mp4";
        QTest::newRow("other clip") << "http://h/media/lunge.mp4"
                                    << ".mp4";
        QTest::newRow("query differs") << "http://h/media/squat.mp4?v=2"
                                       << ".mp4";
        QTest::newRow("other host") << "http://g/media/squat.mp4"
                                    << ".mp4";
        QTest::newRow("upper case extension") << "http://h/media/Squat.MP4"
                                              << ".mp4";
        QTest::newRow("parent steps") << "http://h/../../../etc/passwd"
                                      << "";
        QTest::newRow("encoded parent steps") << "http://h/media/%2e%2e/%2e%2e/x.jpg"
                                              << ".jpg";
        QTest::newRow("encoded slashes") << "http://h/a/..%2f..%2fevil.sh"
                                         << ".sh";
        QTest::newRow("dots after extension") << "http://h/x.mp4/../../../tmp/y"
                                              << "";
        QTest::newRow("long extension") << "http://h/media/clip.verylongext"
                                        << "";
        QTest::newRow("extension with symbols") << "http://h/media/clip.mp4%00.exe"
                                                << ".exe";
        QTest::newRow("dot only") << "http://h/media/clip."
                                  << "";
        QTest::newRow("not a URL") << "::::"
                                   << "";
    }

    void fileNamesAreHashesInsideTheFolder() {
        QFETCH(QString, url);
        QFETCH(QString, extension);
        // filePath() only works out the name, so the hosts in these URLs are never contacted.
        const FileCache cache(m_network, m_dir->path());
        const QFileInfo file(cache.filePath(url));
        QCOMPARE(file.absolutePath(), QDir(m_dir->path()).absolutePath());
        static const QRegularExpression name(QStringLiteral("^[0-9a-f]{64}(\\.[a-z0-9]{1,5})?$"));
        QVERIFY2(name.match(file.fileName()).hasMatch(), qPrintable(file.fileName()));
        QVERIFY(file.fileName().endsWith(extension));
        // With an empty expected extension the check above holds for any name. The length catches
        // that case: 64 characters and nothing more.
        QVERIFY(file.fileName().size() == 64 + extension.size());
        // Compares with the names of the rows before, so URLs that differ only in query, host or
        // letter case must still give different files.
        QVERIFY2(!m_names.contains(file.fileName()), "two URLs share a file");
        m_names << file.fileName();
    }

    // A URL with parent steps is downloaded like any other, into the folder.
    void downloadWithParentStepsStaysInTheFolder() {
        const QByteArray clip = clipBytes(1000);
        // The parent steps may be resolved on the way to the server, so the clip is served under
        // the resolved path and under one that still has a step in it.
        for (const char* path : {"/secret.mp4", "/media/../secret.mp4"})
            serve(QString::fromLatin1(path), clip);
        const auto cache = makeCache();
        const auto file = awaitTask(cache->download(url("/media/../../secret.mp4")));
        QVERIFY(file);
        QCOMPARE(QFileInfo(*file).absolutePath(), QDir(m_dir->path()).absolutePath());
        QCOMPARE(filesInCache().size(), 1);
        // filesInCache() lists files only, so a folder created from the URL's path has to be
        // looked for separately.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    void onlyWebUrlsAreDownloaded_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("local file") << "file:///etc/hostname";
        QTest::newRow("empty") << "";
        QTest::newRow("no scheme") << "media/squat.mp4";
    }

    void onlyWebUrlsAreDownloaded() {
        QFETCH(QString, url);
        const auto cache = makeCache();
        // These end with no value instead of an error, just like a failed download, so callers
        // have one case to handle.
        QCOMPARE(awaitTask(cache->download(url)), std::nullopt);
        QCOMPARE(filesInCache(), QStringList());
    }

    // Over the cap the least recently used files go, in use order kept across restarts; the
    // newest stays even when it alone is over the cap.
    void leastRecentlyUsedFilesGoOverTheCap() {
        const qint64 size = 1000;
        for (const char* name : {"a", "b", "c", "d", "e"})
            serve(QStringLiteral("/media/%1.mp4").arg(QLatin1String(name)), clipBytes(size));
        serve("/media/big.mp4", clipBytes(5 * size));
        // The cap is 3500 bytes: three clips of 1000 fit, a fourth makes 4000 and pushes one out.
        // The big clip is 5000, over the cap by itself.
        auto cache = makeCache(3 * size + size / 2);
        const auto clip = [&](const char* name) {
            return url(QStringLiteral("/media/%1.mp4").arg(QLatin1String(name)));
        };
        // Looks at the disk directly. Asking with lookup() would count as a use and change the
        // order under test.
        const auto cached = [&](const char* name) {
            return QFileInfo::exists(cache->filePath(clip(name)));
        };

        for (const char* name : {"a", "b", "c"})
            QVERIFY(awaitTask(cache->download(clip(name))));
        QVERIFY(cache->lookup(clip("a"))); // a is used again: b is now the oldest
        // The order before this is b, c, a. With d the folder holds 4000 bytes; removing b brings
        // it to 3000, which is under the cap, so c stays.
        QVERIFY(awaitTask(cache->download(clip("d"))));
        QVERIFY(cached("a") && !cached("b") && cached("c") && cached("d"));

        // The marks of the last run ran ahead of the clock (it was put back since): the next
        // run's marks still come after them. Use order now: c, a, d.
        const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(3600);
        // A file's modification time is its mark of last use. The marks are set one second apart
        // so that the order stays clear even where file times are coarse.
        for (const auto& [name, offset] : {std::pair{"c", 0}, {"a", 1}, {"d", 2}}) {
            QFile file(cache->filePath(clip(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.setFileTime(ahead.addSecs(offset), QFileDevice::FileModificationTime));
        }
        cache = makeCache(3 * size + size / 2); // the next run
        // Again 4000 bytes, and c has the oldest mark. The order could only come from the files,
        // since this cache has just been made.
        QVERIFY(awaitTask(cache->download(clip("e"))));
        QVERIFY(cached("a") && !cached("c") && cached("d") && cached("e"));

        // Even with a, d and e gone, 5000 bytes stay over the cap of 3500. The file just stored is
        // spared, or the download would hand out a path to nothing.
        QVERIFY(awaitTask(cache->download(clip("big"))));
        QCOMPARE(filesInCache(), QStringList{QFileInfo(cache->filePath(clip("big"))).fileName()});
    }

    // What a starting cache finds in its folder. A temporary file that is being written may be
    // another module's download under way (where the system gives temporary files names).
    void leftoverTemporaryFilesAreRemovedOnStart_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("kept");
        // An empty suffix is the cached file itself; one that starts with a dot is appended to its
        // full name, as in hash.mp4.Xy12Ab. Other text is a file name of its own in the folder.
        // Only a name of the temporary form that is also old may be deleted.
        QTest::newRow("cached file") << "" << 3600 << true;
        QTest::newRow("abandoned temporary file") << ".Xy12Ab" << 3600 << false;
        QTest::newRow("temporary file being written") << ".Xy12Ab" << 1 << true;
        QTest::newRow("not the cache's") << "notes.txt" << 3600 << true;
    }

    void leftoverTemporaryFilesAreRemovedOnStart() {
        QFETCH(QString, suffix);
        QFETCH(int, ageSeconds);
        QFETCH(bool, kept);
        // This cache only supplies the path and is gone before the file is written, so it cannot
        // be the one that removes it.
        const QString path = suffix.startsWith(QLatin1Char('.')) || suffix.isEmpty()
                                 ? makeCache()->filePath(url("/media/a.mp4")) + suffix
                                 : m_dir->filePath(suffix);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        // The byte must reach the disk before the time is set. Written later, on close, it would
        // set the modification time back to now and an old file would look fresh.
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
        file.close();
        // Made and dropped at once, with no events handled, so the tidying has to be done by the
        // time this line ends.
        makeCache();
        QCOMPARE(QFileInfo::exists(path), kept);
    }

    // Two modules in one process share the folder: the second one to start leaves the first
    // one's download under way alone, and finds its file once stored.
    void aSecondCacheOnTheFolderKeepsADownloadUnderWay() {
        const QByteArray body = clipBytes(5000);
        m_backend->setReply("GET", "/media/shared.mp4", {.body = body, .contentType = "video/mp4"},
                            Delivery::held);
        const auto first = makeCache();
        auto pending = first->download(url("/media/shared.mp4"));
        QTRY_COMPARE(m_backend->heldCount(), 1);
        const auto second = makeCache();
        m_backend->releaseHeld();
        const auto stored = awaitTask(std::move(pending));
        QVERIFY(stored);
        QCOMPARE(contentOf(*stored), body);
        // The file was stored after the second cache started, so lookup() cannot rely on a list of
        // the folder read at the start.
        QCOMPARE(second->lookup(url("/media/shared.mp4")), stored);
    }

    // The cache goes while a download is under way: its waiters learn of it.
    void destroyingTheCacheEndsItsDownloads() {
        m_backend->setReply("GET", "/media/slow.mp4", {.body = clipBytes(1000)}, Delivery::held);
        auto cache = makeCache();
        auto pending = cache->download(url("/media/slow.mp4"));
        QTRY_COMPARE(m_backend->heldCount(), 1);
        // This was the only owner, so the cache is destroyed here. The task must be ready right
        // away, without a turn of the event loop, or its waiter could wait for ever.
        cache.reset();
        QVERIFY(pending.isReady());
        QCOMPARE(awaitTask(std::move(pending)), std::nullopt);
        // The reply comes after the cache has gone. It must not store a file or leave a temporary
        // one.
        m_backend->releaseHeld();
        settle();
        QCOMPARE(filesInCache(), QStringList());
    }

private:
    // Names seen so far in fileNamesAreHashesInsideTheFolder(). Qt Test runs the rows on one
    // object, so the list lasts from row to row; init() must not clear it.
    QStringList m_names;
};

// Sets up a QCoreApplication without a GUI, which is enough here: the players are fakes, and
// network replies need only its event handling.
QTEST_GUILESS_MAIN(TestFileCache)
#include "tst_file_cache.moc"
