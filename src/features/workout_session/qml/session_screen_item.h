#pragma once

#include "features/workout_session/session_screen_playback.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace mh {

// What a phase, coming-up or completion screen of a guided session plays, for that screen:
//   SessionScreenItem { kind: SessionScreenItem.Phase; seconds: 5; onFinished: ... }
// Made once the element is complete, from the values it has then (a screen is made afresh for
// every state): the screen's sound plays and its count-down starts. The app going to the
// background stops the sound; the count-down goes on. Gone with the element.
class SessionScreenItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY kindChanged)
    // The coming-up screen's exercise, whose clip is fetched meanwhile.
    Q_PROPERTY(QVariant exercise READ exercise WRITE setExercise NOTIFY kindChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)
    // The remaining time as "M:SS".
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)

public:
    enum class Kind { Phase, ComingUp, Complete };
    Q_ENUM(Kind)

    explicit SessionScreenItem(QObject* parent = nullptr);
    ~SessionScreenItem() override;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    int seconds() const { return m_seconds; }
    void setSeconds(int seconds);
    QVariant exercise() const { return m_exercise; }
    void setExercise(const QVariant& exercise);

    int remainingSeconds() const;
    QString remainingText() const;
    bool running() const { return m_playback && m_playback->isRunning(); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void kindChanged();
    void changed();
    // The count-down reached 0.
    void finished();

private:
    std::unique_ptr<SessionScreenPlayback> make();
    void applicationStateChanged(Qt::ApplicationState state);

    Kind m_kind = Kind::Phase;
    int m_seconds = 0;
    QVariant m_exercise;
    std::unique_ptr<SessionScreenPlayback> m_playback;
};

} // namespace mh
