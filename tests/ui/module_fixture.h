#pragma once

#include "host/callback_result_channel.h"
#include "pointer_taps.h"
#include "state/state.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The module as a host app would open it, in a real window, with the host's side of the channel
// recorded: the calls the module made and its pop requests.
class ModuleFixture {
public:
    ModuleFixture();
    ~ModuleFixture();

    mh::Container container;
    mh::CallbackResultChannel channel;
    QStringList sent; // "method argument" of each call the module made
    int pops = 0;

    // Sends the host's settings; returns the error text the host gets (empty on success).
    QString getResult(const QString& settings);

    // Opens the module's root in a phone-sized window and waits for it to be shown.
    QQuickWindow* openApp();
    // Shows a component written in QML (it may use every type of the module) in a window.
    QQuickItem* show(const QByteArray& qml);

    QQuickWindow* window() const { return m_window; }
    // The module's root opened by openApp(), and its page stack; null before.
    QObject* app() const;
    QObject* stack() const;
    // The visible item with that objectName, or null.
    QQuickItem* find(const QString& objectName) const;
    // The visible items with that objectName, in scene order.
    QList<QQuickItem*> findAll(const QString& objectName) const;
    // What tap() taps with.
    Pointer pointer = Pointer::Mouse;
    // Taps the centre of the item with that objectName; fails the test when it is not there.
    bool tap(const QString& objectName);
    void tap(QQuickItem* item);
    void doubleTap(QQuickItem* item);
    // The texts shown anywhere in the window.
    QStringList texts() const;
    bool showsText(const QString& text) const;

    mh::ModuleRuntime& runtime() { return m_runtime; }
    QQmlApplicationEngine& engine() { return m_engine; }

private:
    mh::ModuleRuntime m_runtime{container};
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    std::unique_ptr<QQuickItem> m_shown;
};
