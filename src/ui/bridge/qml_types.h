#pragma once

// The shared C++ types the module's QML reads: ids, texts, the host's settings and counters,
// exercise cues and the playback every exercise screen shares.

#include "api/exercise_cue.h"
#include "foundation/form_submission_status.h"
#include "host/usage_data_manager.h"
#include "media/audio_settings.h"
#include "media/audio_switches_controller.h"
#include "media/exercise_playback.h"
#include "ui/bridge/app_configuration.h"
#include "ui/bridge/qml_registration.h"

namespace mh::qml {

// 64-bit ids: QML reads them as numbers.
struct Int64 {
    // qlonglong is the type behind qint64, as in the list that PlaylistNumbers returns. JavaScript
    // numbers hold whole values exactly up to 2^53 = 9007199254740992, which bounds the ids that
    // come through unchanged.
    Q_GADGET
    QML_FOREIGN(qlonglong)
    QML_ANONYMOUS
};

struct Texts {
    Q_GADGET
    QML_FOREIGN(std::vector<QString>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(QString)
};

MH_QML_RECORD(AppConfiguration, appConfiguration)
MH_QML_RECORD(ExerciseCue, exerciseCue)
MH_QML_RECORD(AudioSettings, audioSettings)

namespace FormSubmissionStatusType {
// The wrapper namespace only carries the macros. QML sees the enumerators of
// mh::FormSubmissionStatusEnum under the name FormSubmissionStatus.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(mh::FormSubmissionStatusEnum)
QML_NAMED_ELEMENT(FormSubmissionStatus)
} // namespace FormSubmissionStatusType

MH_QML_CONTROLLER(UsageDataManager)
MH_QML_CONTROLLER(ExercisePlayback)

// The switches that every audio settings dialog shares.
struct AudioSwitchesControllerBase {
    // Anonymous, unlike the macro's types: QML code cannot write the name of this class.
    Q_GADGET
    QML_FOREIGN(mh::AudioSwitchesController)
    QML_ANONYMOUS
};

} // namespace mh::qml
