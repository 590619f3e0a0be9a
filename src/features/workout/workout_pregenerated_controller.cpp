#include "features/workout/workout_pregenerated_controller.h"

#include "features/workout/workout_repository.h"
#include "foundation/json_read.h"
#include "foundation/text_lists.h"
#include "host/module_keys_manager.h"

namespace mh {

namespace {

QStringList texts(const std::vector<QString>& list) {
    return QStringList(list.begin(), list.end());
}

// Each category with the templates that share a tag with it, in the order of all; categories
// that none matched are left out.
std::vector<WorkoutCategory> fill(const std::vector<WorkoutCategory>& categories,
                                  const std::vector<WorkoutTemplate>& all) {
    std::vector<WorkoutCategory> filled;
    for (const WorkoutCategory& category : categories) {
        const QStringList tags = texts(category.tags);
        std::vector<WorkoutTemplate> matched;
        for (const WorkoutTemplate& workoutTemplate : all) {
            if (elementsAppearInBothList(texts(workoutTemplate.tags), tags))
                matched.push_back(workoutTemplate);
        }
        if (!matched.empty())
            filled.push_back({.name = category.name,
                              .tags = category.tags,
                              .workoutTemplates = std::move(matched)});
    }
    return filled;
}

} // namespace

QCoro::Task<WorkoutPregeneratedState> WorkoutPregeneratedController::build() {
    const std::optional<Json> hostCategories = ref().watch(
        moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.workoutCategories; });
    // Before any request: a category that does not decode fails the page at once.
    const std::vector<WorkoutCategory> categories =
        hostCategories ? decodeList<WorkoutCategory>(*hostCategories, "workout_categories")
                       : std::vector<WorkoutCategory>{};
    const QString userId =
        ref().watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.userId; });
    const std::shared_ptr<IWorkoutRepository> repository = ref().watch(workoutRepositoryProvider);

    // Named, not temporaries: arguments made inside a co_await expression are not safe here.
    const std::optional<QString> recommendedTag = QStringLiteral("recommended");
    const std::optional<QString> noTags;
    std::vector<WorkoutTemplate> recommended =
        co_await repository->getPregeneratedWorkouts(userId, recommendedTag);
    std::vector<WorkoutTemplate> all = co_await repository->getPregeneratedWorkouts(userId, noTags);

    WorkoutPregeneratedState state{.recommendedWorkouts = std::move(recommended)};
    if (categories.empty()) {
        state.workouts = std::move(all);
    } else {
        state.categoriesWithWorkouts = fill(categories, all);
    }
    co_return state;
}

} // namespace mh
