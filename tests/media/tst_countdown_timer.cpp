// The count-down against what a timer ticking every millisecond would publish, on virtual time,
// and what it costs on the real clock.

#include "media/countdown_timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace mh;

namespace {

// The same list of these operations drives the reference and the real timer, and each run records
// what it publishes as strings such as "1001 s4" and "6000 end", so both can be compared as whole
// lists.
enum class Op { start, stop, reset };

// Steps must be listed in rising time: run() looks only at the next one, so a step whose time has
// passed would hold back all after it. Several may share a millisecond and then apply in list
// order.
struct Step {
    qint64 at; // ms of clock time
    Op op;
};

// The count-down as a 1 ms periodic tick would run it: each tick takes 1 ms off while running,
// publishes a changed whole second, and ends (and stops) when the time is up.
class TickReference {
public:
    explicit TickReference(qint64 preset)
        : m_preset(preset)
        , m_remaining(preset)
        , m_seconds(int(preset / 1000)) {}

    QStringList run(const QList<Step>& steps, qint64 until) {
        qsizetype next = 0;
        for (qint64 t = 0; t <= until; ++t) {
            // The tick comes before the steps of the same millisecond: a stop at 2001 still lets
            // the tick of 2001 count, while a start at 2001 gets its first tick at 2002.
            if (m_running && t > m_startedAt)
                tick(t);
            for (; next < steps.size() && steps[next].at == t; ++next)
                apply(steps[next].op, t);
        }
        return m_events;
    }

private:
    void tick(qint64 t) {
        // The floor at 0 matters for a preset of 0: its first tick, one millisecond after the
        // start, leaves 0 and ends the run there, not at the start itself.
        m_remaining = std::max<qint64>(m_remaining - 1, 0);
        publish(t);
        if (m_remaining == 0) {
            m_running = false;
            m_ended = true;
            m_events << QStringLiteral("%1 end").arg(t);
        }
    }
    void publish(qint64 t) {
        // Whole division drops the fraction: 6000 shows 6, 5999 already 5, and 0 shows for the
        // last 999 ms before the end.
        if (int(m_remaining / 1000) == m_seconds)
            return;
        m_seconds = int(m_remaining / 1000);
        m_events << QStringLiteral("%1 s%2").arg(t).arg(m_seconds);
    }
    void apply(Op op, qint64 t) {
        switch (op) {
        case Op::start:
            // A start while running keeps the run going unchanged, and after the end a start does
            // nothing until a reset clears m_ended.
            if (!m_running && !m_ended) {
                m_running = true;
                m_startedAt = t;
            }
            break;
        case Op::stop:
            m_running = false;
            break;
        case Op::reset:
            m_running = false;
            m_ended = false;
            m_remaining = m_preset;
            // A reset reports the full time only if the shown second differs: a preset of 6000
            // reset after 2500 ms goes from 3 back to 6, while one of 999 stays at 0 and gives no
            // event.
            publish(t);
            break;
        }
    }

    qint64 m_preset;
    qint64 m_remaining;
    int m_seconds;
    qint64 m_startedAt = 0;
    bool m_running = false;
    bool m_ended = false;
    QStringList m_events;
};

} // namespace

// Lets the test data table store step lists and QFETCH read them back. The macro specializes a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TestCountdownTimer : public QObject {
    Q_OBJECT

