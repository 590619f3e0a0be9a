// Keeping the screen awake over D-Bus, against a private session bus with a screen saver and a
// GNOME session manager of the test's own.

#include "media/dbus_keep_awake.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace mh;

namespace {

// The screen saver's side: it hands out cookies and records the calls.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;

public slots:
    // The count goes up before it is returned, so the first cookie is 41 and the next 42, the
    // numbers the tests expect.
    uint Inhibit(const QString& application, const QString& reason) {
        calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
        return ++m_cookie;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }

private:
    uint m_cookie = 40;
};

// What phone shells built on GNOME offer in its place.
class FakeSessionManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")
public:
    QStringList calls;

public slots:
    uint Inhibit(const QString& application, uint window, const QString& reason, uint flags) {
        calls << QStringLiteral("Inhibit %1 %2 %3: %4")
                     .arg(application)
                     .arg(window)
                     .arg(flags)
                     .arg(reason);
        return ++m_cookie;
    }
    void Uninhibit(uint cookie) { calls << QStringLiteral("Uninhibit %1").arg(cookie); }

private:
    uint m_cookie = 70;
};

} // namespace

class TestKeepAwake : public QObject {
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<FakeScreenSaver> m_saver;
    std::unique_ptr<FakeSessionManager> m_sessionManager;
    int m_connections = 0;
    QStringList m_serviceConnections;

    QDBusConnection connect(const QString& name) {
        return QDBusConnection::connectToBus(m_address, name + QString::number(++m_connections));
    }

