#pragma once

// The module's palette and its two appearance switches, built from the host's "colors" map.

#include "foundation/record.h"
#include "theme/color_conversion.h"

#include <optional>

namespace mh {

struct ColorThemeChanges;

struct ColorTheme {
    MaterialColor tavoBeige{.value = 0xFFF9F7F4};
    MaterialColor tavoNavy{.value = 0xFF172957};
    MaterialColor tavoBlack{.value = 0xFF4F4F4F};
    MaterialColor prescriptions{.value = 0xFF38BFA7};
    MaterialColor prescriptionsLight{.value = 0x1A38BFA7};
    MaterialColor assessments{.value = 0xFF3E66B9};
    MaterialColor assessmentsLight{.value = 0x1A3E66B9};
    MaterialColor session{.value = 0xFFF58E65};
    MaterialColor sessionLight{.value = 0x1AF58E65};
    MaterialColor iconsColor{.value = 0xFF172957};
    bool hideDropShadow = false;
    bool showAssessmentPreviewCloseIcon = false;
    std::optional<MaterialColor> sliderInputColor;
    std::optional<MaterialColor> sliderInputBackgroundColor;
    std::optional<MaterialColor> sliderInputIconColor;

    bool operator==(const ColorTheme&) const = default;
    ColorTheme copyWith(const ColorThemeChanges& changes) const;
    QString toString() const;
};

// The fields to replace in copyWith(); a field left empty keeps its value.
struct ColorThemeChanges {
    std::optional<MaterialColor> tavoBeige;
    std::optional<MaterialColor> tavoNavy;
    std::optional<MaterialColor> tavoBlack;
    std::optional<MaterialColor> prescriptions;
    std::optional<MaterialColor> prescriptionsLight;
    std::optional<MaterialColor> assessments;
    std::optional<MaterialColor> assessmentsLight;
    std::optional<MaterialColor> session;
    std::optional<MaterialColor> sessionLight;
    std::optional<MaterialColor> iconsColor;
    std::optional<bool> hideDropShadow;
    std::optional<bool> showAssessmentPreviewCloseIcon;
    std::optional<MaterialColor> sliderInputColor;
    std::optional<MaterialColor> sliderInputBackgroundColor;
    std::optional<MaterialColor> sliderInputIconColor;
};

size_t qHash(const ColorTheme& theme, size_t seed = 0) noexcept;

// The theme for the host's "colors" map (none, or anything but an object, counts as empty). Each
// colour sent as hex text becomes a swatch; a light colour not sent is its main colour at alpha
// 0x1A. A value that is not hex text, or a switch that is not a boolean, is ignored like a missing
// one.
ColorTheme colorThemeFromHost(const std::optional<Json>& colors);

} // namespace mh