private slots:
    void publishesWhatATickWould_data() {
        QTest::addColumn<qint64>("preset");
        QTest::addColumn<QList<Step>>("steps");

        // With a preset of 6000, both stops of "stop on a change" fall on the very millisecond a
        // second changes: s5 at 1, then s4 at 2001 after 1000 more ms of running. "many short
        // runs" checks that partial seconds add up: 10 + 979 + 500 ms have run by 3000, leaving
        // 4511.
        const QList<std::pair<const char*, QList<Step>>> scenarios{
            {"run through", {{0, Op::start}}},
            {"late start", {{250, Op::start}}},
            {"start twice", {{0, Op::start}, {400, Op::start}}},
            {"stop and go on", {{0, Op::start}, {500, Op::stop}, {1700, Op::start}}},
            {"stop on a change",
             {{0, Op::start},
              {1, Op::stop},
              {1001, Op::start},
              {2001, Op::stop},
              {2001, Op::start}}},
            {"stop and start in one ms", {{0, Op::start}, {300, Op::stop}, {300, Op::start}}},
            {"many short runs",
             {{0, Op::start},
              {10, Op::stop},
              {20, Op::start},
              {999, Op::stop},
              {1000, Op::start},
              {1500, Op::stop},
              {3000, Op::start}}},
            {"reset while running", {{0, Op::start}, {2500, Op::reset}, {2600, Op::start}}},
            {"reset while stopped", {{0, Op::start}, {700, Op::stop}, {800, Op::reset}}},
            {"reset after the end and again",
             {{0, Op::start}, {70000, Op::start}, {70001, Op::reset}, {70002, Op::start}}},
            {"stop before any start", {{5, Op::stop}, {6, Op::start}}},
        };
        // Presets below 1000 show 0 from the start, so they publish only their end; 1000 and above
        // also publish changes.
        for (const qint64 preset : {0, 1, 999, 1000, 6000, 61000})
            for (const auto& [name, steps] : scenarios)
                QTest::addRow("%lld ms, %s", preset, name) << preset << steps;
    }

    void publishesWhatATickWould() {
        QFETCH(qint64, preset);
        QFETCH(QList<Step>, steps);
        // Long enough for the latest end in the table: 61000 ms started again at 70002 ends at
        // 131002.
        const qint64 until = 150000;
        const QStringList expected = TickReference(preset).run(steps, until);

        auto clock = std::make_shared<VirtualClock>();
        CountdownTimer timer(clock, preset);
        QCOMPARE(timer.remainingSeconds(), int(preset / 1000)); // the first value
        QStringList events;
        // Connected after construction, so the starting value gives no event, just as in the
        // reference. The time is read at delivery, so a signal that comes early or late fails the
        // comparison.
        connect(&timer, &CountdownTimer::remainingSecondsChanged, this,
                [&](int s) { events << QStringLiteral("%1 s%2").arg(clock->now()).arg(s); });
        connect(&timer, &CountdownTimer::finished, this,
                [&] { events << QStringLiteral("%1 end").arg(clock->now()); });
        for (const Step& step : steps) {
            // The clock moves first, so that a change due at the step's own time is recorded
            // before the operation, in the reference's order.
            clock->advance(step.at - clock->now());
            switch (step.op) {
            case Op::start:
                timer.start();
                break;
            case Op::stop:
                timer.stop();
                break;
            case Op::reset:
                timer.reset();
                break;
            }
        }
        clock->advance(until - clock->now());

        QCOMPARE(events, expected);
        // One wake-up per published change or end, and nothing armed once it rests.
        const qsizetype published = events.size();
        // Running 6000 ms through publishes six changes and one end, so at most 8 wake-ups are
        // allowed where ticking would take 6000.
        QVERIFY2(timer.wakeUps() <= published + 1, qPrintable(QString::number(timer.wakeUps())));
        QCOMPARE(clock->pendingCount(), 0);
    }

    // The reference itself, spelled out: a second shows as soon as a millisecond of it is gone.
    void referenceOfSixSeconds() {
        QCOMPARE(TickReference(6000).run({{0, Op::start}}, 8000),
                 (QStringList{"1 s5", "1001 s4", "2001 s3", "3001 s2", "4001 s1", "5001 s0",
                              "6000 end"}));
        QCOMPARE(TickReference(0).run({{0, Op::start}}, 10), QStringList{"1 end"});
    }

    void remainingTimeFollowsTheClock() {
        auto clock = std::make_shared<VirtualClock>();
        CountdownTimer timer(clock, 6000);
        QSignalSpy running(&timer, &CountdownTimer::runningChanged);
        timer.start();
        clock->advance(1234);
        // 1234 lies between the changes at 1001 and 2001, so the remaining time must include what
        // has passed since the last published second.
        QCOMPARE(timer.remainingMs(), 4766);
        QCOMPARE(timer.remainingSeconds(), 4);
        timer.stop();
        // Longer than the 4766 ms left, so a count-down that ran on while stopped would have ended
        // here.
        clock->advance(5000);
        QCOMPARE(timer.remainingMs(), 4766);
        QVERIFY(!timer.isRunning());
        QCOMPARE(running.size(), 2);
        timer.start();
        clock->advance(4766);
        QVERIFY(timer.hasEnded());
        QCOMPARE(timer.remainingMs(), 0);
        QCOMPARE(running.size(), 4); // it stopped itself at the end
    }

    // A listener that stops the count-down on a change gets no further value.
    void aListenerMayStopIt() {
        auto clock = std::make_shared<VirtualClock>();
        CountdownTimer timer(clock, 5000);
        QList<int> seen;
        connect(&timer, &CountdownTimer::remainingSecondsChanged, this, [&](int s) {
            seen << s;
            if (s == 3)
                timer.stop();
        });
        timer.start();
        clock->advance(10000);
        QCOMPARE(seen, (QList<int>{4, 3}));
        // The stop comes from inside the signal at 1001 ms, and 5000 - 1001 is left.
        QCOMPARE(timer.remainingMs(), 3999);
    }

    // A restart from the end action arms one timer, not two.
    void restartFromTheEndAction() {
        auto clock = std::make_shared<VirtualClock>();
        CountdownTimer timer(clock, 1000);
        int ends = 0;
        connect(&timer, &CountdownTimer::finished, this, [&] {
            if (++ends < 3) {
                // The reset has to come first, as a start after the end is ignored. The third end
                // restarts nothing, so the clock must be left with no pending timer.
                timer.reset();
                timer.start();
            }
        });
        timer.start();
        clock->advance(10000);
        QCOMPARE(ends, 3);
        QCOMPARE(clock->pendingCount(), 0);
    }

    // Ten seconds on the real clock: every second shown, the end once, and few wake-ups.
    void realClockWakesAtMostTwicePerSecond() {
        auto clock = std::make_shared<RealClock>();
        CountdownTimer timer(clock, 10000);
        QList<int> seen;
        connect(&timer, &CountdownTimer::remainingSecondsChanged, this, [&](int s) { seen << s; });
        QSignalSpy finished(&timer, &CountdownTimer::finished);
        QElapsedTimer elapsed;
        // Started before the count-down, so the measured time covers all of it.
        elapsed.start();
        timer.start();
        QVERIFY(finished.wait(12000));
        QVERIFY2(elapsed.elapsed() >= 10000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(seen, (QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        // Two wake-ups for each of the ten seconds, and one more.
        QVERIFY2(timer.wakeUps() <= 21, qPrintable(QString::number(timer.wakeUps())));
        // Keeps the event loop running a little longer, so that a second end would be caught.
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCountdownTimer)
#include "tst_countdown_timer.moc"
