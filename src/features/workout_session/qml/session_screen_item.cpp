/*
 * Connects a QML session screen to the playback behind it. The setters only store values; once QML
 * has completed the element, the playback is made from them, its signals are forwarded and it is
 * started. Until then, or if making it fails, the getters answer from the stored values.
 */
#include "features/workout_session/qml/session_screen_item.h"

#include "features/workout_session/workout_session_playback.h"
#include "foundation/string_extensions.h"
#include "ui/bridge/module_runtime.h"

#include <QGuiApplication>
#include <QQmlInfo>

namespace mh {

SessionScreenItem::SessionScreenItem(QObject* parent)
    : QObject(parent) {
    // Passing this as the receiver ends the connection when the element is destroyed.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &SessionScreenItem::applicationStateChanged);
}

SessionScreenItem::~SessionScreenItem() = default;

// The three setters share one change signal. A value set after completion is stored and announced
// but does not reach a playback already made.
void SessionScreenItem::setKind(Kind kind) {
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

void SessionScreenItem::setSeconds(int seconds) {
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    emit kindChanged();
}

void SessionScreenItem::setExercise(const QVariant& exercise) {
    if (exercise == m_exercise)
        return;
    m_exercise = exercise;
    emit kindChanged();
}

// Without a playback, a completion screen reads 0 and the other kinds read their preset, cut down
// to whole seconds by the integer division.
int SessionScreenItem::remainingSeconds() const {
    // Before the first tick, the count-down shows its preset's whole seconds.
    if (!m_playback)
        return m_kind == Kind::Complete ? 0 : int(sessionCountdownMs(m_seconds) / 1000);
    return m_playback->remainingSeconds();
}

QString SessionScreenItem::remainingText() const {
    return toMinutesFormat(remainingSeconds());
}

// Waits for completion because QML may assign kind, seconds and exercise in any order, and make
// needs all of them.
void SessionScreenItem::componentComplete() {
    try {
        m_playback = make();
    } catch (const std::exception& error) {
        // An exception must not escape into the QML engine, so it becomes a warning. The element
        // then stays without a playback: running is false and finished is not emitted.
        qmlWarning(this) << error.what();
        return;
    }
    connect(m_playback.get(), &SessionScreenPlayback::remainingSecondsChanged, this,
            &SessionScreenItem::changed);
    connect(m_playback.get(), &SessionScreenPlayback::runningChanged, this,
            &SessionScreenItem::changed);
    connect(m_playback.get(), &SessionScreenPlayback::finished, this, &SessionScreenItem::finished);
    // Started only after the connections are in place, so that signals sent during the start are
    // not missed.
    m_playback->start();
    // The getters now read from the playback instead of the preset, so bindings have to be
    // evaluated again.
    emit changed();
}

std::unique_ptr<SessionScreenPlayback> SessionScreenItem::make() {
    Container& container = ModuleRuntime::of(this).container();
    switch (m_kind) {
    case Kind::Phase:
        return makePhasePlayback(container, m_seconds);
    case Kind::ComingUp:
        // A variant that holds no WorkoutExercise and cannot be converted to one yields a
        // default-constructed exercise here.
        return makeComingUpPlayback(container, m_seconds, m_exercise.value<WorkoutExercise>());
    case Kind::Complete:
        return makeCompletePlayback(container);
    }
    return nullptr;
}

// Inactive is left out on purpose of the check: only a suspended or hidden app pauses the
// playback, and before completion there is none to pause.
void SessionScreenItem::applicationStateChanged(Qt::ApplicationState state) {
    if (m_playback && (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden))
        m_playback->appPaused();
}

} // namespace mh
