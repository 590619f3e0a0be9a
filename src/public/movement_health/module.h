#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QQuickItem;

#if defined(MOVEMENT_HEALTH_BUILDING)
#define MOVEMENT_HEALTH_EXPORT Q_DECL_EXPORT
#else
#define MOVEMENT_HEALTH_EXPORT Q_DECL_IMPORT
#endif

namespace mh {

// The movement health module, opened by a host app over its own Qt Quick scene.
//
// The module fills the item it is given and runs on a QML engine of its own, so that several
// modules in one process share nothing and destroying one releases all it holds. Create it on
// the GUI thread after the QGuiApplication. The host talks to it as over the platform's method
// channel: it sends its settings with getResult(), is told the usage counters with
// receiveResult() when the user leaves, and removes the module (destroys it, or hides it) on
// popRequested().
class MOVEMENT_HEALTH_EXPORT Module : public QObject {
    Q_OBJECT
public:
    // Shows the module's starting page (the default settings' until getResult()) over parent,
    // following its size. parent must outlive the module.
    explicit Module(QQuickItem* parent, QObject* owner = nullptr);
    ~Module() override;

    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // The host's settings, a JSON object text ("apiKey", "userId", "apiBaseUrl", "startingPage"
    // and the look). Resets the usage counters. Returns an empty text when the settings were
    // taken, otherwise why they were refused; refused settings change nothing else.
    QString getResult(const QString& settingsJson);

    // The platform's back button: closes the topmost sheet or dialog, or goes back one page, or
    // on the only page leaves the module (receiveResult, then popRequested).
    void back();

    // The module's root item, a child of the parent given at construction.
    QQuickItem* item() const;

signals:
    // Both arrive from the event loop, never from inside a call of the host, so that a slot may
    // destroy the module.
    // The usage counters as a compact JSON object text, sent when the user leaves the module.
    void receiveResult(const QString& usageJson);
    // The module asks to be taken off the screen; follows receiveResult().
    void popRequested();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace mh
