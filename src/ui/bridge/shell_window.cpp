#include "ui/bridge/shell_window.h"

#include "ui/bridge/graphics_warm_up.h"

#include <QImageReader>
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

std::unique_ptr<QQuickWindow> openShellWindow(QQmlEngine& engine, QString* errors) {
    // Everything that loads a library comes before the driver's load: the loader runs one load
    // at a time, and a page waiting for a plugin would wait for the whole driver.
    QQmlComponent app(&engine, QUrl(QStringLiteral("qrc:/MovementHealth/qml/app/MyApp.qml")));
    QQmlComponent window(&engine,
                         QUrl(QStringLiteral("qrc:/MovementHealth/qml/app/ShellWindow.qml")));
    if (failed(app, errors) || failed(window, errors))
        return nullptr;
    QImageReader::supportedImageFormats(); // the first picture loads every image plugin
    GraphicsWarmUp graphics;
    std::unique_ptr<QObject> root(app.create());
    if (failed(app, errors) || !root)
        return nullptr;
    graphics.wait();
    std::unique_ptr<QQuickWindow> shown(
        qobject_cast<QQuickWindow*>(window.createWithInitialProperties(
            {{QStringLiteral("app"), QVariant::fromValue(root.get())}})));
    if (failed(window, errors) || !shown)
        return nullptr;
    root.release()->setParent(shown.get());
    return shown;
}

} // namespace mh
