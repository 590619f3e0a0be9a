#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace mh::test {

// A sound server of the test's own with one sink that plays into nothing, so that audio
// plays through to its end on a machine without sound hardware. It points this process's
// audio at itself (PULSE_SERVER), so it must start before anything asks for audio devices.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // False when the server program is missing or did not come up; why() tells.
    bool started() const { return m_started; }
    QString why() const { return m_why; }
    // Where clients reach it, as PULSE_SERVER names it.
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    bool m_started = false;
    QString m_why;
};

} // namespace mh::test
