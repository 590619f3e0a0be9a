#include "app/desktop_shell.h"

#include "host/method_channel_service.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

#include <unistd.h>

namespace mh {

DesktopShell::DesktopShell() {
    m_output.open(stdout, QIODevice::WriteOnly);
    m_channel.onPop = [] { QCoreApplication::exit(0); };
    m_container.provide(resultChannelProvider, &m_channel);
    m_container.read(invokeMethodChannelProvider);
    m_runtime.install(m_engine);
    connect(&m_input, &QSocketNotifier::activated, this, &DesktopShell::readInput);
}

void DesktopShell::readInput() {
    char buffer[4096];
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n <= 0) {
        m_input.setEnabled(false); // the host closed its end
        return;
    }
    m_channel.feed(QByteArray(buffer, n));
}

void DesktopShell::sendSettings(const QString& settings) {
    const Json call{{"method", "getResult"}, {"argument", settings.toStdString()}};
    m_channel.feed(QByteArray::fromStdString(call.dump()) + '\n');
}

bool DesktopShell::show() {
    m_engine.load(QUrl(QStringLiteral("qrc:/MovementHealth/qml/app/ShellWindow.qml")));
    return !m_engine.rootObjects().isEmpty();
}

void DesktopShell::screenshotAndQuit(const QString& file) {
    auto* window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    auto frames = std::make_shared<int>(0);
    connect(window, &QQuickWindow::frameSwapped, this, [window, file, frames] {
        if (++*frames != 3)
            return;
        // Leave the frame callback first: grabbing renders again.
        QTimer::singleShot(0, window, [window, file] {
            const bool saved = window->grabWindow().save(file);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
    window->requestUpdate();
}

} // namespace mh