    // Keeps the object on the bus as that service; without it, the bus has no such service.
    void offer(const QString& service, QObject* object) {
        QDBusConnection connection = connect("service");
        m_serviceConnections << connection.name();
        QVERIFY(connection.registerObject("/" + QString(service).replace('.', '/'), object,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(connection.registerService(service));
    }
    void offerScreenSaver() { offer("org.freedesktop.ScreenSaver", m_saver.get()); }
    void offerSessionManager() { offer("org.gnome.SessionManager", m_sessionManager.get()); }

    // Waits until the keep-awake heard back from count more calls.
    static bool settle(QSignalSpy& spy, int count) {
        // The size counts every signal since the spy was made, so within one test the counts add
        // up: 1, then 2, then 3.
        return QTest::qWaitFor([&] { return spy.size() >= count; }, 5000);
    }

private slots:
    void initTestCase() {
        const QString program = QStandardPaths::findExecutable("dbus-daemon");
        if (program.isEmpty())
            QSKIP("dbus-daemon is not installed");
        // Without forking the daemon stays the child that cleanupTestCase() can terminate. It
        // prints the address of its bus as the first line of output.
        m_daemon.start(program, {"--session", "--nofork", "--print-address"});
        QVERIFY(m_daemon.waitForReadyRead(5000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase() {
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }

    void init() {
        m_saver = std::make_unique<FakeScreenSaver>();
        m_sessionManager = std::make_unique<FakeSessionManager>();
    }

    void cleanup() {
        if (m_serviceConnections.isEmpty())
            return;
        for (const QString& name : std::exchange(m_serviceConnections, {}))
            QDBusConnection::disconnectFromBus(name);
        QDBusConnection probe = connect("probe");
        QTRY_VERIFY(!probe.interface()->isServiceRegistered("org.freedesktop.ScreenSaver"));
        QTRY_VERIFY(!probe.interface()->isServiceRegistered("org.gnome.SessionManager"));
    }

    void holdersShareOneInhibition() {
        offerScreenSaver();
        DBusKeepAwake keepAwake(connect("client"));
        QSignalSpy settled(&keepAwake, &DBusKeepAwake::settled);
        keepAwake.acquire();
        keepAwake.acquire();
        QVERIFY(settle(settled, 1));
        QCOMPARE(keepAwake.cookie(), 41u);
        QCOMPARE(m_saver->calls.size(), 1);
        QVERIFY(m_saver->calls[0].startsWith("Inhibit "));
        QVERIFY(m_saver->calls[0].endsWith(": An exercise is playing"));

        keepAwake.release();
        // That no call was made cannot be waited for, so the test gives a wrong one 100 ms to
        // arrive.
        QTest::qWait(100);
        QCOMPARE(m_saver->calls.size(), 1); // one holder is left
        keepAwake.release();
        QVERIFY(settle(settled, 2));
        QCOMPARE(m_saver->calls.constLast(), "UnInhibit 41");
        QCOMPARE(keepAwake.cookie(), std::nullopt);
        keepAwake.release(); // one too many changes nothing
        // Had the surplus release brought the count below zero, this holder would only even it out
        // and no new cookie would be requested.
        keepAwake.acquire();
        QVERIFY(settle(settled, 3));
        QCOMPARE(keepAwake.cookie(), 42u);
    }

    // Released before the screen saver answered: its cookie is handed back at once.
    void releasedWhileAsking() {
        offerScreenSaver();
        DBusKeepAwake keepAwake(connect("client"));
        QSignalSpy settled(&keepAwake, &DBusKeepAwake::settled);
        keepAwake.acquire();
        keepAwake.release();
        // Two answers are due, one to Inhibit and one to the UnInhibit that follows it.
        QVERIFY(settle(settled, 2));
        QCOMPARE(m_saver->calls.size(), 2);
        QCOMPARE(m_saver->calls[1], "UnInhibit 41");
        QCOMPARE(keepAwake.cookie(), std::nullopt);
    }

    void goingAwayLetsTheScreenSleep() {
        offerScreenSaver();
        {
            DBusKeepAwake keepAwake(connect("client"));
            QSignalSpy settled(&keepAwake, &DBusKeepAwake::settled);
            keepAwake.acquire();
            QVERIFY(settle(settled, 1));
        }
        // The spy went with the keep-awake, so the test polls the screen saver's own list.
        QTRY_COMPARE(m_saver->calls.size(), 2);
        QCOMPARE(m_saver->calls[1], "UnInhibit 41");
    }

    // A phone shell with the GNOME session manager and no screen saver service: the session is
    // kept from going idle, and let go with the session manager's cookie.
    void theSessionManagerWhereNoScreenSaverIs() {
        offerSessionManager();
        DBusKeepAwake keepAwake(connect("client"));
        QSignalSpy settled(&keepAwake, &DBusKeepAwake::settled);
        keepAwake.acquire();
        QVERIFY(settle(settled, 1));
        QCOMPARE(keepAwake.cookie(), 71u);
        QCOMPARE(m_sessionManager->calls.size(), 1);
        QVERIFY(m_sessionManager->calls[0].startsWith("Inhibit "));
        QVERIFY2(m_sessionManager->calls[0].endsWith(" 0 8: An exercise is playing"),
                 qPrintable(m_sessionManager->calls[0]));
        keepAwake.release();
        QVERIFY(settle(settled, 2));
        QCOMPARE(m_sessionManager->calls.constLast(), "Uninhibit 71");
        QCOMPARE(keepAwake.cookie(), std::nullopt);
    }

    // Both on the bus: the screen saver alone is asked, and so alone let go.
    void theScreenSaverBeforeTheSessionManager() {
        offerScreenSaver();
        offerSessionManager();
        {
            DBusKeepAwake keepAwake(connect("client"));
            QSignalSpy settled(&keepAwake, &DBusKeepAwake::settled);
            keepAwake.acquire();
            QVERIFY(settle(settled, 1));
            QCOMPARE(keepAwake.cookie(), 41u);
        }
        QTRY_COMPARE(m_saver->calls.size(), 2);
        QCOMPARE(m_saver->calls[1], "UnInhibit 41");
        QCOMPARE(m_sessionManager->calls, QStringList());
    }

    // Released while the screen saver's refusal was on its way: the session manager is not
    // asked at all.
    void releasedBeforeTheScreenSaverRefused() {
        offerSessionManager();
        DBusKeepAwake keepAwake(connect("client"));
        QSignalSpy settled(&keepAwake, &DBusKeepAwake::settled);
        keepAwake.acquire();
        keepAwake.release();
        QVERIFY(settle(settled, 1));
        QTest::qWait(100);
        QCOMPARE(m_sessionManager->calls, QStringList());
        QCOMPARE(keepAwake.cookie(), std::nullopt);
    }

    void withoutAScreenSaverNothingHappens() {
        DBusKeepAwake keepAwake(connect("client"));
        QSignalSpy settled(&keepAwake, &DBusKeepAwake::settled);
        keepAwake.acquire();
        // A call that fails settles too. The holder is still counted, but there is no cookie to
        // hand back later.
        QVERIFY(settle(settled, 1));
        QCOMPARE(keepAwake.cookie(), std::nullopt);
        QVERIFY(keepAwake.held());
        keepAwake.release();
        QVERIFY(!keepAwake.held());
    }

    void withoutABusNothingHappens() {
        // The connection cannot be made, so both calls work on a closed one and must leave no
        // cookie behind.
        DBusKeepAwake keepAwake(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere")));
        keepAwake.acquire();
        keepAwake.release();
        QCOMPARE(keepAwake.cookie(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestKeepAwake)
#include "tst_keep_awake.moc"
