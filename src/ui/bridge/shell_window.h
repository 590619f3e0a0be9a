#pragma once

#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace mh {

// Opens the module in a phone-sized desktop window of its own (ShellWindow.qml) and returns it,
// or null with the QML errors in errors. The module's root and its first page are built before
// the window, and beforeWindow runs between the two with the built root: making a window starts
// the graphics, and a shell that loads the graphics driver beside the page waits for it there.
std::unique_ptr<QQuickWindow>
openShellWindow(QQmlEngine& engine, const std::function<void(QQuickItem& root)>& beforeWindow = {},
                QString* errors = nullptr);

} // namespace mh
