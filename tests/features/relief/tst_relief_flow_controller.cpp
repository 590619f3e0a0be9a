// The relief flow controller over a loopback backend: what each step posts, the states it goes
// through, and what survives leaving the flow and new keys.

#include "test_backend.h"

#include "api/api_client_error.h"
#include "features/relief/relief_flow_controller.h"
#include "features/relief/relief_flow_failures.h"
#include "host/module_keys_manager.h"

#include <QJSEngine>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// The provider's argument and the keys share this id, and nextPagePath spells it out as text.
// Change one and the other has to follow, or the backend gets posts on a path it has no replies
// for.
constexpr qint64 reliefId = 7;
const QString nextPagePath = QStringLiteral("/api/v1/relief/7/next_page");

using Flow = AsyncValue<ReliefResponse>;

// The nth reply puts the programme at node 10 + n on an assessment page.
CannedReply assessmentAt(qint64 node) {
    // The page id is the node plus 100, so a test can tell the two apart: node 11 carries page
    // 111.
    const Json result = {{"node_id", node}, {"page", {{"type", "Assessment"}, {"id", node + 100}}}};
    return {.body = QByteArray::fromStdString(Json{{"result", result}}.dump())};
}

QList<CannedReply> assessmentPages(int count) {
    QList<CannedReply> replies;
    // Counted from 0: the reply to the first request is node 10, the reply to the first
    // fetchNextPage is node 11.
    for (int n = 0; n < count; ++n)
        replies << assessmentAt(10 + n);
    return replies;
}

// Takes raw JSON text and pastes it in unparsed, so that a test can write a null or leave a key
// out. The text must be one complete JSON value.
CannedReply result(const char* json) {
    return {.body = QByteArray("{\"result\": ") + json + '}'};
}

// Bodies are compared as text, so a number where a string is due fails the test. No answers has to
// be passed as Json::object(), since empty braces would make a null instead of an empty map.
QString body(qint64 node, const Json& values) {
    return QString::fromStdString(
        Json{{"current_node", node}, {"assessment_values", values}}.dump());
}

QStringList bodies(const TestBackend& backend) {
    QStringList result;
    for (const ReceivedRequest& request : backend.requests())
        result << QString::fromUtf8(request.body);
    return result;
}

} // namespace

// QtTest runs init and cleanup around each data row as well as each test, so no row sees the
// requests, answers or controller of another.
class TestReliefFlowController : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> m_backend;
    std::unique_ptr<Container> m_container;
    SubscriptionHandle m_page; // the flow page watching the controller

    // Reads the base url from the backend, which must therefore exist already. Called a second
    // time with another key, it makes the controller start the flow again without being asked.
    void setKeys(const QString& apiKey) {
        m_container->notifier(moduleKeysManagerProvider)
            .updateModuleKeys({.apiKey = apiKey,
                               .userId = QStringLiteral("u1"),
                               .apiBaseUrl = m_backend->baseUrl(),
                               .reliefId = reliefId});
    }

    // Listening is enough to send the first step; no test calls start() for it. The callback is
    // empty because the handle matters only for keeping the controller watched.
    void openFlowPage() {
        m_page = m_container->listen(reliefFlowControllerProvider(reliefId), [](const Flow&) {});
    }

    Flow flow() const { return m_container->read(reliefFlowControllerProvider(reliefId)); }
    ReliefFlowController& controller() const {
        return m_container->notifier(reliefFlowControllerProvider(reliefId));
    }

    // Can be called straight after a step because the controller turns to loading before
    // fetchNextPage returns; otherwise this would hand back the state from before the step. On a
    // timeout it only warns and returns the loading state, which leaves the failing to the
    // caller's next check.
    Flow settled() const {
        if (!QTest::qWaitFor([this] { return !flow().isLoading(); }))
            qWarning("the flow is still loading");
        return flow();
    }

    // Waits until the backend has received count requests in all.
    bool received(qsizetype count) const {
        return QTest::qWaitFor([&] { return m_backend->requests().size() >= count; });
    }

