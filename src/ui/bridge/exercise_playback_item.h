#pragma once

#include "media/exercise_playback.h"
#include "media/video_player.h"

#include "ui/bridge/next_turn_call.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace mh {

class Container;

// An exercise screen's handle on its playback, shown through a VideoOutput:
//   ExercisePlaybackItem { exercise: ...; url: ...; cachedFile: ...; videoSink: output.videoSink }
// Once complete it makes a player of its own on the cached file, or on the URL when there is
// none, and the playback of the exercise's kind over it, and starts it. The app going to the
// background pauses the audio. Playback and player go with the item.
class ExercisePlaybackItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The exercise record; its type chooses the playback.
    Q_PROPERTY(QVariant exercise READ exercise WRITE setExercise NOTIFY sourceChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY sourceChanged)
    Q_PROPERTY(QString cachedFile READ cachedFile WRITE setCachedFile NOTIFY sourceChanged)
    // A VideoOutput's videoSink (typed QObject so that the module needs no QtMultimedia types).
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(mh::ExercisePlayback* playback READ playback NOTIFY playbackChanged)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool videoInitialised READ videoInitialised NOTIFY changed)
    Q_PROPERTY(bool showInstructions READ showInstructions NOTIFY changed)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)
    // The remaining time as "M:SS".
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)

public:
    explicit ExercisePlaybackItem(QObject* parent = nullptr);
    ~ExercisePlaybackItem() override;

    QVariant exercise() const { return m_exercise; }
    void setExercise(const QVariant& exercise);
    QString url() const { return m_url; }
    void setUrl(const QString& url);
    QString cachedFile() const { return m_cachedFile; }
    void setCachedFile(const QString& file);
    QObject* videoSink() const { return m_sink; }
    void setVideoSink(QObject* sink);

    ExercisePlayback* playback() const { return m_playback.get(); }
    bool running() const { return m_playback && m_playback->isRunning(); }
    bool videoInitialised() const { return m_playback && m_playback->videoInitialised(); }
    bool showInstructions() const { return m_playback && m_playback->showInstructions(); }
    int remainingSeconds() const { return m_playback ? m_playback->remainingSeconds() : 0; }
    QString remainingText() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sourceChanged();
    void videoSinkChanged();
    void playbackChanged();
    void changed();
    // The exercise is over: its count-down ended or the user skipped ahead.
    void finished();

private:
    void scheduleRebuild();
    void rebuild();
    void release();
    void applicationStateChanged(Qt::ApplicationState state);

    QVariant m_exercise;
    QString m_url;
    QString m_cachedFile;
    QPointer<QVideoSink> m_sink;
    bool m_complete = false;
    NextTurnCall m_rebuildCall{this, [this] { rebuild(); }};
    std::shared_ptr<VideoPlayer> m_player;
    std::unique_ptr<ExercisePlayback> m_playback;
};

} // namespace mh
