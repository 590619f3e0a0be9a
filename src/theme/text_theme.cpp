/*
 * Turns the host's text styles into the fifteen roles and each style into a QFont. One table links
 * a role's host key, its printed name and its member, and parsing, printing and hashing all loop
 * over it. Parsing starts from the default theme and replaces whole roles. Font faces are loaded
 * only when a style is turned into a font.
 */
#include "theme/text_theme.h"

#include "theme/module_fonts.h"

namespace mh {

// A new role needs an entry here, or it is neither read from the host, printed nor hashed. The
// array size must match the number of entries: a spare one would hold a null member pointer, which
// the loops would dereference.
const std::array<TextRole, 15> kTextRoles{{
    {"display_large", "displayLarge", &TextTheme::displayLarge},
    {"display_medium", "displayMedium", &TextTheme::displayMedium},
    {"display_small", "displaySmall", &TextTheme::displaySmall},
    {"headline_large", "headlineLarge", &TextTheme::headlineLarge},
    {"headline_medium", "headlineMedium", &TextTheme::headlineMedium},
    {"headline_small", "headlineSmall", &TextTheme::headlineSmall},
    {"title_large", "titleLarge", &TextTheme::titleLarge},
    {"title_medium", "titleMedium", &TextTheme::titleMedium},
    {"title_small", "titleSmall", &TextTheme::titleSmall},
    {"body_large", "bodyLarge", &TextTheme::bodyLarge},
    {"body_medium", "bodyMedium", &TextTheme::bodyMedium},
    {"body_small", "bodySmall", &TextTheme::bodySmall},
    {"label_large", "labelLarge", &TextTheme::labelLarge},
    {"label_medium", "labelMedium", &TextTheme::labelMedium},
    {"label_small", "labelSmall", &TextTheme::labelSmall},
}};

QString TextStyle::toString() const {
    return RecordText("TextStyle")
        .field("family", family)
        .field("size", size)
        .field("weight", weight)
        .done();
}

QFont TextStyle::toFont() const {
    QFont font;
    if (family)
        font.setFamily(*family);
    // A style without a family compares unequal and loads nothing. The result is not checked: if
    // the face cannot be loaded, the font keeps its family name and Qt picks a substitute.
    if (family == QLatin1String(kModuleFontFamily))
        loadModuleFontWeight(weight);
    // QFont takes whole pixels, so 14.5 becomes 15.
    if (size)
        font.setPixelSize(qRound(*size));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

size_t qHash(const TextStyle& style, size_t seed) noexcept {
    return hashFields(seed, style.family, style.size, style.weight);
}

TextStyle TextTheme::moduleStyle(double size, int weight) {
    return {.family = QString::fromLatin1(kModuleFontFamily), .size = size, .weight = weight};
}

QString TextTheme::toString() const {
    RecordText text("TextTheme");
    for (const TextRole& role : kTextRoles)
        text.field(role.name, this->*role.style);
    return text.done();
}

size_t qHash(const TextTheme& theme, size_t seed) noexcept {
    for (const TextRole& role : kTextRoles)
        seed = hashFields(seed, theme.*role.style);
    return seed;
}

TextStyle getTextStyle(const Json& value) {
    // Starts from a bare style, not from the role's default. A host value of {"size": 20} for
    // displayLarge therefore gives the platform's font at weight 400 and loses the module's family
    // and weight 800.
    TextStyle style;
    if (!value.is_object())
        return style;
    if (const auto font = value.find("font"); font != value.end() && font->is_string())
        style.family = QString::fromStdString(font->get<std::string>());
    if (const auto weight = value.find("weight");
        weight != value.end() && weight->is_number_integer()) {
        // Read as 64 bits so that the range check sees the real number: 4294967696 is rejected
        // here, while narrowed to 32 bits it would pass as 400. A weight of 450 fails the
        // remainder test.
        const auto number = weight->get<qint64>();
        if (number >= 100 && number <= 900 && number % 100 == 0)
            style.weight = static_cast<int>(number);
    }
    if (const auto size = value.find("size"); size != value.end() && size->is_number()) {
        const auto number = size->get<double>();
        if (number > 0 && number <= kMaxTextSize)
            style.size = number;
    }
    return style;
}

TextTheme textThemeFromHost(const std::optional<Json>& textStyles) {
    TextTheme theme;
    if (!textStyles || !textStyles->is_object())
        return theme;
    for (const TextRole& role : kTextRoles) {
        const auto value = textStyles->find(role.hostKey);
        // Without the object check, a value of another type would reset the role to a bare style
        // instead of keeping its default.
        if (value != textStyles->end() && value->is_object())
            theme.*role.style = getTextStyle(*value);
    }
    return theme;
}

} // namespace mh
