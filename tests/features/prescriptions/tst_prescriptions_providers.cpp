// The holders of prescriptions over a loopback backend, and the playlist neighbours.

#include "await_task.h"
#include "sample_json.h"
#include "test_backend.h"

#include "features/prescriptions/prescriptions_failures.h"
#include "features/prescriptions/prescriptions_providers.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// Reads the prescription providers from a Container whose module keys point at a TestBackend, so
// that a load is a real HTTP request answered with a canned reply. Tests listen to
// prescriptionsProvider to keep its state alive, wait for the load to end, and then read the list
// or the neighbour providers that follow it. The neighbour functions are also called directly on
// playlists made from ids, without the backend. Counting the requests received shows when a change
// of keys or a new visit really loads again.
const QString segmentsPath = QStringLiteral("/api/v1/body_segments/body_segment_exercises");

using Segments = AsyncValue<std::vector<BodySegmentExercise>>;

// Segments A (exercises 11, 12) and B (21, 22, 23): the playlist 11 12 21 22 23.
const Json twoSegments = {bodySegmentJson(1, {11, 12}), bodySegmentJson(2, {}),
                          bodySegmentJson(3, {21, 22, 23})};

std::vector<PrescribedExercise> playlistOf(std::vector<qint64> ids) {
    std::vector<PrescribedExercise> playlist;
    // The order of the ids is the playlist order, so an id's position is the index the neighbour
    // functions take.
    for (const qint64 id : ids)
        playlist.push_back(PrescribedExercise::fromJson(prescribedExerciseJson(id)));
    return playlist;
}

} // namespace

class TestPrescriptionsProviders : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    std::unique_ptr<Container> m_container;

    void updateKeys(ModuleKeysManager::Update update) {
        // Fills in the backend's address unless the test gave one, so that an update meant for
        // another key does not turn the client away from the loopback server.
        update.apiBaseUrl = update.apiBaseUrl.value_or(m_backend->baseUrl());
        m_container->notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    }

    // Keeps the list alive, as the list page does, once loaded.
    [[nodiscard]] SubscriptionHandle watchLoaded() {
        // The caller must hold the returned handle: once it is dropped, the provider is disposed
        // of and the next read starts afresh. The wait ends on an error as well as on a value, and
        // a timeout only warns, so tests still have to check the state they need.
        auto handle = m_container->listen(prescriptionsProvider, [](const Segments&) {});
        if (!QTest::qWaitFor([this] { return !segments().isLoading(); }))
            qWarning("the prescriptions did not load");
        return handle;
    }

    Segments segments() { return m_container->read(prescriptionsProvider); }

    qsizetype segmentRequests() const {
        qsizetype count = 0;
        // The comparison binds tighter than +=, so each request for the segments adds 1 and each
        // other one adds 0.
        for (const ReceivedRequest& request : m_backend->requests())
            count += request.path == segmentsPath;
        return count;
    }

    // The default id 99 is in none of the playlists here, so the result can only come from the
    // index.
    NextPrescription next(std::optional<qint64> index, qint64 exerciseId = 99) {
        return m_container->read(nextPrescriptionProvider({exerciseId, index}));
    }
    PreviousPrescription previous(std::optional<qint64> index, qint64 exerciseId = 99) {
        return m_container->read(previousPrescriptionProvider({exerciseId, index}));
    }

