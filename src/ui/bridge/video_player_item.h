#pragma once

#include "media/video_player.h"
#include "state/state.h"
#include "ui/bridge/own_player_views.h"

#include "ui/bridge/next_turn_call.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

namespace mh {

// A view's handle on a video player, shown through a VideoOutput:
//   VideoPlayerItem { url: ...; videoSink: output.videoSink }
// FileRoad: waits for the cached file of the URL (through cachedFileProvider, which downloads a
// missing clip first, so that the clip is fetched once), then makes a player of the view's own on
// that file (on the URL itself only when the cache cannot fetch it): looping, initialising and
// playing at once (without autoPlay: paused, showing the frame at its position), at its own
// volume; released with the view. SharedNotifier: the ready, silent, looping player that every
// view of the URL shares through videoPlayerNotifierProvider; it pauses while a FileRoad view
// shows the same URL (OwnPlayerViews). Either way the holder lives while the item does.
class VideoPlayerItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY sourceChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY sourceChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY sourceChanged)
    // A VideoOutput's videoSink (typed QObject so that the module needs no QtMultimedia types).
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString cachedFile READ cachedFile NOTIFY changed)
    Q_PROPERTY(bool initialised READ initialised NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(qint64 duration READ duration NOTIFY changed)
    Q_PROPERTY(qint64 position READ position NOTIFY changed)
    Q_PROPERTY(QUrl source READ source NOTIFY changed)

public:
    enum class Mode { FileRoad, SharedNotifier };
    Q_ENUM(Mode)

    explicit VideoPlayerItem(QObject* parent = nullptr);
    ~VideoPlayerItem() override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QString url() const { return m_url; }
    void setUrl(const QString& url);
    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool autoPlay);
    QObject* videoSink() const { return m_sink; }
    void setVideoSink(QObject* sink);

    // The cached file, downloaded first when missing (FileRoad), or the shared player
    // (SharedNotifier) is on its way.
    bool loading() const { return m_loading; }
    // The lookup or the shared player failed. A clip that the view's own player cannot load
    // shows no error: it just never becomes initialised.
    bool hasError() const { return m_hasError; }
    // The local file the clip plays from; empty when the cache could not fetch it.
    QString cachedFile() const { return m_cachedFile; }
    bool initialised() const { return m_player && m_player->initialised(); }
    bool playing() const { return m_player && m_player->isPlaying(); }
    qint64 duration() const { return m_player ? m_player->duration() : 0; }
    qint64 position() const { return m_player ? m_player->position() : 0; }
    QUrl source() const { return m_player ? m_player->source() : QUrl(); }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void seek(qint64 ms);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sourceChanged();
    void videoSinkChanged();
    void changed();

private:
    // Property changes that come together make one new binding.
    void scheduleRebind();
    void rebind();
    void release();
    void makeOwnPlayer();
    void usePlayer(std::shared_ptr<VideoPlayer> player);
    // A shared player pauses while a view of its own shows the URL, and plays again after.
    void followOwnViews(const QString& url);

    Mode m_mode = Mode::FileRoad;
    QString m_url;
    bool m_autoPlay = true;
    QPointer<QVideoSink> m_sink;
    bool m_complete = false;
    NextTurnCall m_rebindCall{this, [this] { rebind(); }};
    Container* m_container = nullptr;
    SubscriptionHandle m_subscription;
    std::function<void()> m_onChange; // reads the watched holder
    std::shared_ptr<VideoPlayer> m_player;
    std::shared_ptr<OwnPlayerViews> m_ownViews;
    QString m_ownUrl; // the URL this FileRoad view counts in m_ownViews
    bool m_pausedForOwn = false;
    QString m_cachedFile;
    bool m_loading = false;
    bool m_hasError = false;
};

} // namespace mh
