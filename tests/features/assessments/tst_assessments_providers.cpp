/*
 * Checks how the assessment providers follow the module keys and turn a request into a loading,
 * loaded or failed value. Each test makes its own container, and those that need an answer point
 * its keys at a loopback backend before they listen. A subscription handle keeps the assessment's
 * holder alive while the test waits for it to settle. Replies held back by the backend let a test
 * dispose or rebuild a holder while its request is still on the way.
 */
#include "await_task.h"
#include "sample_json.h"
#include "test_backend.h"

#include "api/http_error.h"
#include "features/assessments/assessments_providers.h"

#include <QTest>

#include <optional>

using namespace mh;
using namespace mh::test;

namespace {

void setKeys(Container& container, const QString& baseUrl) {
    container.notifier(moduleKeysManagerProvider)
        .updateModuleKeys({.apiKey = QStringLiteral("key"),
                           .userId = QStringLiteral("u1"),
                           .apiBaseUrl = baseUrl});
}

// Waits until the holder has left its loading state; none when it has not in time.
std::optional<AsyncValue<Assessment>> settled(Container& container, qint64 id) {
    // The caller keeps a subscription during the wait, since a holder without one is disposed.
    if (!QTest::qWaitFor([&] { return !container.read(getAssessmentProvider(id)).isLoading(); }))
        return std::nullopt;
    return container.read(getAssessmentProvider(id));
}

} // namespace

class TestAssessmentsProviders : public QObject {
    Q_OBJECT
private slots:
    void clientAndRepositoryAreRemadeWithEveryChangeOfTheKeys() {
        Container container;
        auto client = container.read(apiClientProvider);
        auto repository = container.read(assessmentsRepositoryProvider);
        // The test sends no request to this address; the change of keys alone has to replace both
        // objects.
        setKeys(container, QStringLiteral("http://127.0.0.1:1"));
        QVERIFY(container.read(apiClientProvider) != client);
        QVERIFY(container.read(assessmentsRepositoryProvider) != repository);
    }

    void requestsBeforeAnySettingsFailWithTheClientsError() {
        Container container;
        auto handle =
            container.listen(getAssessmentProvider(1), [](const AsyncValue<Assessment>&) {});
        const auto value = settled(container, 1);
        // This says only that loading ended in time; whether it ended well is the next check.
        QVERIFY(value);
        QVERIFY(value->hasError());
        // Reading the state does not throw. The failure is kept in the value and comes out here,
        // as something derived from std::exception.
        QVERIFY_THROWS_EXCEPTION(std::exception, value->requireValue());
    }

    void assessmentLoadsThroughTheBackend() {
        TestBackend backend;
        backend.setResult("GET", "/api/v1/assessments/4", assessmentJson(4));
        Container container;
        setKeys(container, backend.baseUrl());
        auto handle =
            container.listen(getAssessmentProvider(4), [](const AsyncValue<Assessment>&) {});
        const auto value = settled(container, 4);
        QVERIFY(value);
        QCOMPARE(value->value().id, 4);
        QCOMPARE(backend.requests().constFirst().header("Authorization"), QByteArray("Apikey key"));
    }

    // A slow reply that lands after its holder was disposed or rebuilt is dropped.
    void slowReplyAfterDisposalOrRebuildIsDropped() {
        TestBackend backend;
        backend.setReply("GET", "/api/v1/assessments/5",
                         {.body = Json{{"result", assessmentJson(5)}}.dump().c_str()},
                         Delivery::held);
        Container container;
        setKeys(container, backend.baseUrl());
        {
            // The subscription ends with this block, while the reply is still held.
            auto handle =
                container.listen(getAssessmentProvider(5), [](const AsyncValue<Assessment>&) {});
            // Without this wait the holder could go before its request was sent, and no late reply
            // would be tested.
            QTRY_COMPARE(backend.heldCount(), 1);
        }
        QTRY_VERIFY(!container.exists(getAssessmentProvider(5)));
        backend.releaseHeld();
        // Gives the released reply time to arrive; it must not bring the holder back.
        QTest::qWait(50);
        QVERIFY(!container.exists(getAssessmentProvider(5)));

        // Two loads in flight, answered oldest first: the first one is stale by then.
        const auto reply = [](const char* label) {
            return CannedReply{.body = QByteArray::fromStdString(
                                   Json{{"result", assessmentJson(6, {{"label", label}})}}.dump())};
        };
        backend.setReplySequence("GET", "/api/v1/assessments/6", {reply("old"), reply("new")},
                                 Delivery::held);
        QStringList seen;
        auto handle =
            container.listen(getAssessmentProvider(6), [&](const AsyncValue<Assessment>& v) {
                if (v.hasValue())
                    seen << v.value().label;
            });
        // Rebuilds the holder while its first request is unanswered, which sends a second one.
        container.invalidate(getAssessmentProvider(6));
        QTRY_COMPARE(backend.heldCount(), 2);
        backend.releaseHeld();
        const auto value = settled(container, 6);
        QVERIFY(value);
        QCOMPARE(value->value().label, QStringLiteral("new"));
        // A stale reply that got through would make this "old", "new", even though the last label
        // is right.
        QCOMPARE(seen, QStringList{QStringLiteral("new")});
    }
};

// No window is needed: a core application supplies the event loop that the requests and waits run
// on.
QTEST_GUILESS_MAIN(TestAssessmentsProviders)
#include "tst_assessments_providers.moc"
