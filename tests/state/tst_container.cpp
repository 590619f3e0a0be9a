/*
 * Tests the state container: when it builds, shares, recomputes, reloads and drops the values its
 * providers describe. The providers are constants shared by the tests, but each test makes its own
 * Container, so no built value carries over from one test to the next. Most tests hold a listen()
 * handle, change the record behind pairProvider or invalidate a provider, then check the values
 * seen and how often builds ran. The counters and the gate are globals, set up anew by init()
 * before each test. Disposal and resumed coroutines need a turn of the event loop, which settle()
 * and Gate::open() give.
 */
#include "state/state.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace mh;

namespace {

// Hands out values when a test says so, so that async builds can finish in any order.
class Gate : public QObject {
    Q_OBJECT
public:
    // Signal awaiters resume through the event loop.
    void open(int value) {
        emit opened(value);
        // Runs the resumed coroutines before returning, so a test can check the outcome right
        // after open().
        QCoreApplication::processEvents();
    }
signals:
    void opened(int value);
};

struct Pair {
    int a = 0;
    int b = 0;
    bool operator==(const Pair&) const = default;
};

class PairController : public Notifier<Pair> {
public:
    Pair build() override { return {}; }
    // Each setter replaces the whole record and carries the other field over from the current
    // state.
    void setA(int a) { setState({a, state().b}); }
    void setB(int b) { setState({state().a, b}); }
};

// Counts runs of the builds that increment it: the sum, the selected field, the gated value and
// the labels. The other providers leave it alone.
int g_builds = 0;
int g_disposals = 0;
Gate* g_gate = nullptr;

const NotifierProvider<PairController> pairProvider{"pairProvider", Lifetime::KeepAlive};

// Watches the whole record, so a change of either field runs it again.
const Provider<int> sumProvider{"sumProvider", [](Ref& ref) {
                                    ++g_builds;
                                    const auto p = ref.watch(pairProvider);
                                    return p.a + p.b;
                                }};

// Watches only a through a selector, so a change of b alone must not run it again.
const Provider<int> onlyAProvider{"onlyAProvider", [](Ref& ref) {
                                      ++g_builds;
                                      ref.onDispose([] { ++g_disposals; });
                                      return ref.watch(pairProvider,
                                                       [](const Pair& p) { return p.a; });
                                  }};

// Takes Ref by value so that the coroutine frame owns it across the suspension. The watch comes
// before co_await, so the dependency is in place while the build waits, and a keeps the value it
// had when this build started.
QCoro::Task<int> waitForGate(Ref ref) {
    const int a = ref.watch(pairProvider).a;
    ++g_builds;
    const int opened = co_await qCoro(g_gate, &Gate::opened);
    // A negative number from the gate stands for a failed build.
    if (opened < 0)
        throw std::runtime_error("gate failed");
    // The factor shows which build produced a result: a = 1 with 5 from the gate gives 105, while
    // a = 0 gives 5.
    co_return a * 100 + opened;
}

const FutureProvider<int> gatedProvider{"gatedProvider", &waitForGate};

const Family<int, Provider<QString>> labelProvider{[](const int& n) {
    // Captures n by value, because the build can run after the reference passed to the family has
    // ended.
    return Provider<QString>("labelProvider", [n](Ref& ref) {
        ++g_builds;
        ref.onDispose([] { ++g_disposals; });
        return QStringLiteral("label %1").arg(n);
    });
}};

// Declared ahead so that cycleB can name it. The lambdas touch each other's provider only when a
// build runs, so the order of initialisation does no harm.
extern const Provider<int> cycleA;
const Provider<int> cycleB{"cycleB", [](Ref& ref) { return ref.watch(cycleA) + 1; }};
const Provider<int> cycleA{"cycleA", [](Ref& ref) { return ref.watch(cycleB) + 1; }};

// A controller with an asynchronous method that may outlive the controller.
class SlowSaver : public Notifier<int> {
public:
    int build() override { return 0; }
    QCoro::Task<> save() {
        // Taken before the suspension, while this is still valid. It turns null when the
        // controller is deleted, and the check after co_await then returns before setState()
        // touches a dead object.
        QPointer<SlowSaver> self(this);
        const int value = co_await qCoro(g_gate, &Gate::opened);
        if (!self)
            co_return;
        setState(value);
    }
};
const NotifierProvider<SlowSaver> saverProvider{"saverProvider"};

// A client made from the whole record and a list that selects one field and reads the client,
// as the feature holders do with the host's keys.
const Provider<QString> clientProvider{
    "clientProvider",
    [](Ref& ref) { return QStringLiteral("client-%1").arg(ref.watch(pairProvider).b); }};
const Provider<QString> listProvider{
    "listProvider", [](Ref& ref) {
        // Only the selected field is watched here; the client, which depends on b, is fetched with
        // read().
        const int a = ref.watch(pairProvider, [](const Pair& p) { return p.a; });
        return QStringLiteral("%1 via %2").arg(a).arg(ref.read(clientProvider));
    }};

const Family<QString, Provider<QString>> echoProvider{[](const QString& text) {
    return Provider<QString>("echoProvider", [text](Ref&) { return text; });
}};

// One pass of the event loop, enough for a pending disposal to run. It leaves the gate shut.
void settle() {
    QCoreApplication::processEvents();
}

} // namespace

