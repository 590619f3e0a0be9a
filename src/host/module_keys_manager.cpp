/*
 * Merges a decoded update into the current keys and publishes the result with a single state
 * change.
 */
#include "host/module_keys_manager.h"

namespace mh {

// The API key, user id and categories replace the stored ones even when empty. For the others none
// keeps the current value, except dashboardItems, which falls back to the defaults.
void ModuleKeysManager::updateModuleKeys(const Update& u) {
    setState(state().copyWith({
        .apiKey = u.apiKey,
        .userId = u.userId,
        .assessmentId = u.assessmentId,
        .isAppBarTransparent = u.isAppBarTransparent,
        .fontFamily = u.fontFamily,
        .primaryColor = u.primaryColor,
        .startingPage = u.startingPage,
        .apiBaseUrl = u.apiBaseUrl,
        .textStyles = u.textStyles,
        .colors = u.colors,
        .workoutCategories = u.workoutCategories,
        .reliefId = u.reliefId,
        .dashboardItems = u.dashboardItems.value_or(ModuleKeys::defaultDashboardItems()),
    }));
}

} // namespace mh
