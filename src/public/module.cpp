/*
 * Runs a QML interface inside a host's item, with its own state container and engine. The
 * constructor connects the channel to the signals and provides it to the container before it
 * creates the root item, so the QML finds both in place. Settings come in as direct calls; results
 * go out through the event loop.
 */
#include "movement_health/module.h"

#include "host/callback_result_channel.h"
#include "host/method_channel_service.h"
#include "state/state.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace mh {

// Declared in the order of their lifetimes: the root item goes first, the container last.
struct Module::Private {
    Container container;
    CallbackResultChannel channel;
    ModuleRuntime runtime{container};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
};

Module::Module(QQuickItem* parent, QObject* owner)
    : QObject(owner)
    , d(std::make_unique<Private>()) {
    // Queued: the module calls from inside a tap's handler, which a host slot destroying the
    // module must not return into.
    d->channel.onInvoke = [this](const QString& method, const QString& argument) {
        // The argument is copied, as the reference may be gone when the queued call runs. Being
        // posted to the same object, a result sent before a pop also arrives before it.
        if (method == QLatin1String("receiveResult"))
            QMetaObject::invokeMethod(
                this, [this, argument] { emit receiveResult(argument); }, Qt::QueuedConnection);
    };
    d->channel.onPop = [this] {
        QMetaObject::invokeMethod(this, &Module::popRequested, Qt::QueuedConnection);
    };
    d->container.provide(resultChannelProvider, &d->channel);
    d->container.read(invokeMethodChannelProvider);
    d->runtime.install(d->engine);

    QQmlComponent component(&d->engine,
                            QUrl(QStringLiteral("qrc:/MovementHealth/qml/app/MyApp.qml")));
    d->root.reset(qobject_cast<QQuickItem*>(component.create()));
    // Without a root the module stays alive but empty: item() returns null and back() does
    // nothing.
    if (!d->root) {
        qWarning().noquote() << "movement health: the module did not load:"
                             << component.errorString();
        return;
    }
    QQuickItem* root = d->root.get();
    // This sets the visual parent only; the unique_ptr still owns the item.
    root->setParentItem(parent);
    root->setSize(parent->size());
    // With root as the context, both size connections end when it is destroyed.
    connect(parent, &QQuickItem::widthChanged, root,
            [root, parent] { root->setWidth(parent->width()); });
    connect(parent, &QQuickItem::heightChanged, root,
            [root, parent] { root->setHeight(parent->height()); });
    root->setFocus(true);
}

// Defined here because the unique_ptr needs the complete Private to delete it.
Module::~Module() = default;

QString Module::getResult(const QString& settingsJson) {
    return d->channel.callFromHost(QStringLiteral("getResult"), settingsJson);
}

void Module::back() {
    if (d->root)
        QMetaObject::invokeMethod(d->root.get(), "back");
}

QQuickItem* Module::item() const {
    return d->root.get();
}

} // namespace mh