class TestContainer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, so every test starts
    // from zero counts and a gate that nobody awaits.
    void init() {
        g_builds = 0;
        g_disposals = 0;
        g_gate = new Gate;
    }
    void cleanup() {
        delete g_gate;
        g_gate = nullptr;
    }

    void buildsLazilyOnceAndRecomputesWatchers() {
        Container c;
        QVERIFY(!c.exists(sumProvider));
        QCOMPARE(c.read(sumProvider), 0);
        QVERIFY(c.exists(sumProvider));

        QList<int> seen;
        auto handle = c.listen(sumProvider, [&](int v) { seen << v; });
        // Listening reuses the value that read() built.
        QCOMPARE(g_builds, 1);
        c.notifier(pairProvider).setA(2);
        c.notifier(pairProvider).setB(3);
        // The listener hears changes only, not the initial 0: first 2 + 0, then 2 + 3.
        QCOMPARE(seen, (QList<int>{2, 5}));
        QCOMPARE(g_builds, 3);
    }

    void selectionRecomputesOnlyWhenTheSelectedValueChanges() {
        Container c;
        QList<int> seen;
        auto handle = c.listen(onlyAProvider, [&](int v) { seen << v; });
        QCOMPARE(g_builds, 1);
        c.notifier(pairProvider).setB(7);
        QCOMPARE(g_builds, 1);
        c.notifier(pairProvider).setA(4);
        // Setting 4 again selects an equal value, so the count stays at one first build and one
        // recomputation.
        c.notifier(pairProvider).setA(4);
        QCOMPARE(g_builds, 2);
        QCOMPARE(seen, (QList<int>{4}));
    }

    void unwatchedHolderIsDisposedAndBuiltAfreshOnTheNextRead() {
        Container c;
        {
            auto handle = c.listen(onlyAProvider, [](int) {});
            settle();
            QVERIFY(c.exists(onlyAProvider));
        }
        QVERIFY(c.exists(onlyAProvider)); // disposal waits one turn of the event loop
        settle();
        QVERIFY(!c.exists(onlyAProvider));
        QCOMPARE(g_disposals, 1);
        QVERIFY(c.exists(pairProvider)); // kept for the whole run

        QCOMPARE(c.read(onlyAProvider), 0);
        // One build for the listener and one for the read after disposal.
        QCOMPARE(g_builds, 2);
        settle();
        QVERIFY(!c.exists(onlyAProvider)); // a bare read does not keep it
    }

    void familyMembersAreSeparateAndDisposedOneByOne() {
        Container c;
        auto one = c.listen(labelProvider(1), [](const QString&) {});
        auto two = c.listen(labelProvider(2), [](const QString&) {});
        // A second call with the same key must reach the holder that is already listened to, so
        // the count below stays at 2.
        QCOMPARE(c.read(labelProvider(1)), QStringLiteral("label 1"));
        QCOMPARE(c.read(labelProvider(2)), QStringLiteral("label 2"));
        QCOMPARE(g_builds, 2);

        two.reset();
        settle();
        QVERIFY(c.exists(labelProvider(1)));
        QVERIFY(!c.exists(labelProvider(2)));
        auto again = c.listen(labelProvider(2), [](const QString&) {});
        // Two first builds plus a new one for member 2; member 1 was never rebuilt.
        QCOMPARE(g_builds, 3);
        QCOMPARE(g_disposals, 1);
    }

    void invalidationRebuildsForWatchersAndDropsUnwatched() {
        Container c;
        int told = 0;
        auto handle = c.listen(labelProvider(5), [&](const QString&) { ++told; });
        c.invalidate(labelProvider(5));
        // With a listener present the rebuild has happened by the time invalidate() returns, and
        // the old build's onDispose callback has run.
        QCOMPARE(g_builds, 2);
        QCOMPARE(g_disposals, 1);
        QCOMPARE(told, 0); // same value: watchers are not disturbed

        c.notifier(pairProvider).setA(9);
        // KeepAlive protects a holder from lack of watchers, not from invalidation, so the 9 is
        // lost.
        c.invalidate(pairProvider); // unwatched: dropped, next read starts from build()
        QVERIFY(!c.exists(pairProvider));
        QCOMPARE(c.read(pairProvider).a, 0);
    }

    void asyncValueLoadsKeepsThePreviousValueAndFails() {
        Container c;
        QList<AsyncValue<int>> seen;
        auto handle = c.listen(gatedProvider, [&](const AsyncValue<int>& v) { seen << v; });
        QVERIFY(c.read(gatedProvider).isLoading());
        QVERIFY(!c.read(gatedProvider).hasValue());

        g_gate->open(7);
        // The record is untouched, so the result is 0 * 100 + 7.
        QCOMPARE(c.read(gatedProvider).value(), 7);

        c.invalidate(gatedProvider);
        const auto reloading = c.read(gatedProvider);
        QVERIFY(reloading.isLoading());
        // While the second build waits at the gate, the 7 of the first stays readable.
        QCOMPARE(reloading.value(), 7);

        g_gate->open(-1);
        const auto failed = c.read(gatedProvider);
        QVERIFY(failed.hasError());
        QVERIFY(!failed.isLoading());
        QCOMPARE(failed.value(), 7);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, failed.requireValue());
        // The result, the reload and the failure; the first loading state was there when listening
        // began and is not reported.
        QCOMPARE(seen.size(), 3);
    }

    void staleAsyncResultIsIgnored() {
        Container c;
        auto handle = c.listen(gatedProvider, [](const AsyncValue<int>&) {});
        // The first build waits on the gate; a change of what it watches starts a second one.
        c.notifier(pairProvider).setA(1);
        QCOMPARE(g_builds, 2);
        g_gate->open(5); // both builds are waiting: only the newest may land
        // The older build computes 0 * 100 + 5 = 5 and the newer 1 * 100 + 5 = 105; a 5 here would
        // mean that the stale one had landed.
        QCOMPARE(c.read(gatedProvider).value(), 105);
    }

    void asyncResultAfterDisposalIsDropped() {
        {
            Container c;
            auto handle = c.listen(gatedProvider, [](const AsyncValue<int>&) {});
            handle.reset();
            settle();
            QVERIFY(!c.exists(gatedProvider));
            g_gate->open(1); // the build resumes after its holder is gone
            QVERIFY(!c.exists(gatedProvider));
        }
        {
            // Held by pointer so that the container can be destroyed before the gate opens.
            auto c = std::make_unique<Container>();
            auto handle = c->listen(gatedProvider, [](const AsyncValue<int>&) {});
            handle.reset();
            c.reset(); // the whole container goes while the build waits
            g_gate->open(2);
        }
    }

    void controllerMethodOutlivingItsHolderDoesNotTouchIt() {
        Container c;
        auto handle = c.listen(saverProvider, [](int) {});
        auto pending = c.notifier(saverProvider).save();
        handle.reset();
        settle();
        // processEvents() leaves deferred deletions queued. They are delivered here so that a
        // controller released through deleteLater() is gone before save() resumes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!c.exists(saverProvider));
        g_gate->open(3);
        // The coroutine ran to its end through the early co_return instead of staying suspended.
        QVERIFY(pending.isReady());
    }

    void noBuildSeesAValueThatIsAboutToChange() {
        Container c;
        QStringList seen;
        // The list subscribes to the record before the client does.
        auto handle = c.listen(listProvider, [&](const QString& v) { seen << v; });
        QCOMPARE(c.read(listProvider), QStringLiteral("0 via client-0"));
        c.notifier(pairProvider).setState({1, 1});
        // Both fields change at once, yet the list must report a single value. An entry "1 via
        // client-0" would mean that it was built from the old client.
        QCOMPARE(seen, QStringList{QStringLiteral("1 via client-1")});
    }

    void familyBuildGetsItsArgument() {
        Container c;
        // An argument lost between the family call and the build would show up as a different
        // text.
        QCOMPARE(c.read(echoProvider(QStringLiteral("a long text that is moved"))),
                 QStringLiteral("a long text that is moved"));
    }

    void cycleIsAnErrorNotACrash() {
        Container c;
        // Building cycleA watches cycleB, whose build watches cycleA again; the container must
        // throw instead of recursing without end.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, c.read(cycleA));
    }
};

QTEST_GUILESS_MAIN(TestContainer)
#include "tst_container.moc"
