/*
 * Merges partial changes into a new set of host settings, and gives such a set a text form and a
 * hash. The current object is never altered; the caller stores the copy. Merging, text and hash
 * each list the fields by hand, so a new field has to be added to all of them, whereas the
 * defaulted equality picks it up by itself.
 */
#include "host/module_keys.h"

namespace mh {

// Serves both a fresh ModuleKeys and an update that names no items, so the two cannot drift apart.
QStringList ModuleKeys::defaultDashboardItems() {
    return {QStringLiteral("assessments"), QStringLiteral("prescriptions"),
            QStringLiteral("workout"), QStringLiteral("minis"), QStringLiteral("health-score")};
}

// Fields that are optional themselves are chosen with a condition, as value_or would unwrap them
// and could not yield none. A none therefore never clears: with assessmentId at 7, changes without
// one keep 7.
ModuleKeys ModuleKeys::copyWith(const Changes& c) const {
    return {
        .apiKey = c.apiKey.value_or(apiKey),
        .userId = c.userId.value_or(userId),
        .assessmentId = c.assessmentId ? c.assessmentId : assessmentId,
        .isAppBarTransparent = c.isAppBarTransparent.value_or(isAppBarTransparent),
        .fontFamily = c.fontFamily.value_or(fontFamily),
        .primaryColor = c.primaryColor.value_or(primaryColor),
        .startingPage = c.startingPage.value_or(startingPage),
        .apiBaseUrl = c.apiBaseUrl.value_or(apiBaseUrl),
        .textStyles = c.textStyles ? c.textStyles : textStyles,
        .colors = c.colors ? c.colors : colors,
        .workoutCategories = c.workoutCategories ? c.workoutCategories : workoutCategories,
        .reliefId = c.reliefId ? c.reliefId : reliefId,
        .dashboardItems = c.dashboardItems ? c.dashboardItems : dashboardItems,
    };
}

QString ModuleKeys::toString() const {
    // An empty value stays empty, so the text still tells whether a key or user id was set.
    const auto hidden = [](const QString& secret) {
        return secret.isEmpty() ? QString() : QStringLiteral("<hidden>");
    };
    return RecordText("ModuleKeys")
        .field("apiKey", hidden(apiKey))
        .field("userId", hidden(userId))
        .field("assessmentId", assessmentId)
        .field("isAppBarTransparent", isAppBarTransparent)
        .field("fontFamily", fontFamily)
        .field("primaryColor", primaryColor)
        .field("startingPage", startingPage)
        .field("apiBaseUrl", apiBaseUrl)
        .field("textStyles", textStyles)
        .field("colors", colors)
        .field("workoutCategories", workoutCategories)
        .field("reliefId", reliefId)
        .field("dashboardItems",
               dashboardItems ? std::optional(dashboardItems->join(", ")) : std::nullopt)
        .done();
}

// Json fields go through hashJson first. Equal keys must hash alike, so nothing may be mixed in
// that equality does not compare.
size_t qHash(const ModuleKeys& k, size_t seed) noexcept {
    return hashFields(seed, k.apiKey, k.userId, k.assessmentId, k.isAppBarTransparent, k.fontFamily,
                      k.primaryColor, k.startingPage, k.apiBaseUrl, hashJson(k.textStyles),
                      hashJson(k.colors), hashJson(k.workoutCategories), k.reliefId,
                      k.dashboardItems);
}

} // namespace mh
