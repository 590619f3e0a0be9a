/*
 * Fills one feature table on first use, then finds page paths by route name and playback makers by
 * the record's meta type id.
 */
#include "ui/bridge/feature_registry.h"

namespace mh {

const FeatureRegistry& FeatureRegistry::instance() {
    static const FeatureRegistry registry = [] {
        FeatureRegistry made;
        // The registrations made here refer to this local object, so a feature must not keep its
        // own past this call.
        registerFeatures(made);
        return made;
    }();
    return registry;
}

std::unique_ptr<ExercisePlayback>
FeatureRegistry::playback(Container& container, const QVariant& exercise,
                          std::shared_ptr<VideoPlayer> video) const {
    const auto it = m_playbacks.find(exercise.metaType().id());
    if (it == m_playbacks.end())
        return nullptr;
    return (*it)(container, exercise, std::move(video));
}

FeatureRegistration FeatureRegistry::feature(const QString& name) {
    return FeatureRegistration(*this, name);
}

void FeatureRegistration::addRoute(const QString& routeName, const QString& pageFile) {
    // Feature "a" with "P.qml" gives "a/P.qml"; a route added twice keeps the later page.
    m_registry.m_pages.insert(routeName, m_feature + QLatin1Char('/') + pageFile);
}

} // namespace mh
