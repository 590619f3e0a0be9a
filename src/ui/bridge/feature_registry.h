#pragma once

#include "media/exercise_playback.h"
#include "media/video_player.h"
#include "state/container.h"

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace mh {

class FeatureRegistration;

// What the features add to the module's screens, collected once from each feature's
// registerFeature: the pages of its routes and the playbacks of its exercise records.
class FeatureRegistry {
public:
    using PlaybackMaker = std::function<std::unique_ptr<ExercisePlayback>(
        Container&, const QVariant& exercise, std::shared_ptr<VideoPlayer>)>;

    // Every feature's registrations, made on first use.
    static const FeatureRegistry& instance();

    // The page of a route, "FEATURE/PAGE.qml" below the module's QML folder; empty for a route
    // that no feature has.
    QString pageFile(const QString& routeName) const { return m_pages.value(routeName); }
    QStringList routeNames() const { return m_pages.keys(); }
    // The playback of an exercise record of a kind that a feature plays; null for any other.
    std::unique_ptr<ExercisePlayback> playback(Container& container, const QVariant& exercise,
                                               std::shared_ptr<VideoPlayer> video) const;

    FeatureRegistration feature(const QString& name);

private:
    friend class FeatureRegistration;
    QHash<QString, QString> m_pages;
    QHash<int, PlaybackMaker> m_playbacks;
};

// One feature's view of the registry, handed to its registerFeature.
class FeatureRegistration {
public:
    FeatureRegistration(FeatureRegistry& registry, QString feature)
        : m_registry(registry)
        , m_feature(std::move(feature)) {}

    // pageFile is the page's file name in the feature's qml/ folder.
    void addRoute(const QString& routeName, const QString& pageFile);

    // Exercise records of type Record play with make(container, record, video).
    template <typename Record, typename Make> void addPlayback(Make make) {
        m_registry.m_playbacks.insert(QMetaType::fromType<Record>().id(),
                                      [make](Container& container, const QVariant& exercise,
                                             std::shared_ptr<VideoPlayer> video) {
                                          return make(container, exercise.value<Record>(),
                                                      std::move(video));
                                      });
    }

private:
    FeatureRegistry& m_registry;
    QString m_feature;
};

// Calls every feature's registerFeature; made by the build from the features it knows.
void registerFeatures(FeatureRegistry& registry);

} // namespace mh
