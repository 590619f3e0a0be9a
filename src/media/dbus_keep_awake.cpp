/*
 * Trades an Inhibit call for a cookie over D-Bus and hands the cookie back to let the screen sleep
 * again. inhibit() starts ask() at the first table entry, and each error moves on to the next
 * entry while the screen is still held. The answer arrives later from the event loop, so held() is
 * read again then to decide whether the cookie is kept or returned at once.
 */
#include "media/dbus_keep_awake.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

#include <iterator>
#include <utility>

namespace mh {

namespace {

Q_LOGGING_CATEGORY(keepAwakeLog, "mh.keepawake")

struct Inhibitor {
    QString service;
    QString path;
    // Method names are case-sensitive on D-Bus, and the two services spell this one differently.
    QString uninhibit;
    bool gnome; // Inhibit takes a window and flags besides
};

// Asked in this order until one answers.
const Inhibitor inhibitors[] = {
    {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
     QStringLiteral("UnInhibit"), false},
    {QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
     QStringLiteral("Uninhibit"), true},
};
constexpr int inhibitorCount = int(std::size(inhibitors));

// GNOME's flag for "the session is not idle", which keeps the screen on.
constexpr uint inhibitIdle = 8;

QDBusMessage callOf(int service, const QString& method) {
    const Inhibitor& i = inhibitors[service];
    // The interface bears the service's own name, hence i.service twice.
    return QDBusMessage::createMethodCall(i.service, i.path, i.service, method);
}

} // namespace

DBusKeepAwake::DBusKeepAwake(QDBusConnection bus, QObject* parent)
    : KeepAwake(parent)
    , m_bus(std::move(bus)) {}

DBusKeepAwake::~DBusKeepAwake() {
    if (m_cookie)
        sendUninhibit(m_service, *m_cookie);
}

void DBusKeepAwake::inhibit() {
    // With a call on its way, a release and a new acquire need no second one: its answer finds
    // held() true and keeps the cookie.
    if (m_cookie || m_asking || !m_bus.isConnected())
        return;
    m_asking = true;
    ask(0);
}

void DBusKeepAwake::ask(int service) {
    QDBusMessage call = callOf(service, QStringLiteral("Inhibit"));
    const QString application = QCoreApplication::applicationName();
    const QString reason = QStringLiteral("An exercise is playing");
    call << (application.isEmpty() ? QStringLiteral("movement health") : application);
    if (inhibitors[service].gnome)
        call << 0u << reason << inhibitIdle; // no window of its own to name
    else
        call << reason;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, service](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                // m_asking stays true across the retry. With two entries, an error from 0 asks 1,
                // and an error from 1 ends the search.
                if (reply.isError() && held() && service + 1 < inhibitorCount) {
                    ask(service + 1);
                    return;
                }
                m_asking = false;
                if (reply.isError()) {
                    qCDebug(keepAwakeLog)
                        << "no screen saver to keep awake:" << reply.error().name();
                } else if (held()) {
                    m_cookie = reply.value();
                    m_service = service;
                } else {
                    sendUninhibit(service, reply.value()); // released while the call was on its way
                }
                emit settled();
            });
}

void DBusKeepAwake::uninhibit() {
    if (!m_cookie)
        return; // an Inhibit on its way is undone when it answers
    // Emptied before the call goes out, so a cookie is returned once and a later inhibit() can ask
    // anew.
    sendUninhibit(m_service, *std::exchange(m_cookie, std::nullopt));
}

void DBusKeepAwake::sendUninhibit(int service, uint cookie) {
    QDBusMessage call = callOf(service, inhibitors[service].uninhibit);
    call << cookie;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        emit settled();
    });
}

} // namespace mh
