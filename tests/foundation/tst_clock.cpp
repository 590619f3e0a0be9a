/*
 * Tests one-shot timers and sleeping on two clocks: a virtual one moved by advance(), and a real
 * one that needs a running event loop. Timers armed through arm() append their name and the
 * clock's time to one shared list, which is emptied before each test, so comparing that list
 * checks both the order and the moment of firing. The virtual tests can state exact times, while
 * the real one can state only lower bounds.
 */
#include "foundation/clock.h"

#include <QTest>

#include <memory>

using namespace mh;

namespace {

// What each timer saw when it fired: its name and the clock's time.
struct Firing {
    QString name;
    qint64 at = 0;
    bool operator==(const Firing&) const = default;
};

} // namespace

namespace QTest {
// Lets a failed QCOMPARE print a firing, for example as a1@100; Qt Test frees the string with
// delete[], hence qstrdup.
template <> char* toString(const Firing& f) {
    return qstrdup(QStringLiteral("%1@%2").arg(f.name).arg(f.at).toUtf8().constData());
}
} // namespace QTest

class TestClock : public QObject {
    Q_OBJECT

    void arm(Clock& clock, qint64 ms, const QString& name, QObject* context = nullptr) {
        // The clock is captured by reference, so it must still exist when the timer fires. The
        // timer lives no longer than its context, which is the test object unless another is
        // given.
        clock.singleShot(ms, context ? context : this, [this, &clock, name] {
            m_fired.append({name, clock.now()});
        });
    }

    QList<Firing> m_fired;

private slots:
    void init() { m_fired.clear(); }

    void virtualTimersFireInDeadlineOrderWithTimeAtTheirDeadline() {
        VirtualClock clock;
        arm(clock, 300, QStringLiteral("c"));
        arm(clock, 100, QStringLiteral("a1"));
        arm(clock, 200, QStringLiteral("b"));
        arm(clock, 100, QStringLiteral("a2")); // same deadline: in the order armed
        // Time stops at 250, between b and c, yet the callbacks read 100, 100 and 200 from the
        // clock.
        clock.advance(250);
        QCOMPARE(m_fired, (QList<Firing>{{"a1", 100}, {"a2", 100}, {"b", 200}}));
        QCOMPARE(clock.now(), 250);
        QCOMPARE(clock.pendingCount(), 1);

        clock.advance(49);
        QCOMPARE(m_fired.size(), 3);
        clock.advance(1); // exactly at the deadline
        QCOMPARE(m_fired.last(), (Firing{"c", 300}));
        clock.advance(1000); // each fires once
        QCOMPARE(m_fired.size(), 4);
        QCOMPARE(clock.pendingCount(), 0);
    }

    // A callback that arms the next timer, as a count-down does, fires again within the same
    // advance as often as its deadlines fall inside it.
    void advanceAcrossSeveralDeadlinesFiresRearmedTimers() {
        VirtualClock clock;
        std::function<void()> tick = [&] {
            m_fired.append({QStringLiteral("tick"), clock.now()});
            clock.singleShot(100, this, tick);
        };
        clock.singleShot(100, this, tick);
        arm(clock, 150, QStringLiteral("half"));
        // Each tick counts its 100 ms from its own deadline, not from 350, which gives 100, 200
        // and 300.
        clock.advance(350);
        QCOMPARE(m_fired,
                 (QList<Firing>{{"tick", 100}, {"half", 150}, {"tick", 200}, {"tick", 300}}));
        QCOMPARE(clock.pendingCount(), 1); // the tick at 400
        clock.advance(0);
        QCOMPARE(m_fired.size(), 4);
    }

    void cancelledTimersAndTimersOfDestroyedContextsNeverFire() {
        VirtualClock clock;
        int fired = 0;
        ClockTimer cancelled = clock.singleShot(10, this, [&] { ++fired; });
        auto context = std::make_unique<QObject>();
        ClockTimer orphaned = clock.singleShot(10, context.get(), [&] { ++fired; });
        ClockTimer kept = clock.singleShot(10, this, [&] { ++fired; });
        QVERIFY(cancelled.isActive());

        cancelled.cancel();
        // Destroying the context drops its timer at once: the pending count falls to 1 before time
        // moves.
        context.reset();
        QVERIFY(!cancelled.isActive());
        QVERIFY(!orphaned.isActive());
        QCOMPARE(clock.pendingCount(), 1);

        clock.advance(10);
        QCOMPARE(fired, 1);
        QVERIFY(!kept.isActive());
        kept.cancel(); // after firing: harmless
        ClockTimer{}.cancel();
        QCOMPARE(fired, 1);
    }

    void sleepResumesWhenTimeReachesItsEnd() {
        VirtualClock clock;
        auto sleeping = clock.sleep(700);
        clock.advance(699);
        QVERIFY(!sleeping.isReady());
        clock.advance(1);
        QVERIFY(sleeping.isReady());
    }

    void realTimersFireInOrderNotBeforeTheirTime() {
        RealClock clock;
        const qint64 start = clock.now();
        arm(clock, 60, QStringLiteral("late"));
        arm(clock, 20, QStringLiteral("early"));
        arm(clock, 40, QStringLiteral("middle"));
        clock.singleShot(30, this, [&] { m_fired.append({"cancelled", 0}); }).cancel();
        {
            // The context dies before the event loop runs, so its 10 ms timer gets no chance to
            // fire.
            QObject context;
            arm(clock, 10, QStringLiteral("orphaned"), &context);
        }
        QTRY_COMPARE(m_fired.size(), 3);
        QCOMPARE(m_fired.at(0).name, "early");
        QCOMPARE(m_fired.at(1).name, "middle");
        QCOMPARE(m_fired.at(2).name, "late");
        // Real timers may be late, so there is no upper bound here.
        QVERIFY(m_fired.at(0).at - start >= 20);
        QVERIFY(m_fired.at(2).at - start >= 60);
        // Gives a stray callback time to show up as a fourth entry.
        QTest::qWait(50);
        QCOMPARE(m_fired.size(), 3);

        const qint64 before = clock.now();
        QCoro::waitFor(clock.sleep(30));
        QVERIFY(clock.now() - before >= 30);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
