#pragma once

#include "media/keep_awake.h"

#include <QDBusConnection>

#include <optional>

namespace mh {

// The Linux desktop's screen saver, asked over D-Bus (org.freedesktop.ScreenSaver). Calls are
// asynchronous, so a slow or missing service never holds up the screen; without the service it
// does nothing.
class DBusKeepAwake final : public KeepAwake {
    Q_OBJECT
public:
    explicit DBusKeepAwake(QDBusConnection bus = QDBusConnection::sessionBus(),
                           QObject* parent = nullptr);
    ~DBusKeepAwake() override;

    // The screen saver's cookie while it is inhibited.
    std::optional<uint> cookie() const { return m_cookie; }

signals:
    // The service answered a call, or failed to: for tests and logs.
    void settled();

protected:
    void inhibit() override;
    void uninhibit() override;

private:
    void sendUninhibit(uint cookie);

    QDBusConnection m_bus;
    std::optional<uint> m_cookie;
    bool m_asking = false; // an Inhibit call is on its way
};

} // namespace mh
