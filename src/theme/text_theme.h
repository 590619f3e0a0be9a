#pragma once

// The fifteen text roles of the UI, built from the host's "text_styles" map.

#include "foundation/record.h"

#include <QFont>
#include <QString>

#include <array>
#include <optional>

namespace mh {

struct TextStyle {
    std::optional<QString> family; // none: the platform's default font
    std::optional<double> size;    // logical pixels; none: the platform's default size
    int weight = 400;              // 100, 200, ..., 900

    bool operator==(const TextStyle&) const = default;
    QString toString() const;
    QFont toFont() const;
};

size_t qHash(const TextStyle& style, size_t seed = 0) noexcept;

struct TextTheme {
    TextStyle displayLarge = moduleStyle(45, 800);
    TextStyle displayMedium = moduleStyle(45, 700);
    TextStyle displaySmall = moduleStyle(36, 700);
    TextStyle headlineLarge = moduleStyle(28, 700);
    TextStyle headlineMedium = moduleStyle(24, 600);
    TextStyle headlineSmall = moduleStyle(22, 600);
    TextStyle titleLarge = moduleStyle(16, 700);
    TextStyle titleMedium = moduleStyle(16, 400);
    TextStyle titleSmall = moduleStyle(14, 600);
    TextStyle bodyLarge = moduleStyle(14, 500);
    TextStyle bodyMedium = moduleStyle(12, 500);
    TextStyle bodySmall = moduleStyle(12, 500);
    TextStyle labelLarge = moduleStyle(15, 600);
    TextStyle labelMedium = moduleStyle(12, 600);
    TextStyle labelSmall = moduleStyle(10, 700);

    bool operator==(const TextTheme&) const = default;
    QString toString() const;

    // A default role: the module's own family.
    static TextStyle moduleStyle(double size, int weight);
};

size_t qHash(const TextTheme& theme, size_t seed = 0) noexcept;

// One role of the text theme: its key in the host's map, its field name and the field.
struct TextRole {
    const char* hostKey;
    const char* name;
    TextStyle TextTheme::*style;
};

extern const std::array<TextRole, 15> kTextRoles;

// Keeps a wrong host size from turning into an absurd or overflowing pixel size.
inline constexpr double kMaxTextSize = 1000;

// One host text style {"font", "weight", "size"}. Members of another JSON type count as missing: a
// weight other than an integer 100, 200, ..., 900 gives 400; a size must be a number above 0 and
// at most kMaxTextSize.
TextStyle getTextStyle(const Json& value);

// The text theme for the host's "text_styles" map (none, or anything but an object, counts as
// empty). A role whose value is an object takes getTextStyle() of it as a whole; a missing role, or
// one whose value is not an object, keeps its default.
TextTheme textThemeFromHost(const std::optional<Json>& textStyles);

} // namespace mh
