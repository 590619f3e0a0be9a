/*
 * Turns the keys a module has chosen into the tiles of its dashboard. The provider watches the
 * chosen keys and the colour theme and passes both to dashboardItemsFor(), which builds the full
 * catalogue with the theme's colours and filters it. Texts, icons and routes are fixed here; only
 * the choice and the colours come from outside.
 */
#include "ui/bridge/dashboard_items.h"

#include "host/module_keys_manager.h"
#include "theme/theme_notifiers.h"

namespace mh {

// The catalogue sets the order and the choice only filters it: chosen {"minis", "assessments"}
// gives assessments first, then minis. A key chosen twice still yields one tile, a key that
// matches no entry is ignored, and an empty choice yields no tiles. A new tile goes into the
// catalogue at the place where it should appear, under a key that the module's choice can name.
std::vector<DashboardItem> dashboardItemsFor(const QStringList& chosen, const ColorTheme& colors) {
    const std::vector<DashboardItem> all{
        {.key = QStringLiteral("assessments"),
         .icon = QStringLiteral("qrc:/assets/icon_assessments.svg"),
         .color = colors.assessments.color(),
         .title = QStringLiteral("Assessments"),
         .subtitle =
             QStringLiteral("Assess your movement health with a short series of functional tests."),
         .route = QStringLiteral("assessments")},
        {.key = QStringLiteral("prescriptions"),
         .icon = QStringLiteral("qrc:/assets/icon_prescriptions.svg"),
         .color = colors.prescriptions.color(),
         .title = QStringLiteral("Prescriptions"),
         .subtitle = QStringLiteral(
             "See the best exercises for your body, based on your assessment results."),
         .route = QStringLiteral("prescriptions")},
        {.key = QStringLiteral("workout"),
         .icon = QStringLiteral("qrc:/assets/icon_buildr.svg"),
         .color = colors.session.color(),
         .title = QStringLiteral("Session Builder"),
         .subtitle = QStringLiteral(
             "Create a session custom-tailored to challenge you at the right level."),
         .route = QStringLiteral("workout")},
        {.key = QStringLiteral("minis"),
         .icon = QStringLiteral("qrc:/assets/icon_minis.svg"),
         .color = colors.session.color(),
         .title = QStringLiteral("Your Sessions"),
         .subtitle =
             QStringLiteral("Choose a short pre-made session to improve how you feel, fast."),
         .route = QStringLiteral("minis")},
        {.key = QStringLiteral("health-score"),
         .icon = QStringLiteral("qrc:/assets/icon-health-score.svg"),
         .color = colors.tavoNavy.color(),
         .title = QStringLiteral("tavo Health Score"),
         .subtitle = QStringLiteral("Check in on your movement health to see where to focus next."),
         .route = QStringLiteral("health-score")},
    };
    std::vector<DashboardItem> shown;
    for (const DashboardItem& item : all) {
        if (chosen.contains(item.key))
            shown.push_back(item);
    }
    return shown;
}

const Provider<std::vector<DashboardItem>> dashboardItemsProvider{
    "dashboardItemsProvider", [](Ref& ref) {
        // The selector takes just dashboardItems out of the keys. While there is no value to take,
        // an empty list stands in, so the dashboard has no tiles rather than failing.
        const QStringList chosen = ref.watch(moduleKeysManagerProvider,
                                             [](const ModuleKeys& k) { return k.dashboardItems; })
                                       .value_or(QStringList());
        return dashboardItemsFor(chosen, ref.watch(colorThemeNotifierProvider));
    }};

} // namespace mh
