#pragma once

#include "app/graphics_warm_up.h"
#include "host/json_lines_result_channel.h"
#include "state/state.h"
#include "ui/bridge/module_runtime.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace mh {

// A stand-in host app: the module in a phone-sized window, talking JSON Lines on standard
// input and output.
class DesktopShell : public QObject {
    Q_OBJECT
public:
    DesktopShell();

    // Sends the settings text as "getResult", as a host does once the module listens.
    void sendSettings(const QString& settings);
    // The same with the settings in a file; false, saying so on standard error, when it cannot
    // be read.
    bool sendSettingsFile(const QString& path);
    // Opens the module's own window; false when the QML failed to load.
    bool show();
    // Loads another window file that uses the module's types; false when it failed to load.
    bool show(const QUrl& window, const QVariantMap& initialProperties);
    QQuickWindow* window() const;
    // Writes a PNG of the window once the first frames are on screen, then quits.
    void screenshotAndQuit(const QString& file);
    QQmlApplicationEngine& engine() { return m_engine; }

private:
    void readInput();

    GraphicsWarmUp m_graphics; // first: the driver loads while the rest is made
    Container m_container;
    QFile m_output;
    JsonLinesResultChannel m_channel{&m_output};
    ModuleRuntime m_runtime{m_container};
    QQmlApplicationEngine m_engine;
    QSocketNotifier m_input{0, QSocketNotifier::Read};
    std::unique_ptr<QQuickWindow> m_window; // the module's own; goes before the engine
};

// Calls grabbed with the window's picture once its first frames are on screen and the
// pictures it loads in the background have had time to arrive.
void grabWhenShown(QQuickWindow* window, std::function<void(const QImage&)> grabbed);

} // namespace mh
