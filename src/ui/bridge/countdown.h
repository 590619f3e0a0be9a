#pragma once

#include "media/countdown_timer.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace mh {

// A count-down of the module's shared timer on the module's clock, for screens that count down
// on their own (a preview before the next exercise):
//   Countdown { presetMs: 5000; onFinished: ... }
// start() runs it on; it is released with the element.
class Countdown : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int presetMs READ presetMs WRITE setPresetMs NOTIFY presetChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)
    // The remaining time as "M:SS".
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)

public:
    explicit Countdown(QObject* parent = nullptr);
    ~Countdown() override;

    int presetMs() const { return m_presetMs; }
    void setPresetMs(int presetMs);
    int remainingSeconds() const;
    QString remainingText() const;
    bool running() const { return m_timer && m_timer->isRunning(); }

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void presetChanged();
    void changed();
    void finished();

private:
    void rebuild();

    int m_presetMs = 0;
    bool m_complete = false;
    std::unique_ptr<CountdownTimer> m_timer;
};

} // namespace mh
