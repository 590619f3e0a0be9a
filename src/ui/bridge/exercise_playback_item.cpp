/*
 * Builds a player and a playback from the exercise, URL and cached file, and tears both down
 * before building again. A changed source goes through scheduleRebuild(), while completion
 * rebuilds directly. The video sink is kept apart from the source, so a new one moves to the
 * existing player without a restart. The playback's signals are passed on as the item's own.
 */
#include "ui/bridge/exercise_playback_item.h"

#include "foundation/string_extensions.h"
#include "media/video_player_providers.h"
#include "ui/bridge/feature_registry.h"
#include "ui/bridge/module_runtime.h"

#include <QGuiApplication>
#include <QQmlInfo>

namespace mh {

ExercisePlaybackItem::ExercisePlaybackItem(QObject* parent)
    : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &ExercisePlaybackItem::applicationStateChanged);
}

ExercisePlaybackItem::~ExercisePlaybackItem() {
    // Destroying the members alone would skip detaching the sink from the player.
    release();
}

void ExercisePlaybackItem::setExercise(const QVariant& exercise) {
    if (exercise == m_exercise)
        return;
    m_exercise = exercise;
    emit sourceChanged();
    scheduleRebuild();
}

void ExercisePlaybackItem::setUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit sourceChanged();
    scheduleRebuild();
}

void ExercisePlaybackItem::setCachedFile(const QString& file) {
    if (file == m_cachedFile)
        return;
    m_cachedFile = file;
    emit sourceChanged();
    scheduleRebuild();
}

void ExercisePlaybackItem::setVideoSink(QObject* object) {
    // An object that is not a QVideoSink becomes null here, which takes the current sink away.
    auto* sink = qobject_cast<QVideoSink*>(object);
    if (sink == m_sink)
        return;
    moveVideoSink(m_player.get(), m_sink, sink);
    m_sink = sink;
    emit videoSinkChanged();
}

QString ExercisePlaybackItem::remainingText() const {
    return toMinutesFormat(remainingSeconds());
}

void ExercisePlaybackItem::componentComplete() {
    m_complete = true;
    rebuild();
}

void ExercisePlaybackItem::scheduleRebuild() {
    // Properties set while the element is being created only store their values;
    // componentComplete() then builds once from all of them.
    if (m_complete)
        m_rebuildCall.schedule();
}

void ExercisePlaybackItem::release() {
    // The playback lets go of the screen and the playlist before its player goes.
    m_playback.reset();
    // m_sink turns null by itself when the output is destroyed first, and there is then nothing to
    // detach.
    if (m_player && m_sink)
        m_player->detachVideoSink(m_sink);
    m_player.reset();
}

void ExercisePlaybackItem::rebuild() {
    release();
    // With neither a URL nor a cached file the item stays without playback and gives no warning.
    if (!m_url.isEmpty() || !m_cachedFile.isEmpty()) {
        try {
            Container& container = ModuleRuntime::of(this).container();
            const QUrl source =
                m_cachedFile.isEmpty() ? QUrl(m_url) : QUrl::fromLocalFile(m_cachedFile);
            m_player = container.read(videoPlayerFactoryProvider)(source);
            if (m_sink)
                m_player->attachVideoSink(m_sink);
            m_playback = FeatureRegistry::instance().playback(container, m_exercise, m_player);
            if (!m_playback)
                qmlWarning(this) << "no playback for an exercise of type "
                                 << m_exercise.metaType().name();
        } catch (const std::exception& error) {
            qmlWarning(this) << error.what();
            m_playback.reset();
        }
    }
    if (m_playback) {
        // Connected before start(), so that signals emitted while starting are heard.
        connect(m_playback.get(), &ExercisePlayback::changed, this, &ExercisePlaybackItem::changed);
        connect(m_playback.get(), &ExercisePlayback::finished, this,
                &ExercisePlaybackItem::finished);
        m_playback->start();
    } else {
        // The player may already exist when no playback was made or an error was thrown; it goes
        // too, and the sink is detached from it.
        release();
    }
    emit playbackChanged();
    emit changed();
}

void ExercisePlaybackItem::applicationStateChanged(Qt::ApplicationState state) {
    // Merely losing focus (Qt::ApplicationInactive) does not pause.
    if (m_playback && (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden))
        m_playback->appPaused();
}

} // namespace mh
