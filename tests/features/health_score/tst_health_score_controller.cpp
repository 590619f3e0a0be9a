/*
 * Runs the health score controller in a real container against a test backend and checks the state
 * it publishes and the requests it sends. A test sets the canned replies first, then the user, and
 * then creates a Screen, whose subscription starts the build. The build asks for the score and,
 * once that has arrived, for the flags; a failure in either leaves an error without a value.
 * Several tests hold back the score reply, so that a user change or the end of the subscription
 * falls in the middle of a build.
 */
#include "await_task.h"
#include "test_backend.h"

#include "foundation/general_exception.h"
#include "features/health_score/health_score_controller.h"
#include "features/health_score/health_score_repository.h"
#include "host/module_keys_manager.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

const QString scorePath = QStringLiteral("/api/v1/movement_health/score");
const QString flagsPath = QStringLiteral("/api/v1/body_segments/user_body_flags");

// Wraps a result in the success envelope, so a test states just the payload. Error texts such as
// "result[1].label: missing" count positions inside this "result" member.
CannedReply envelope(const Json& result) {
    return {.body = QByteArray::fromStdString(Json{{"success", true}, {"result", result}}.dump())};
}

// Sends the text as it stands, for replies that the success envelope cannot express, such as a
// refusal.
CannedReply body(const char* text) {
    return {.body = QByteArray(text)};
}

Json flagJson(qint64 id, const std::string& status = "RED") {
    return {
        {"body_segment_id", id}, {"status", status}, {"label", "segment " + std::to_string(id)}};
}

// Ids run from 1 without gaps and in order, so firstIds(n) describes both the full list and a
// shortened prefix of it. Odd ids are RED and even ones GREEN.
Json flagsJson(int count) {
    Json flags = Json::array();
    for (int i = 1; i <= count; ++i)
        flags.push_back(flagJson(i, i % 2 ? "RED" : "GREEN"));
    return flags;
}

std::vector<qint64> ids(const std::vector<UserBodyFlag>& flags) {
    std::vector<qint64> result;
    for (const UserBodyFlag& flag : flags)
        result.push_back(flag.bodySegmentId);
    return result;
}

std::vector<qint64> firstIds(int count) {
    std::vector<qint64> result;
    for (int i = 1; i <= count; ++i)
        result.push_back(i);
    return result;
}

// Between two calls in one test just the user id differs, so a rebuild that follows is caused by
// the new user alone.
void setUser(Container& container, const QString& baseUrl, const QString& userId) {
    container.notifier(moduleKeysManagerProvider)
        .updateModuleKeys(
            {.apiKey = QStringLiteral("key"), .userId = userId, .apiBaseUrl = baseUrl});
}

// Holds the controller while a test runs, as the health score page does.
struct Screen {
    // The callback is empty because the subscription itself is what matters: it keeps the provider
    // alive, and tests read the state from the container instead.
    explicit Screen(Container& c)
        : container(c)
        , handle(c.listen(healthScoreControllerProvider,
                          [](const AsyncValue<HealthScoreState>&) {})) {}

    // Runs the event loop until the state is no longer loading, reading the provider afresh on
    // each poll. A timeout just logs a warning and returns the state as it is, so the caller's own
    // checks have to notice it.
    AsyncValue<HealthScoreState> settled() const {
        if (!QTest::qWaitFor(
                [&] { return !container.read(healthScoreControllerProvider).isLoading(); }))
            qWarning("the controller is still loading");
        return container.read(healthScoreControllerProvider);
    }
    HealthScoreController& controller() const {
        return container.notifier(healthScoreControllerProvider);
    }

    Container& container;
    // Destroying this handle with the Screen ends the subscription, after which the container can
    // drop the provider.
    SubscriptionHandle handle;
};

// Keeps the order of arrival, so comparing the list checks the sequence of requests as well as
// their number.
QStringList paths(const TestBackend& backend) {
    QStringList result;
    for (const ReceivedRequest& request : backend.requests())
        result << request.path;
    return result;
}

} // namespace

