#pragma once

#include <QString>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace mh {

// Opens the module in a phone-sized desktop window of its own (ShellWindow.qml) and returns it,
// or null with the QML errors in errors. The module's root and its first page are built before
// the window, while GraphicsWarmUp loads the graphics driver.
std::unique_ptr<QQuickWindow> openShellWindow(QQmlEngine& engine, QString* errors = nullptr);

} // namespace mh
