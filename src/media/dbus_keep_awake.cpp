/*
 * Turns the base class's inhibit() and uninhibit() into asynchronous D-Bus calls to the desktop's
 * screen saver. The reply to Inhibit brings a cookie, which the matching UnInhibit must carry.
 * Between call and reply m_asking is set, and the reply handler looks at held() to decide whether
 * to store the cookie or give it back at once.
 */
#include "media/dbus_keep_awake.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace mh {

namespace {

Q_LOGGING_CATEGORY(keepAwakeLog, "mh.keepawake")

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(service, path, service, method);
}

} // namespace

DBusKeepAwake::DBusKeepAwake(QDBusConnection bus, QObject* parent)
    : KeepAwake(parent)
    , m_bus(std::move(bus)) {}

DBusKeepAwake::~DBusKeepAwake() {
    if (m_cookie)
        sendUninhibit(*m_cookie);
}

void DBusKeepAwake::inhibit() {
    // At most one Inhibit is open at a time. After acquire, release, acquire before the first
    // reply, the second request stops here, and that reply finds held() true and keeps its cookie.
    if (m_cookie || m_asking || !m_bus.isConnected())
        return;
    m_asking = true;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    const QString application = QCoreApplication::applicationName();
    call << (application.isEmpty() ? QStringLiteral("movement health") : application)
         << QStringLiteral("An exercise is playing");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        // Cleared on failure too, so the next first acquire() asks again.
        m_asking = false;
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            qCDebug(keepAwakeLog) << "no screen saver to keep awake:" << reply.error().name();
        } else if (held()) {
            m_cookie = reply.value();
        } else {
            sendUninhibit(reply.value()); // released while the call was on its way
        }
        emit settled();
    });
}

void DBusKeepAwake::uninhibit() {
    if (!m_cookie)
        return; // an Inhibit on its way is undone when it answers
    // The member is emptied before the call goes out, so neither a second uninhibit() nor the
    // destructor sends the same cookie twice.
    sendUninhibit(*std::exchange(m_cookie, std::nullopt));
}

void DBusKeepAwake::sendUninhibit(uint cookie) {
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        emit settled();
    });
}

} // namespace mh