class TestHealthScoreController : public QObject {
    Q_OBJECT
private slots:
    // The rows sit around the limit of the short list: four flags are all shown, while five are
    // cut to three. A null or missing score counts as 0 and is not an error.
    void scoreAndShortList_data() {
        QTest::addColumn<QByteArray>("scoreResult");
        QTest::addColumn<int>("flagCount");
        QTest::addColumn<qint64>("score");
        QTest::addColumn<int>("shown");

        QTest::newRow("score, no flags")
            << QByteArray(R"({"movement_health_score": 72})") << 0 << qint64(72) << 0;
        QTest::newRow("null score")
            << QByteArray(R"({"movement_health_score": null})") << 1 << qint64(0) << 1;
        QTest::newRow("missing score") << QByteArray("{}") << 3 << qint64(0) << 3;
        QTest::newRow("4 flags all shown")
            << QByteArray(R"({"movement_health_score": 100})") << 4 << qint64(100) << 4;
        QTest::newRow("5 flags show 3")
            << QByteArray(R"({"movement_health_score": 5})") << 5 << qint64(5) << 3;
        QTest::newRow("9 flags show 3")
            << QByteArray(R"({"movement_health_score": 0})") << 9 << qint64(0) << 3;
    }

    void scoreAndShortList() {
        QFETCH(QByteArray, scoreResult);
        QFETCH(int, flagCount);
        QFETCH(qint64, score);
        QFETCH(int, shown);
        TestBackend backend;
        backend.setReply("GET", scorePath, envelope(Json::parse(scoreResult.toStdString())));
        backend.setReply("GET", flagsPath, envelope(flagsJson(flagCount)));
        Container container;
        // The space in the id makes the query check below meaningful: it must be encoded in the
        // URL and come back as "user 1" after decoding.
        setUser(container, backend.baseUrl(), QStringLiteral("user 1"));
        Screen screen(container);

        const HealthScoreState state = screen.settled().requireValue();
        QCOMPARE(state.score, score);
        QCOMPARE(state.totalBodyFlags, flagCount);
        QCOMPARE(ids(state.userBodyFlags), firstIds(shown));
        QCOMPARE(ids(screen.controller().allBodyFlags()), firstIds(flagCount));
        // The short list is compared with the state because a fresh build starts collapsed.
        QCOMPARE(screen.controller().shortBodyFlags(), state.userBodyFlags);
        for (const ReceivedRequest& request : backend.requests()) {
            QCOMPARE(request.query.queryItemValue("user_id", QUrl::FullyDecoded), "user 1");
            QCOMPARE(request.header("authorization"), QByteArray("Apikey key"));
        }
    }

    void setListSwapsBetweenTheShortAndTheFullList() {
        TestBackend backend;
        backend.setReply("GET", scorePath, envelope({{"movement_health_score", 64}}));
        backend.setReply("GET", flagsPath, envelope(flagsJson(5)));
        Container container;
        setUser(container, backend.baseUrl(), QStringLiteral("u1"));
        Screen screen(container);
        const HealthScoreState collapsed = screen.settled().requireValue();
        QCOMPARE(ids(collapsed.userBodyFlags), firstIds(3));

        screen.controller().setList(true);
        // Read without waiting: setList must have replaced the state by the time it returns.
        const HealthScoreState expanded = container.read(healthScoreControllerProvider).value();
        QCOMPARE(ids(expanded.userBodyFlags), firstIds(5));
        QCOMPARE(expanded.userBodyFlags.at(4), UserBodyFlag::fromJson(flagJson(5)));
        QCOMPARE(expanded.score, 64);
        QCOMPARE(expanded.totalBodyFlags, 5);

        screen.controller().setList(false);
        // Compares the whole state, so collapsing must restore the score and the total as well as
        // the three flags.
        QCOMPARE(container.read(healthScoreControllerProvider).value(), collapsed);
        QCOMPARE(backend.requests().size(), 2); // nothing fetched again
    }

