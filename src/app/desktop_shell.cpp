/*
 * Runs the module without a real host. Input lines from standard input and settings passed in by
 * code both enter through the same channel feed, so the module handles them alike, while the
 * channel writes to standard output. A window is opened either as the module's own or from a given
 * QML file, and both ways wait for the graphics warm-up first. A picture is taken only after some
 * frames have been rendered and a settling time has passed.
 */
#include "app/desktop_shell.h"

#include "host/method_channel_service.h"
#include "ui/bridge/shell_window.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace mh {

DesktopShell::DesktopShell() {
    m_output.open(stdout, QIODevice::WriteOnly);
    m_channel.onPop = [] { QCoreApplication::exit(0); };
    // The channel is provided before the next provider is read, so that the read can already find
    // it.
    m_container.provide(resultChannelProvider, &m_channel);
    m_container.read(invokeMethodChannelProvider);
    m_runtime.install(m_engine);
    connect(&m_input, &QSocketNotifier::activated, this, &DesktopShell::readInput);
}

void DesktopShell::readInput() {
    char buffer[4096];
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n <= 0) {
        // A descriptor at its end stays readable, so an enabled notifier would fire again and
        // again. A read error ends input the same way.
        m_input.setEnabled(false); // the host closed its end
        return;
    }
    m_channel.feed(QByteArray(buffer, n));
}

void DesktopShell::sendSettings(const QString& settings) {
    const Json call{{"method", "getResult"}, {"argument", settings.toStdString()}};
    // The newline ends the message, as JSON Lines needs.
    m_channel.feed(QByteArray::fromStdString(call.dump()) + '\n');
}

bool DesktopShell::sendSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    sendSettings(QString::fromUtf8(file.readAll()));
    return true;
}

bool DesktopShell::show() {
    QString errors;
    m_window = openShellWindow(
        m_engine, [this](QQuickItem&) { m_graphics.wait(); }, &errors);
    if (!m_window)
        std::fprintf(stderr, "%s\n", qPrintable(errors));
    return m_window != nullptr;
}

bool DesktopShell::show(const QUrl& window, const QVariantMap& initialProperties) {
    m_graphics.wait();
    m_engine.setInitialProperties(initialProperties);
    m_engine.load(window);
    return !m_engine.rootObjects().isEmpty();
}

QQuickWindow* DesktopShell::window() const {
    // The module's own window comes first; otherwise it is the engine's first root, which gives
    // null when that is no QQuickWindow.
    if (m_window)
        return m_window.get();
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
}

void DesktopShell::screenshotAndQuit(const QString& file) {
    grabWhenShown(window(), [file](const QImage& picture) {
        QCoreApplication::exit(picture.save(file) ? 0 : 1);
    });
}

void grabWhenShown(QQuickWindow* window, std::function<void(const QImage&)> grabbed) {
    constexpr int kFrames = 3;
    constexpr int kSettleMs = 400; // pictures load off the UI thread
    auto frames = std::make_shared<int>(0);
    // Shared, because the handler needs the connection to disconnect itself, and the connection
    // exists only after connect returns.
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Frames as rendered, not as swapped: the software renderer swaps none for a frame that
    // changed nothing. A page that has settled draws no more frames of its own, so each asks
    // for the next.
    *connection = QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [window, grabbed, frames, connection] {
            // Calls one and two ask for another frame; the third disconnects and starts the 400 ms
            // wait.
            if (++*frames != kFrames) {
                window->requestUpdate();
                return;
            }
            QObject::disconnect(*connection);
            // Leave the frame callback first: grabbing renders again.
            QTimer::singleShot(kSettleMs, window,
                               [window, grabbed] { grabbed(window->grabWindow()); });
        },
        Qt::QueuedConnection);
    window->requestUpdate();
}

} // namespace mh
