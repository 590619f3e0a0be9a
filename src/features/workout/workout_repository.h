#pragma once

#include "api/equipment.h"
#include "api/template_attributes.h"
#include "api/workout.h"
#include "api/workout_template.h"
#include "state/state.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace mh {

// Query parameters of a workout generation, in the order they are sent.
using AttributeQuery = QList<std::pair<QString, QString>>;

// The workout screens' data source. Every failure arrives as a GeneralException.
class IWorkoutRepository {
public:
    virtual ~IWorkoutRepository() = default;

    virtual QCoro::Task<std::vector<Equipment>> fetchEquipment() = 0;
    virtual QCoro::Task<TemplateAttributes> fetchTemplateAttributes() = 0;
    // query goes out unchanged, in its order.
    virtual QCoro::Task<Workout> getWorkoutFromAttributes(AttributeQuery query) = 0;
    // A workout generated from the pre-made template templateId.
    virtual QCoro::Task<Workout> getWorkout(QString userId, qint64 templateId) = 0;
    // The user's templates; with tags, only those the backend files under them.
    virtual QCoro::Task<std::vector<WorkoutTemplate>>
    getPregeneratedWorkouts(QString userId, std::optional<QString> tags = std::nullopt) = 0;
};

// Over the general client, taken afresh at each request so that a request always goes out with
// the keys current when it starts.
class WorkoutRepository final : public IWorkoutRepository {
public:
    explicit WorkoutRepository(Ref ref)
        : m_ref(std::move(ref)) {}

    QCoro::Task<std::vector<Equipment>> fetchEquipment() override;
    QCoro::Task<TemplateAttributes> fetchTemplateAttributes() override;
    QCoro::Task<Workout> getWorkoutFromAttributes(AttributeQuery query) override;
    QCoro::Task<Workout> getWorkout(QString userId, qint64 templateId) override;
    QCoro::Task<std::vector<WorkoutTemplate>>
    getPregeneratedWorkouts(QString userId, std::optional<QString> tags = std::nullopt) override;

private:
    Ref m_ref;
};

inline const Provider<std::shared_ptr<IWorkoutRepository>> workoutRepositoryProvider{
    "workoutRepositoryProvider",
    [](Ref& ref) -> std::shared_ptr<IWorkoutRepository> {
        return std::make_shared<WorkoutRepository>(ref);
    },
    Lifetime::KeepAlive};

} // namespace mh