    // The request count shows where the build stopped: a bad score gives 1, because the flags are
    // never asked for, and a bad flags reply gives 2.
    void anyFailureHidesScoreAndFlags_data() {
        QTest::addColumn<CannedReply>("scoreReply");
        QTest::addColumn<CannedReply>("flagsReply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requests");

        const CannedReply score = envelope({{"movement_health_score", 50}});
        const CannedReply flags = envelope(flagsJson(2));
        Json unlabelled = flagsJson(3);
        // Index 1 is the second flag, which is why the expected message names result[1]. One bad
        // entry fails the whole list instead of being skipped.
        unlabelled[1].erase("label");

        QTest::newRow("flag without label")
            << score << envelope(unlabelled) << "result[1].label: missing" << 2;
        QTest::newRow("flag status not text")
            << score
            << envelope(Json::array(
                   {flagJson(1, "RED"), {{"body_segment_id", 2}, {"status", 3}, {"label", "x"}}}))
            << "result[1].status: expected a string" << 2;
        QTest::newRow("flags not a list")
            << score << envelope(Json::object()) << "result: expected an array" << 2;
        // The expected message already begins with "Exception: ", and toString() adds the prefix
        // again, giving "Exception: Exception: Error getUserBodyFlags".
        QTest::newRow("flags refused without message")
            << score << body(R"({"success": false})") << "Exception: Error getUserBodyFlags" << 2;
        QTest::newRow("flags refused with message")
            << score << body(R"({"success": false, "error_message": "No flags"})")
            << "Exception: No flags" << 2;
        QTest::newRow("flags status 500")
            << score << CannedReply{.status = 500, .body = "{}"}
            << "GET /api/v1/body_segments/user_body_flags returned status 500" << 2;
        QTest::newRow("score refused without message")
            << body(R"({"success": false, "error_message": null})") << flags
            << "Exception: Error getUserHealthScore" << 1;
        // A fractional score is rejected, not rounded to 72 or 73.
        QTest::newRow("score not an integer")
            << envelope({{"movement_health_score", 72.5}}) << flags
            << "movement_health_score: expected an integer" << 1;
        QTest::newRow("score result not an object")
            << envelope(Json::array()) << flags
            << "movement_health_score: the enclosing value is not an object" << 1;
    }

    void anyFailureHidesScoreAndFlags() {
        QFETCH(CannedReply, scoreReply);
        QFETCH(CannedReply, flagsReply);
        QFETCH(QString, message);
        QFETCH(int, requests);
        TestBackend backend;
        backend.setReply("GET", scorePath, scoreReply);
        backend.setReply("GET", flagsPath, flagsReply);
        Container container;
        setUser(container, backend.baseUrl(), QStringLiteral("u1"));
        Screen screen(container);

        const AsyncValue<HealthScoreState> value = screen.settled();
        QVERIFY(value.hasError());
        // With a good score and bad flags there must be no partial value that a page could show.
        QVERIFY(!value.hasValue());
        // Reaching QFAIL means requireValue() returned normally. An exception of another type is
        // not caught here and fails the test too.
        try {
            value.requireValue();
            QFAIL("no error");
        } catch (const GeneralException& error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.toString(), "Exception: " + error.message());
        }
        QCOMPARE(backend.requests().size(), requests);

