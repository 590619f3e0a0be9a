/*
 * Keeps the host's settings as shared state that starts from the defaults and changes through one
 * update call, whose fields are merged into the current keys.
 */
#pragma once

#include "host/module_keys.h"
#include "state/state.h"

namespace mh {

// Holds the current host settings; replaced as a whole by each "getResult".
class ModuleKeysManager : public Notifier<ModuleKeys> {
    Q_OBJECT
public:
    ModuleKeys build() override { return {}; }

    // Unlike ModuleKeys::Changes, the fields that are not optional here are written on every
    // update, so a default-built Update would empty the API key and the user id.
    struct Update {
        QString apiKey;
        QString userId;
        // An empty array, not null, stands for no categories, so the stored value remains an
        // array.
        Json workoutCategories = Json::array();
        std::optional<qint64> assessmentId;
        std::optional<bool> isAppBarTransparent;
        std::optional<QString> fontFamily;
        std::optional<QString> primaryColor;
        std::optional<QString> startingPage;
        std::optional<QString> apiBaseUrl;
        std::optional<Json> textStyles;
        std::optional<Json> colors;
        std::optional<qint64> reliefId;
        std::optional<QStringList> dashboardItems; // none restores the default five
    };
    void updateModuleKeys(const Update& update);
};

inline const NotifierProvider<ModuleKeysManager> moduleKeysManagerProvider{
    "moduleKeysManagerProvider", Lifetime::KeepAlive};

} // namespace mh
