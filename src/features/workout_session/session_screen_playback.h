#pragma once

#include "media/audio_playlist_player.h"
#include "media/countdown_timer.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

namespace mh {

// What a phase, coming-up or completion screen plays while it is shown: a count-down that ends
// the screen, and a sound of its own once it opens. Made with the screen, gone with it.
class SessionScreenPlayback : public QObject {
    Q_OBJECT
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    struct Parts {
        std::shared_ptr<Clock> clock;
        std::optional<qint64> countdownMs;          // none: the screen waits for the user
        QUrl sound;                                 // empty: a silent screen
        std::unique_ptr<AudioPlaylistPlayer> audio; // needed with a sound
    };

    explicit SessionScreenPlayback(Parts parts, QObject* parent = nullptr);
    ~SessionScreenPlayback() override;

    // When the screen is first shown: the sound plays and the count-down starts.
    Q_INVOKABLE void start();
    // The app went to the background: the sound stops, the count-down goes on.
    Q_INVOKABLE void appPaused();

    int remainingSeconds() const { return m_timer ? m_timer->remainingSeconds() : 0; }
    bool isRunning() const { return m_timer && m_timer->isRunning(); }
    const CountdownTimer* timer() const { return m_timer.get(); }

signals:
    void remainingSecondsChanged();
    void runningChanged();
    // The count-down reached 0: the screen moves on.
    void finished();

private:
    std::unique_ptr<CountdownTimer> m_timer;
    QUrl m_sound;
    std::unique_ptr<AudioPlaylistPlayer> m_audio;
};

} // namespace mh
