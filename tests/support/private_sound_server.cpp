/*
 * Starts a PulseAudio process in a temporary directory, waits for its socket and then points
 * PULSE_SERVER at it. If the program is missing or the socket does not appear, the constructor
 * returns early with the reason in m_why, and PULSE_SERVER stays untouched.
 */
#include "private_sound_server.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace mh::test {

PrivateSoundServer::PrivateSoundServer() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        m_why = QStringLiteral("pulseaudio is not installed");
        return;
    }
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home, runtime and configuration paths all lead into the temporary directory, which keeps the
    // server apart from the user's own.
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // -n: none of the machine's configuration, only these modules.
    m_process.start(program,
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                     QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix socket=%1 "
                                    "auth-anonymous=1")
                         .arg(socket),
                     QStringLiteral("-L"), QStringLiteral("module-null-sink")});
    // Looks for the socket every 20 ms, for at most 10 seconds.
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() &&
           m_process.state() != QProcess::NotRunning)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket)) {
        m_why = QStringLiteral("pulseaudio did not start: ") +
                QString::fromLocal8Bit(m_process.readAll());
        return;
    }
    m_address = QStringLiteral("unix:") + socket;
    // Set only once the socket exists, so clients are not sent to an address that nobody serves.
    qputenv("PULSE_SERVER", m_address.toLocal8Bit());
    m_started = true;
}

PrivateSoundServer::~PrivateSoundServer() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills after 3 seconds. The last wait lets the process end before the
    // members, with the temporary directory, are destroyed.
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

} // namespace mh::test
