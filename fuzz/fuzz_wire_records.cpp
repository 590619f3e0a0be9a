// Every wire decoder on the same reply body, once as the module's own client reads it ("result"
// of a 200 reply) and once inside the general client's envelope. A decoded record must survive
// its own JSON form unchanged.

#include "api/assessment.h"
#include "api/assessment_serie.h"
#include "api/assessments_dimensions.h"
#include "api/body_segment_exercise.h"
#include "api/equipment.h"
#include "api/prescribed_exercise.h"
#include "api/relief_response.h"
#include "api/reply_envelope.h"
#include "api/reply_handling.h"
#include "api/template_attributes.h"
#include "api/user_assessment_value.h"
#include "api/workout.h"
#include "api/workout_category.h"
#include "api/workout_template.h"
#include "features/health_score/user_body_flag.h"
#include "foundation/json_parse.h"

#include <cstdlib>
#include <functional>
#include <utility>

using namespace mh;

namespace {

using Decoder = std::function<void(const Json& result)>;

// One record decoded and written back: the round trip must give the same record.
template <typename T> void roundTrip(const T& record) {
    if (!(T::fromJson(record.toJson()) == record))
        std::abort();
    (void)record.toString();
    (void)qHash(record);
}

template <typename T> Decoder one() {
    return [](const Json& result) { roundTrip(T::fromJson(result)); };
}

template <typename T> Decoder list() {
    return [](const Json& result) {
        for (const T& record : decodeList<T>(result, "result"))
            roundTrip(record);
    };
}

// Adding a record to the fuzzing is one line here.
const std::pair<const char*, Decoder> decoders[] = {
    {"assessments", list<Assessment>()},
    {"assessment", one<Assessment>()},
    {"series", list<AssessmentSerie>()},
    {"assessment values", list<UserAssessmentValue>()},
    {"dimensions", one<AssessmentsDimensions>()},
    {"health score",
     [](const Json& result) { (void)readOptionalInt(result, "movement_health_score"); }},
    {"body flags", list<UserBodyFlag>()},
    {"prescriptions", list<BodySegmentExercise>()},
    {"prescribed exercise", one<PrescribedExercise>()},
    {"relief page", one<ReliefResponse>()},
    {"workout", one<Workout>()},
    {"workout templates", list<WorkoutTemplate>()},
    {"equipment", list<Equipment>()},
    {"template attributes", one<TemplateAttributes>()},
    {"workout categories", list<WorkoutCategory>()},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const HttpReply reply{.status = 200,
                          .body = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                          .contentType = "application/json"};
    for (const auto& [name, decode] : decoders) {
        try {
            decodeResult(reply, QString::fromLatin1(name), decode);
        } catch (const ApiClientError&) {
        }
    }
    Json envelope;
    try {
        envelope = parseJson(reply.text().toStdString(), "body");
    } catch (const DecodeError&) {
        return 0;
    }
    for (const auto& [name, decode] : decoders) {
        try {
            decode(detail::envelopeResult(envelope, QString::fromLatin1(name)));
        } catch (const GeneralException&) {
        } catch (const DecodeError&) {
        }
    }
    return 0;
}
