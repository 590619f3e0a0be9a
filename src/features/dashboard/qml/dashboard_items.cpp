/*
 * Works out which cards the dashboard shows. The provider watches the host's chosen keys and the
 * colour theme and passes both to dashboardItemsFor, which builds the complete list of cards and
 * keeps those whose key was chosen. A change to either input therefore gives a new list with
 * current colours.
 */
#include "features/dashboard/qml/dashboard_items.h"

#include "host/module_keys_manager.h"
#include "theme/theme_notifiers.h"

#include <QCoreApplication>

namespace mh {

std::vector<DashboardItem> dashboardItemsFor(const QStringList& chosen, const ColorTheme& colors) {
    // Built anew on each call, so colours come from the theme passed in and titles from the
    // translation loaded at that time. The texts stay literals inside translate() because Qt's
    // lupdate finds them in the source. The order here is the order of the result.
    const std::vector<DashboardItem> all{
        {.key = QStringLiteral("assessments"),
         .icon = QStringLiteral("qrc:/assets/icon_assessments.svg"),
         .color = colors.assessments.color(),
         .title = QCoreApplication::translate("DashboardItems", "Assessments"),
         .subtitle = QCoreApplication::translate(
             "DashboardItems",
             "Assess your movement health with a short series of functional tests."),
         .route = QStringLiteral("assessments")},
        {.key = QStringLiteral("prescriptions"),
         .icon = QStringLiteral("qrc:/assets/icon_prescriptions.svg"),
         .color = colors.prescriptions.color(),
         .title = QCoreApplication::translate("DashboardItems", "Prescriptions"),
         .subtitle = QCoreApplication::translate(
             "DashboardItems",
             "See the best exercises for your body, based on your assessment results."),
         .route = QStringLiteral("prescriptions")},
        {.key = QStringLiteral("workout"),
         .icon = QStringLiteral("qrc:/assets/icon_buildr.svg"),
         .color = colors.session.color(),
         .title = QCoreApplication::translate("DashboardItems", "Session Builder"),
         .subtitle = QCoreApplication::translate(
             "DashboardItems",
             "Create a session custom-tailored to challenge you at the right level."),
         .route = QStringLiteral("workout")},
        {.key = QStringLiteral("minis"),
         .icon = QStringLiteral("qrc:/assets/icon_minis.svg"),
         .color = colors.session.color(),
         .title = QCoreApplication::translate("DashboardItems", "Your Sessions"),
         .subtitle = QCoreApplication::translate(
             "DashboardItems", "Choose a short pre-made session to improve how you feel, fast."),
         .route = QStringLiteral("minis")},
        {.key = QStringLiteral("health-score"),
         .icon = QStringLiteral("qrc:/assets/icon-health-score.svg"),
         .color = colors.tavoNavy.color(),
         .title = QCoreApplication::translate("DashboardItems", "tavo Health Score"),
         .subtitle = QCoreApplication::translate(
             "DashboardItems", "Check in on your movement health to see where to focus next."),
         .route = QStringLiteral("health-score")},
    };
    std::vector<DashboardItem> shown;
    // Walking the full list rather than the chosen keys fixes the order and drops repeats: minis,
    // assessments, minis gives assessments, then minis.
    for (const DashboardItem& item : all) {
        if (chosen.contains(item.key))
            shown.push_back(item);
    }
    return shown;
}

const Provider<std::vector<DashboardItem>> dashboardItemsProvider{
    "dashboardItemsProvider", [](Ref& ref) {
        // The selector narrows the watch to the card keys; when there is no value the list is
        // empty and no card shows.
        const QStringList chosen = ref.watch(moduleKeysManagerProvider,
                                             [](const ModuleKeys& k) { return k.dashboardItems; })
                                       .value_or(QStringList());
        return dashboardItemsFor(chosen, ref.watch(colorThemeNotifierProvider));
    }};

} // namespace mh
