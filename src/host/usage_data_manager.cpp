/*
 * Raises one usage counter per call, each public method naming its counter to a shared helper that
 * publishes the new state.
 */
#include "host/usage_data_manager.h"

namespace mh {

void UsageDataManager::incrementAssessmentsStarted() {
    increment(&UsageData::assessmentsStarted);
}
void UsageDataManager::incrementAssessmentsSubmitted() {
    increment(&UsageData::assessmentsSubmitted);
}
void UsageDataManager::incrementExercisesViewed() {
    increment(&UsageData::exercisesViewed);
}
void UsageDataManager::incrementWorkoutsStarted() {
    increment(&UsageData::workoutsStarted);
}
void UsageDataManager::incrementWorkoutsCompleted() {
    increment(&UsageData::workoutsCompleted);
}

void UsageDataManager::increment(int UsageData::*counter) {
    auto next = state();
    // The parentheses are needed: ++ binds tighter than .* and would otherwise apply to the whole
    // struct.
    ++(next.*counter);
    setState(next);
}

} // namespace mh
