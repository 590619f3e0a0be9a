/*
 * Derives the root app's configuration from the host's keys and the two themes. The builder
 * watches each input it uses, so that a change in one leads to a new configuration, then works out
 * the bar colours, fonts and start route from those values.
 */
#include "ui/bridge/app_configuration.h"

#include "host/module_keys_manager.h"
#include "theme/color_conversion.h"
#include "theme/theme_notifiers.h"

namespace mh {

namespace {

// A primary colour text that holds no colour keeps the module's own primary colour.
QColor primaryColorFrom(const QString& text) {
    const auto parsed = HexColor::fromHex(text);
    // The fallback is dereferenced without a check, so the default primaryColor in ModuleKeys must
    // itself be text that fromHex() accepts.
    return QColor::fromRgba(parsed ? *parsed : *HexColor::fromHex(ModuleKeys{}.primaryColor));
}

AppConfiguration buildConfiguration(Ref& ref) {
    // Each selector narrows the watch to one field, so host keys that are not selected here do not
    // cause a rebuild by themselves.
    const auto startingPage =
        ref.watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.startingPage; });
    const auto assessmentId =
        ref.watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.assessmentId; });
    const auto reliefId =
        ref.watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.reliefId; });
    const bool transparent = ref.watch(moduleKeysManagerProvider,
                                       [](const ModuleKeys& k) { return k.isAppBarTransparent; });
    const auto primaryColor =
        ref.watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.primaryColor; });
    const auto fontFamily =
        ref.watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.fontFamily; });
    const TextTheme text = ref.watch(textThemeNotifierProvider);
    const ColorTheme colors = ref.watch(colorThemeNotifierProvider);

    const QColor primary = primaryColorFrom(primaryColor);
    // A transparent bar has no fill of its own, so its title and icons take the primary colour; on
    // a bar filled with that colour they are white.
    const QColor onBar = transparent ? primary : QColor(Qt::white);
    QFont titleFont = text.labelMedium.toFont();
    // Set after toFont() so that only the family changes: the title keeps the size and weight of
    // labelMedium, by default 12 pixels at 600. The button font below keeps its role's family.
    titleFont.setFamily(fontFamily);
    // The key follows the starting page alone. A new assessment or relief id may change
    // initialRoute, but the key stays the same.
    return {
        .title = QStringLiteral("TAVO SDK Module"),
        .key = QStringLiteral("key-") + startingPage,
        .initialRoute = startRouteFor(startingPage, assessmentId, reliefId),
        .primary = primary,
        .appBarTransparent = transparent,
        .appBarBackground = transparent ? QColor(Qt::transparent) : primary,
        .appBarForeground = onBar,
        .appBarTitleFont = titleFont,
        .textColor = colors.tavoBlack.color(),
        .filledButtonElevation = colors.hideDropShadow ? 0 : 6,
        .buttonFont = text.labelLarge.toFont(),
    };
}

} // namespace

const Provider<AppConfiguration> appConfigurationProvider{"appConfigurationProvider",
                                                          &buildConfiguration};

} // namespace mh
