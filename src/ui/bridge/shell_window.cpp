/*
 * Builds the app's root item and then a window that receives it as its "app" property, with the
 * caller's hook run in between. A null return means one of these steps failed, and a root already
 * built is then destroyed.
 */
#include "ui/bridge/shell_window.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace mh {

namespace {

bool failed(const QQmlComponent& component, QString* errors) {
    if (!component.isError())
        return false;
    if (errors)
        *errors = component.errorString();
    return true;
}

} // namespace

std::unique_ptr<QQuickWindow>
openShellWindow(QQmlEngine& engine, const std::function<void(QQuickItem& root)>& beforeWindow,
                QString* errors) {
    QQmlComponent app(&engine, QUrl(QStringLiteral("qrc:/MovementHealth/qml/app/MyApp.qml")));
    QQmlComponent window(&engine,
                         QUrl(QStringLiteral("qrc:/MovementHealth/qml/app/ShellWindow.qml")));
    // Both components are checked before anything is created, so an error in the window's QML
    // shows before the root exists.
    if (failed(app, errors) || failed(window, errors))
        return nullptr;
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(app.create()));
    if (failed(app, errors) || !root)
        return nullptr;
    if (beforeWindow)
        beforeWindow(*root);
    std::unique_ptr<QQuickWindow> shown(
        qobject_cast<QQuickWindow*>(window.createWithInitialProperties(
            {{QStringLiteral("app"), QVariant::fromValue(root.get())}})));
    if (failed(window, errors) || !shown)
        return nullptr;
    // Ownership moves from the unique_ptr to the window as QObject parent, so the root is deleted
    // with the window.
    root.release()->setParent(shown.get());
    return shown;
}

} // namespace mh
