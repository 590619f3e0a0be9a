#pragma once

// A loaded workout and a session page watching its controller, on a loopback backend and a
// virtual clock, with fakes for the audio players and the screen's keep-awake.

#include "../workout/workout_fixture.h"
#include "fake_audio_playlist_player.h"

#include "features/workout/buildr_session_loading_controller.h"
#include "features/workout/selected_workout_id.h"
#include "features/workout_session/workout_session_controller.h"
#include "host/usage_data_manager.h"
#include "media/file_cache_providers.h"
#include "media/keep_awake.h"
#include "media/playback_providers.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace mh::test {

class TestKeepAwake final : public KeepAwake {
protected:
    void inhibit() override {}
    void uninhibit() override {}
};

// One slot whose exercise is named e<id> and lasts duration seconds.
inline Json slotJson(qint64 id, qint64 duration = 40) {
    const std::string name = QStringLiteral("e%1").arg(id).toStdString();
    return workoutExerciseJson(
        id, {{"duration", duration}, {"exercise_data", exerciseDataJson(id, {{"name", name}})}});
}

// A block of slots (slotJson) named name. The slots are given by id, since a braced list of one
// JSON object would be read as that object rather than as a list.
inline Json namedBlockJson(const std::string& name, std::initializer_list<qint64> slotIds,
                           qint64 repetitions) {
    Json exercises = Json::array();
    for (qint64 id : slotIds)
        exercises.push_back(slotJson(id));
    return {{"exercises", exercises}, {"block_name", name}, {"number_of_repetitions", repetitions}};
}

inline Json blocksJson(std::initializer_list<Json> blocks) {
    Json list = Json::array();
    for (const Json& block : blocks)
        list.push_back(block);
    return list;
}

struct SessionFixture : WorkoutFixture {
    SessionFixture() {
        container.provide(keepAwakeProvider, std::shared_ptr<KeepAwake>(keepAwake));
        container.provide(fileCacheProvider, cache);
        container.provide(audioPlaylistPlayerFactoryProvider, AudioPlaylistPlayerFactory([this] {
                              auto playlist = std::make_unique<FakeAudioPlaylistPlayer>();
                              playlists << playlist.get();
                              return std::unique_ptr<AudioPlaylistPlayer>(std::move(playlist));
                          }));
    }

    // The overview's workout, loaded as a pre-made session; the page watches the loader.
    void load(const Json& blocks) {
        backend.setReply("GET", templateWorkoutPath(3), envelope(workoutJson(31, blocks)));
        container.notifier(selectedWorkoutIdProvider).select(3);
        loader = std::make_unique<Watcher>(container, buildrSessionLoadingControllerProvider);
        clock->advance(BuildrSessionLoadingController::waitMs);
        workout = settled(buildrSessionLoadingControllerProvider).requireValue();
    }

    // "Get Started": the session page opens.
    void openSession() {
        page = std::make_unique<Watcher>(container, workoutSessionControllerProvider);
    }
    void closeSession() {
        page.reset();
        QCoreApplication::processEvents(); // disposal comes one turn later
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    WorkoutSessionController& controller() {
        return container.notifier(workoutSessionControllerProvider);
    }
    WorkoutSessionState state() { return container.read(workoutSessionControllerProvider); }
    int completed() { return container.read(usageDataManagerProvider).workoutsCompleted; }

    QTemporaryDir cacheDir;
    std::shared_ptr<FileCache> cache =
        std::make_shared<FileCache>(std::make_shared<QNetworkAccessManager>(), cacheDir.path());
    std::shared_ptr<TestKeepAwake> keepAwake = std::make_shared<TestKeepAwake>();
    QList<FakeAudioPlaylistPlayer*> playlists; // every player made, in order
    std::unique_ptr<Watcher> loader;
    std::unique_ptr<Watcher> page;
    Workout workout;
};

} // namespace mh::test