private slots:
    void init() {
        m_backend = std::make_unique<TestBackend>();
        m_container = std::make_unique<Container>();
        m_backend->setResult("GET", segmentsPath, twoSegments);
        updateKeys({.apiKey = QStringLiteral("key"), .userId = QStringLiteral("u1")});
    }

    void cleanup() {
        // The container goes first, while the server its client talks to still exists.
        m_container.reset();
        m_backend.reset();
    }

    void neighbours_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<std::optional<qint64>>("index");
        QTest::addColumn<std::optional<qint64>>("nextIndex");
        QTest::addColumn<std::optional<qint64>>("previousIndex");
        const auto none = std::optional<qint64>();
        const auto at = [](qint64 i) { return std::optional<qint64>(i); };
        // Next wraps and previous does not: in a playlist of 5, index 4 gives (4 + 1) % 5 = 0,
        // while index 0 has nothing before it.
        QTest::newRow("5: last wraps to the first") << 5 << at(4) << at(0) << at(3);
        QTest::newRow("5: middle") << 5 << at(2) << at(3) << at(1);
        QTest::newRow("5: first has no previous") << 5 << at(0) << at(1) << none;
        QTest::newRow("5: index 3") << 5 << at(3) << at(4) << at(2);
        // With a single exercise the wrap leads back to the same one: (0 + 1) % 1 = 0.
        QTest::newRow("1: itself next") << 1 << at(0) << at(0) << none;
        QTest::newRow("5: no index") << 5 << none << none << none;
        // The valid indexes run from 0 to length - 1. Outside them there is no neighbour on either
        // side, so 5 does not give 4 as its previous and -1 does not give 0 as its next.
        QTest::newRow("5: past the end") << 5 << at(5) << none << none;
        QTest::newRow("5: negative") << 5 << at(-1) << none << none;
        // Index 0 is already past the end here; the range has to be checked before any wrap, as a
        // remainder by length 0 is undefined.
        QTest::newRow("0: empty playlist") << 0 << at(0) << none << none;
    }

    void neighbours() {
        QFETCH(int, length);
        QFETCH(std::optional<qint64>, index);
        QFETCH(std::optional<qint64>, nextIndex);
        QFETCH(std::optional<qint64>, previousIndex);
        std::vector<qint64> ids;
        // Ids are 100 plus the position, so the id expected below follows from the index: next
        // index 0 must come with exercise 100.
        for (int i = 0; i < length; ++i)
            ids.push_back(100 + i);
        const auto playlist = playlistOf(ids);

        const NextPrescription n = nextPrescription(playlist, index);
        QCOMPARE(n.nextIndex, nextIndex);
        QCOMPARE(n.nextPrescribedExercise.has_value(), nextIndex.has_value());
        if (nextIndex)
            QCOMPARE(n.nextPrescribedExercise->id, 100 + *nextIndex);
        const PreviousPrescription p = previousPrescription(playlist, index);
        QCOMPARE(p.previousIndex, previousIndex);
        QCOMPARE(p.previousPrescribedExercise.has_value(), previousIndex.has_value());
        if (previousIndex)
            QCOMPARE(p.previousPrescribedExercise->id, 100 + *previousIndex);
    }

    void neighboursFollowTheLoadedPlaylistAcrossSegments() {
        auto handle = watchLoaded();
        QVERIFY(segments().hasValue());
        QCOMPARE(segments().value().size(), size_t(2)); // the empty segment is dropped
        // The third tile of B is number 4; after it comes the first of A.
        QCOMPARE(next(4).nextIndex, 0);
        QCOMPARE(next(4).nextPrescribedExercise->id, 11);
        // Indexes count through the segments as one list: 1 is the last of A, so its next is the
        // first of B, and 2 is the first of B, so its previous is 12.
        QCOMPARE(next(1).nextPrescribedExercise->id, 21);
        QCOMPARE(previous(2).previousPrescribedExercise->id, 12);
        QCOMPARE(previous(0), PreviousPrescription{});
        // The exercise id is only a key.
        QCOMPARE(next(4, 1), next(4, 2));
    }

    void neighboursOfAPlaylistThatLoadsOrFailedAreNone() {
        // Takes the place of the reply from init(). Being held, it keeps the provider loading for
        // as long as the test needs to look at that state.
        m_backend->setReply("GET", segmentsPath, {.status = 500, .body = "down"}, Delivery::held);
        auto handle = m_container->listen(prescriptionsProvider, [](const Segments&) {});
        QVERIFY(segments().isLoading());
        QCOMPARE(next(1), NextPrescription{});
        QCOMPARE(previous(1), PreviousPrescription{});
        // The request has to reach the backend first, or there would be nothing to release.
        QTRY_COMPARE(m_backend->heldCount(), 1);
        m_backend->releaseHeld();
        QTRY_VERIFY(segments().hasError());
        QVERIFY_THROWS_EXCEPTION(GetBodySegmentExercisesFailure, segments().requireValue());
        // The neighbours treat a failed list like one without exercises and do not pass its error
        // on.
        QCOMPARE(next(1), NextPrescription{});
        QCOMPARE(previous(1), PreviousPrescription{});
    }

    void onlyANewUserIdReloads() {
        auto handle = watchLoaded();
        QCOMPARE(segmentRequests(), 1);

        // The API key and the starting page change but the user id does not, so the loaded list
        // must stay.
        updateKeys({.apiKey = QStringLiteral("other key"),
                    .userId = QStringLiteral("u1"),
                    .startingPage = QStringLiteral("prescriptions")});
        // A request that must not come cannot be waited for, so this gives a wrong one time to
        // arrive before the count is checked.
        QTest::qWait(50);
        QVERIFY(!segments().isLoading());
        QCOMPARE(segmentRequests(), 1);

        updateKeys({.apiKey = QStringLiteral("other key"), .userId = QStringLiteral("u2")});
        // The new request is awaited before the loading state, because right after the update the
        // state may still be the old, finished one.
        QTRY_COMPARE(segmentRequests(), 2);
        QTRY_VERIFY(!segments().isLoading());
        const ReceivedRequest last = m_backend->requests().constLast();
        QCOMPARE(last.query.queryItemValue("user_id"), "u2");
        // The new user's request goes with the new key: the repository follows the client.
        QCOMPARE(last.header("Authorization"), "Apikey other key");
    }

    void aNewVisitLoadsAgain() {
        { auto handle = watchLoaded(); }
        // Disposal need not happen at the moment the handle is dropped. Watching again too early
        // could pick up the old state, and no second request would be sent.
        QTRY_VERIFY(!m_container->exists(prescriptionsProvider));
        auto handle = watchLoaded();
        QCOMPARE(segmentRequests(), 2);
    }

    void exerciseByIdAndItsFailures() {
        m_backend->setResult("GET", "/api/v1/partner_exercises/7", prescribedExerciseJson(7));
        m_backend->setReply("GET", "/api/v1/partner_exercises/8", {.status = 404, .body = "no"});
        // Each id has its own state, so 7 can have a value while 8 fails. The handles keep both
        // alive across the repeated reads below.
        auto seven = m_container->listen(getPrescribedExerciseProvider(7),
                                         [](const AsyncValue<PrescribedExercise>&) {});
        auto eight = m_container->listen(getPrescribedExerciseProvider(8),
                                         [](const AsyncValue<PrescribedExercise>&) {});
        QTRY_VERIFY(m_container->read(getPrescribedExerciseProvider(7)).hasValue());
        QCOMPARE(m_container->read(getPrescribedExerciseProvider(7)).value().id, 7);
        // The 404 ends as a failure here, not as an exercise without a value.
        QTRY_VERIFY(m_container->read(getPrescribedExerciseProvider(8)).hasError());
        QVERIFY_THROWS_EXCEPTION(
            GetPrescribedExerciseFailure,
            m_container->read(getPrescribedExerciseProvider(8)).requireValue());
    }
};

QTEST_GUILESS_MAIN(TestPrescriptionsProviders)
#include "tst_prescriptions_providers.moc"