        screen.controller().setList(true); // nothing to switch on an error
        QVERIFY(container.read(healthScoreControllerProvider).hasError());
    }

    void flagsAreAskedForOnlyAfterTheScoreArrived() {
        TestBackend backend;
        backend.setReply("GET", scorePath, envelope({{"movement_health_score", 9}}),
                         Delivery::held);
        backend.setReply("GET", flagsPath, envelope(flagsJson(1)));
        Container container;
        setUser(container, backend.baseUrl(), QStringLiteral("u1"));
        Screen screen(container);

        QTRY_COMPARE(backend.heldCount(), 1);
        // Gives a flags request sent too early time to arrive; without the pause the path check
        // could pass before it showed up.
        QTest::qWait(50);
        QCOMPARE(paths(backend), QStringList{scorePath});
        QVERIFY(container.read(healthScoreControllerProvider).isLoading());

        backend.releaseHeld();
        QCOMPARE(screen.settled().requireValue().score, 9);
        QCOMPARE(paths(backend), (QStringList{scorePath, flagsPath}));
    }

    // Both users have five flags, so a list that was added to instead of rebuilt would show ten
    // ids after setList(true). The requests are score and flags for u1, then score and flags for
    // u2, which puts u2's flags at index 3.
    void newUserFetchesAgainWithFreshLists() {
        TestBackend backend;
        backend.setReply("GET", scorePath, envelope({{"movement_health_score", 40}}));
        backend.setReply("GET", flagsPath, envelope(flagsJson(5)));
        Container container;
        setUser(container, backend.baseUrl(), QStringLiteral("u1"));
        Screen screen(container);
        QCOMPARE(screen.settled().requireValue().totalBodyFlags, 5);

        setUser(container, backend.baseUrl(), QStringLiteral("u2"));
        QCOMPARE(screen.settled().requireValue().totalBodyFlags, 5);
        screen.controller().setList(true);
        QCOMPARE(ids(container.read(healthScoreControllerProvider).value().userBodyFlags),
                 firstIds(5));
        QCOMPARE(backend.requests().size(), 4);
        QCOMPARE(backend.requests().at(3).query.queryItemValue("user_id"), "u2");
    }

    void buildOvertakenByANewUserStoresNothing() {
        TestBackend backend;
        backend.setReply("GET", scorePath, envelope({{"movement_health_score", 1}}),
                         Delivery::held);
        backend.setReply("GET", flagsPath, envelope(flagsJson(6)));
        Container container;
        setUser(container, backend.baseUrl(), QStringLiteral("u1"));
        Screen screen(container);
        QTRY_COMPARE(backend.heldCount(), 1);
        setUser(container, backend.baseUrl(), QStringLiteral("u2"));
        // Both score requests must be waiting before the release; otherwise the first build could
        // finish before it is overtaken.
        QTRY_COMPARE(backend.heldCount(), 2);

        backend.releaseHeld(); // u1's score arrives first: its build must stop there
        QCOMPARE(screen.settled().requireValue().totalBodyFlags, 6);
        // Two scores but a single flags request: the first build ended at its score reply, and
        // index 2 belongs to u2.
        QCOMPARE(paths(backend), (QStringList{scorePath, scorePath, flagsPath}));
        QCOMPARE(backend.requests().at(2).query.queryItemValue("user_id"), "u2");
    }

    void replyAfterThePageLeftTouchesNothing() {
        TestBackend backend;
        backend.setReply("GET", scorePath, envelope({{"movement_health_score", 3}}),
                         Delivery::held);
        backend.setReply("GET", flagsPath, envelope(flagsJson(2)));
        Container container;
        setUser(container, backend.baseUrl(), QStringLiteral("u1"));
        {
            // The inner scope ends the subscription while the score request is still unanswered.
            Screen screen(container);
            QTRY_COMPARE(backend.heldCount(), 1);
        }
        QTRY_VERIFY(!container.exists(healthScoreControllerProvider));
        // Deletions queued with deleteLater run now, before the reply is released, so the late
        // reply arrives when the controller no longer exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // controller gone

        backend.releaseHeld();
        // Leaves time for the late reply to bring the provider back or trigger a flags request,
        // the two things checked next.
        QTest::qWait(50);
        QVERIFY(!container.exists(healthScoreControllerProvider));
        QCOMPARE(paths(backend), QStringList{scorePath});

        // The next visit fetches again.
        Screen again(container);
        // The score reply is still set to be held, so the new visit's request has to be released
        // as well.
        QTRY_COMPARE(backend.heldCount(), 1);
        backend.releaseHeld();
        QCOMPARE(again.settled().requireValue().score, 3);
    }
};

// No GUI is needed here; the core application still supplies the event loop that the waits and
// network replies depend on.
QTEST_GUILESS_MAIN(TestHealthScoreController)
#include "tst_health_score_controller.moc"