private slots:
    // The backend comes first because setKeys needs its url, and the keys come before anything
    // listens to the flow.
    void init() {
        m_backend = std::make_unique<TestBackend>();
        m_container = std::make_unique<Container>();
        setKeys(QStringLiteral("key-1"));
    }

    // Torn down against the order of creation: the subscription belongs to the container, and the
    // container's requests go to the backend.
    void cleanup() {
        m_page = {};
        m_container.reset();
        m_backend.reset();
    }

    // Each row expects one body more than it has steps, since opening the page posts first. The
    // node in a body is that of the reply before it: 0, then 10, 11, 12.
    void eachStepPostsTheNodeAndTheAnswersSoFar_data() {
        QTest::addColumn<QList<QVariantMap>>("steps"); // the answers of each page, in order
        QTest::addColumn<QStringList>("expected");     // every request body, the first included

        const QVariantMap none;
        const QVariantMap sides{{"left_value", "3"}, {"right_value", "4"}};
        QTest::newRow("first request")
            << QList<QVariantMap>{} << QStringList{body(0, Json::object())};
        QTest::newRow("two assessments")
            << QList<QVariantMap>{{{"12", "3"}}, {{"15", "1"}}}
            << QStringList{body(0, Json::object()), body(10, {{"12", "3"}}),
                           body(11, {{"12", "3"}, {"15", "1"}})};
        // Answers are kept by assessment id, so the second answer to 12 replaces the first: "4"
        // goes out alone.
        QTest::newRow("the same assessment twice")
            << QList<QVariantMap>{{{"12", "3"}}, {{"12", "4"}}}
            << QStringList{body(0, Json::object()), body(10, {{"12", "3"}}),
                           body(11, {{"12", "4"}})};
        // The two sides travel as one string, not as a nested object, with the values in it
        // unquoted.
        QTest::newRow("bilateral answer")
            << QList<QVariantMap>{{{"14", sides}}}
            << QStringList{body(0, Json::object()),
                           body(10, {{"14", "{left_value: 3, right_value: 4}"}})};
        QTest::newRow("prescription after an assessment")
            << QList<QVariantMap>{{{"12", "3"}}, none, none}
            << QStringList{body(0, Json::object()), body(10, {{"12", "3"}}),
                           body(11, {{"12", "3"}}), body(12, {{"12", "3"}})};
        // Numbers become text without needless decimals: 3.0 is sent as "3", while 2.5 keeps its
        // fraction.
        QTest::newRow("numbers and sides of numbers")
            << QList<QVariantMap>{{{"12", 3.0},
                                   {"14", QVariantMap{{"left_value", 2}, {"right_value", 2.5}}}}}
            << QStringList{body(0, Json::object()),
                           body(10, {{"12", "3"}, {"14", "{left_value: 2, right_value: 2.5}"}})};
        // An invalid QVariant and one holding nullptr are both left out of the map, yet the step
        // itself is still sent.
        QTest::newRow("null is no answer")
            << QList<QVariantMap>{{{"12", QVariant()}, {"13", QVariant::fromValue(nullptr)}}}
            << QStringList{body(0, Json::object()), body(10, Json::object())};
    }

    void eachStepPostsTheNodeAndTheAnswersSoFar() {
        QFETCH(QList<QVariantMap>, steps);
        QFETCH(QStringList, expected);
        // Eight replies are more than the longest row uses, which is four, so no row runs out of
        // them.
        m_backend->setReplySequence("POST", nextPagePath, assessmentPages(8));
        openFlowPage();
        QCOMPARE(settled().requireValue().nodeId, 10);

        for (qsizetype i = 0; i < steps.size(); ++i) {
            controller().fetchNextPage(steps[i]);
            QVERIFY(flow().isLoading());
            // Step i is answered by reply i + 1: the first fetchNextPage posts node 10 and gets
            // node 11 with page 111.
            QCOMPARE(settled().requireValue().nodeId, 11 + i);
            QCOMPARE(flow().value().pageId(), 111 + i);
        }
        QCOMPARE(bodies(*m_backend), expected);
        for (const ReceivedRequest& request : m_backend->requests())
            QCOMPARE(request.header("authorization"), "Apikey key-1");
    }

    // Calls the controller through a script engine, since a JavaScript object reaches C++ as a
    // converted map and its nested sides may arrive in another form than in the rows above.
    void theMapArrivesAsPagesHandItOver() {
        m_backend->setReplySequence("POST", nextPagePath, assessmentPages(3));
        openFlowPage();
        settled();
        QJSEngine engine;
        // Has to come before newQObject: an object without a parent would otherwise belong to the
        // engine, which could then delete the controller the container still owns.
        QJSEngine::setObjectOwnership(&controller(), QJSEngine::CppOwnership);
        engine.globalObject().setProperty("flow", engine.newQObject(&controller()));

        // The bilateral answer as the assessment screen hands it on: sides in an object.
        const QJSValue answered = engine.evaluate(
            "flow.fetchNextPage({'12': '3', '14': {left_value: '2', right_value: 4}})");
        QVERIFY2(!answered.isError(), qPrintable(answered.toString()));
        settled();
        // A prescription page goes on without answers.
        const QJSValue next = engine.evaluate("flow.fetchNextPage()");
        QVERIFY2(!next.isError(), qPrintable(next.toString()));
        settled();

        // The left side was given as the string '2' and the right one as the number 4; both are
        // written alike.
        const Json values = {{"12", "3"}, {"14", "{left_value: 2, right_value: 4}"}};
        QCOMPARE(bodies(*m_backend),
                 (QStringList{body(0, Json::object()), body(10, values), body(11, values)}));
    }

    void noNodeIsTheEndAndAnotherMoveStartsAgain() {
        m_backend->setReplySequence(
            "POST", nextPagePath,
            {assessmentAt(10), result("{\"node_id\": null}"), assessmentAt(10)});
        openFlowPage();
        settled();
        // The reply to this step has a null node, which ends the programme without being an error.
        controller().fetchNextPage({{"12", "3"}});
        const Flow finished = settled();
        QVERIFY(!finished.hasError());
        QVERIFY(finished.value().finished());
        QVERIFY(!finished.value().hasPage());

        // There is no node to go on from: nothing is sent, the answer is kept.
        controller().fetchNextPage({{"13", "2"}});
        QVERIFY(!flow().isLoading());
        QCOMPARE(m_backend->requests().size(), 2);

        controller().tryAnotherMove();
        QCOMPARE(settled().requireValue().nodeId, 10);
        // Another move starts from node 0 again but sends both answers, including 13, which was
        // given after the end and had not been posted until now.
        QCOMPARE(bodies(*m_backend).last(), body(0, {{"12", "3"}, {"13", "2"}}));
    }

    // pageMissing tells which exception the row must give: ReliefPageMissing when a node comes
    // without a page, ApiClientError for a bad status or a page type that is not known.
    void failuresAreTheErrorState_data() {
        QTest::addColumn<CannedReply>("failing");
        QTest::addColumn<bool>("pageMissing");
        QTest::newRow("status 500") << CannedReply{.status = 500, .body = "down"} << false;
        QTest::newRow("unlisted page type")
            << result("{\"node_id\": 3, \"page\": {\"type\": \"Quiz\", \"id\": 1}}") << false;
        QTest::newRow("node without page") << result("{\"node_id\": 3}") << true;
        QTest::newRow("node with null page") << result("{\"node_id\": 3, \"page\": null}") << true;
    }

    void failuresAreTheErrorState() {
        QFETCH(CannedReply, failing);
        QFETCH(bool, pageMissing);

        // On the first step: there is nothing to show but the error.
        m_backend->setReplySequence("POST", nextPagePath, {failing, assessmentAt(10)});
        openFlowPage();
        Flow first = settled();
        QVERIFY(first.hasError());
        QVERIFY(!first.hasValue());

        // Opening the flow page again repeats the step that failed.
        controller().start();
        // The reply queued behind the failing one answers the repeated step.
        QCOMPARE(settled().requireValue().nodeId, 10);

        // On a later step: the page shown before stays with the error.
        m_backend->setReplySequence("POST", nextPagePath, {failing, assessmentAt(11)});
        controller().fetchNextPage({{"12", "3"}});
        const Flow later = settled();
        QVERIFY(later.hasError());
        QCOMPARE(later.value().nodeId, 10);
        // The error is held as an exception pointer, so its type shows only when it is thrown
        // again. A type that neither branch names would escape the test function.
        try {
            std::rethrow_exception(later.error());
        } catch (const ReliefPageMissing&) {
            QVERIFY(pageMissing);
        } catch (const ApiClientError& error) {
            QVERIFY(!pageMissing);
            // The message names the route with its placeholder, not the id 7 that was really
            // requested.
            QVERIFY(error.message().startsWith("POST /api/v1/relief/:reliefId/next_page "));
        }

        controller().start();
        QCOMPARE(settled().requireValue().nodeId, 11);
        // Each step appears twice with the same body: start() after an error repeats the node and
        // the answers of the step that failed.
        QCOMPARE(bodies(*m_backend),
                 (QStringList{body(0, Json::object()), body(0, Json::object()),
                              body(10, {{"12", "3"}}), body(10, {{"12", "3"}})}));
    }

    void startLeavesAFlowWhereItStopped() {
        m_backend->setReplySequence("POST", nextPagePath, assessmentPages(3));
        openFlowPage();
        settled();
        controller().fetchNextPage({{"12", "3"}});
        QCOMPARE(settled().requireValue().nodeId, 11);

        // The page goes away; the controller stays, with its answers and its page.
        m_page = {};
        // Lets the event loop run, so that a controller dropped once nobody listens would be gone
        // before the page opens again.
        QTest::qWait(20);
        openFlowPage();
        controller().start();
        QVERIFY(!flow().isLoading());
        QCOMPARE(flow().requireValue().nodeId, 11);
        QCOMPARE(controller().assessmentValues(), (ReliefAssessmentValues{{"12", "3"}}));
        QCOMPARE(m_backend->requests().size(), 2);
    }

    void whileLoadingThePreviousPageStaysAndNoSecondStepStarts() {
        // Held replies stay in the backend until releaseHeld, which gives the test time to look at
        // the loading state.
        m_backend->setReplySequence("POST", nextPagePath, assessmentPages(3), Delivery::held);
        openFlowPage();
        QVERIFY(received(1));
        QVERIFY(flow().isLoading());
        QVERIFY(!flow().hasValue());
        m_backend->releaseHeld();
        settled();

        controller().fetchNextPage({{"12", "3"}});
        QVERIFY(received(2));
        QVERIFY(flow().isLoading());
        QCOMPARE(flow().value().nodeId, 10);
        // A second tap while the step is under way sends nothing; its answer goes with the next.
        controller().fetchNextPage({{"15", "1"}});
        controller().tryAnotherMove();
        // A request that must not come cannot be waited for, so this leaves enough time for one to
        // arrive.
        QTest::qWait(50);
        QCOMPARE(m_backend->requests().size(), 2);
        m_backend->releaseHeld();
        QCOMPARE(settled().requireValue().nodeId, 11);

        controller().fetchNextPage();
        QVERIFY(received(3));
        m_backend->releaseHeld();
        QCOMPARE(settled().requireValue().nodeId, 12);
        // The answer to 15 came from the ignored tap; it was stored although that tap sent
        // nothing.
        QCOMPARE(bodies(*m_backend).last(), body(11, {{"12", "3"}, {"15", "1"}}));
    }

    void newKeysStartAgainAtNodeZeroWithTheAnswersKept() {
        m_backend->setReplySequence("POST", nextPagePath, assessmentPages(5), Delivery::held);
        QList<qint64> shown; // the node of every response the page got to show
        // Loading states are skipped because they still carry the previous page and would list its
        // node twice. A response without a node would show as -1.
        m_page = m_container->listen(reliefFlowControllerProvider(reliefId), [&](const Flow& f) {
            if (!f.isLoading() && f.hasValue())
                shown << f.value().nodeId.value_or(-1);
        });
        QVERIFY(received(1));
        m_backend->releaseHeld();
        settled();
        controller().fetchNextPage({{"12", "3"}});
        QVERIFY(received(2));
        m_backend->releaseHeld();
        QCOMPARE(settled().requireValue().nodeId, 11);

        // A step under way when the keys change is dropped: the new client's step wins.
        controller().fetchNextPage({{"15", "1"}});
        QVERIFY(received(3));
        ReliefFlowController* before = &controller();
        setKeys(QStringLiteral("key-2"));
        // Nothing but the change of keys causes this fourth request.
        QVERIFY(received(4));
        // The controller is rebuilt in place, not replaced, so references to it stay valid and its
        // answers are still there for the new first step.
        QCOMPARE(&controller(), before);
        QVERIFY(flow().isLoading());
        m_backend->releaseHeld(); // node 12 for the old step, then node 13 for the new one
        QCOMPARE(settled().requireValue().nodeId, 13);
        QTest::qWait(20);
        // Node 12 answered the dropped step and must never reach the page, not even for a moment
        // before 13.
        QCOMPARE(shown, (QList<qint64>{10, 11, 13}));
        m_page = {}; // before shown goes

        const QList<ReceivedRequest> requests = m_backend->requests();
        QCOMPARE(requests.size(), 4);
        QCOMPARE(requests[3].header("authorization"), "Apikey key-2");
        // Node 0 because the new client starts the programme over, with the answer to 15 from the
        // dropped step kept too.
        QCOMPARE(QString::fromUtf8(requests[3].body), body(0, {{"12", "3"}, {"15", "1"}}));
    }
};

// Without a GUI application: the tests need an event loop for the network and the waits, but no
// window.
QTEST_GUILESS_MAIN(TestReliefFlowController)
#include "tst_relief_flow_controller.moc"
