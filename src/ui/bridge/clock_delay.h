#pragma once

#include "foundation/clock.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace mh {

// A one-shot delay on the module's clock, so that tests move its time themselves:
//   ClockDelay { id: delay; interval: 700; onTriggered: ... }
// start() counts from now; startAfterFrame(window) counts from the end of the next frame that
// window puts on screen. Nothing fires once the element is gone.
class ClockDelay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit ClockDelay(QObject* parent = nullptr);
    ~ClockDelay() override;

    int interval() const { return m_interval; }
    void setInterval(int interval);
    // Waiting for the frame or for the time to pass.
    bool running() const { return m_waitingForFrame || m_timer.isActive(); }

    // Restarts the delay.
    Q_INVOKABLE void start();
    Q_INVOKABLE void startAfterFrame(QQuickWindow* window);
    Q_INVOKABLE void stop();

signals:
    void intervalChanged();
    void runningChanged();
    void triggered();

private:
    void setWaitingForFrame(bool waiting);

    int m_interval = 0;
    ClockTimer m_timer;
    bool m_waitingForFrame = false;
    QMetaObject::Connection m_frame;
};

} // namespace mh
