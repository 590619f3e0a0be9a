/*
 * Assembles the playback of one prescribed exercise from services in the container and the video
 * player passed in. It also links the playback's start signal to the usage counter before handing
 * ownership to the caller.
 */
#include "features/prescriptions/prescription_playback.h"

#include "features/prescriptions/prescription_audio_settings_controller.h"
#include "host/usage_data_manager.h"
#include "media/playback_providers.h"
#include "state/clock_provider.h"

namespace mh {

std::unique_ptr<ExercisePlayback> makePrescriptionPlayback(Container& container,
                                                           const PrescribedExercise& exercise,
                                                           std::shared_ptr<VideoPlayer> video) {
    // The clock, audio player and keep-awake service are fetched now, but the audio settings are a
    // callable, so a switch flipped during the exercise is seen at the next call.
    PlaybackParts parts{
        .clock = container.read(clockProvider),
        .video = std::move(video),
        .audio = container.read(audioPlaylistPlayerFactoryProvider)(),
        .audioSettings =
            [&container] { return container.read(prescriptionAudioSettingsControllerProvider); },
        .keepAwake = container.read(keepAwakeProvider),
    };
    auto playback = std::make_unique<ExercisePlayback>(
        PlaybackExercise{.durationSeconds = exercise.recommendedDuration,
                         .audioName = QUrl(exercise.exerciseAudioName),
                         .formTips = QUrl(exercise.exerciseAudioCue)},
        std::move(parts));
    // The playback is sender and context at once, so the connection ends with it. The lambda holds
    // the container by reference and looks up the notifier at each start.
    QObject::connect(playback.get(), &ExercisePlayback::started, playback.get(), [&container] {
        container.notifier(usageDataManagerProvider).incrementExercisesViewed();
    });
    return playback;
}

} // namespace mh
