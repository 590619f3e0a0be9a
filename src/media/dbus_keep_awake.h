#pragma once

#include "media/keep_awake.h"

#include <QDBusConnection>

#include <optional>

namespace mh {

// The Linux desktop's or phone shell's screen saver, asked over D-Bus: org.freedesktop.ScreenSaver
// where there is one, else the GNOME session manager's idle inhibition (the one phone shells
// built on GNOME offer). Calls are asynchronous, so a slow or missing service never holds up the
// screen; without either service it does nothing.
class DBusKeepAwake final : public KeepAwake {
    Q_OBJECT
public:
    explicit DBusKeepAwake(QDBusConnection bus = QDBusConnection::sessionBus(),
                           QObject* parent = nullptr);
    ~DBusKeepAwake() override;

    // The cookie of the service that inhibits the screen saver, while it does.
    std::optional<uint> cookie() const { return m_cookie; }

signals:
    // The service answered a call, or failed to: for tests and logs.
    void settled();

protected:
    void inhibit() override;
    void uninhibit() override;

private:
    void ask(int service);
    void sendUninhibit(int service, uint cookie);

    QDBusConnection m_bus;
    std::optional<uint> m_cookie;
    int m_service = 0;     // which one gave the cookie
    bool m_asking = false; // an Inhibit call is on its way
};

} // namespace mh
