/*
 * Builds the palette from the host's JSON colours and gives it copying, text and hashing. A lookup
 * object turns each host entry into an optional value, and one small helper writes only the values
 * that are present over the defaults. Main colours have to be settled before the light ones, which
 * may be derived from them. The field lists here are kept by hand, whereas the defaulted equality
 * picks up a new field by itself.
 */
#include "theme/color_theme.h"

namespace mh {

namespace {

// Field and Value are separate types because the slider colours are themselves optional in
// ColorTheme. An empty change means "keep", so a slider colour that is set can be replaced this
// way but not cleared.
template <typename Field, typename Value>
void replace(Field& field, const std::optional<Value>& change) {
    if (change)
        field = *change;
}

// Opacity 0.1 of 255, rounded.
constexpr QRgb kLightAlpha = 0x1A;

// Swaps the alpha and keeps the RGB bits: 0xFF38BFA7 becomes 0x0038BFA7 under the mask, then
// 0x1A38BFA7. The result has no shades, so it does not compare equal to a swatch of the same
// value.
MaterialColor lightTint(const MaterialColor& main) {
    return {.value = (main.value & RGB_MASK) | (kLightAlpha << 24)};
}

// Typed lookups in the host's map. It keeps a pointer into the caller's optional and no copy, so
// that optional must outlive this object and stay unchanged.
class HostColors {
public:
    explicit HostColors(const std::optional<Json>& colors)
        : m_colors(colors && colors->is_object() ? &*colors : &emptyObject()) {}

    std::optional<MaterialColor> color(const char* key) const {
        const auto it = m_colors->find(key);
        // The type is checked first because get<std::string>() throws on any other JSON type.
        if (it == m_colors->end() || !it->is_string())
            return std::nullopt;
        const auto rgba = HexColor::fromHex(QString::fromStdString(it->get<std::string>()));
        if (!rgba)
            return std::nullopt;
        return ColorConversion::toMaterialColor(*rgba);
    }

    // A missing key, a value of another type and a plain false all read as false; the text "true"
    // does too.
    bool flag(const char* key) const {
        const auto it = m_colors->find(key);
        return it != m_colors->end() && it->is_boolean() && it->get<bool>();
    }

private:
    // A static object gives m_colors a target that lasts, so the lookups need no null check.
    static const Json& emptyObject() {
        static const Json empty = Json::object();
        return empty;
    }

    const Json* m_colors;
};

} // namespace

// Nothing is derived again here: changing only prescriptions leaves prescriptionsLight at its old
// tint, so a caller who wants a matching one must pass both.
ColorTheme ColorTheme::copyWith(const ColorThemeChanges& changes) const {
    ColorTheme next = *this;
    replace(next.tavoBeige, changes.tavoBeige);
    replace(next.tavoNavy, changes.tavoNavy);
    replace(next.tavoBlack, changes.tavoBlack);
    replace(next.prescriptions, changes.prescriptions);
    replace(next.prescriptionsLight, changes.prescriptionsLight);
    replace(next.assessments, changes.assessments);
    replace(next.assessmentsLight, changes.assessmentsLight);
    replace(next.session, changes.session);
    replace(next.sessionLight, changes.sessionLight);
    replace(next.iconsColor, changes.iconsColor);
    replace(next.hideDropShadow, changes.hideDropShadow);
    replace(next.showAssessmentPreviewCloseIcon, changes.showAssessmentPreviewCloseIcon);
    replace(next.sliderInputColor, changes.sliderInputColor);
    replace(next.sliderInputBackgroundColor, changes.sliderInputBackgroundColor);
    replace(next.sliderInputIconColor, changes.sliderInputIconColor);
    return next;
}

QString ColorTheme::toString() const {
    return RecordText("ColorTheme")
        .field("tavoBeige", tavoBeige)
        .field("tavoNavy", tavoNavy)
        .field("tavoBlack", tavoBlack)
        .field("prescriptions", prescriptions)
        .field("prescriptionsLight", prescriptionsLight)
        .field("assessments", assessments)
        .field("assessmentsLight", assessmentsLight)
        .field("session", session)
        .field("sessionLight", sessionLight)
        .field("iconsColor", iconsColor)
        .field("hideDropShadow", hideDropShadow)
        .field("showAssessmentPreviewCloseIcon", showAssessmentPreviewCloseIcon)
        .field("sliderInputColor", sliderInputColor)
        .field("sliderInputBackgroundColor", sliderInputBackgroundColor)
        .field("sliderInputIconColor", sliderInputIconColor)
        .done();
}

// Equal themes must hash equally, so only fields that take part in operator== belong here. Leaving
// one out would still be correct, but themes that differ only in it would collide.
size_t qHash(const ColorTheme& theme, size_t seed) noexcept {
    return hashFields(seed, theme.tavoBeige, theme.tavoNavy, theme.tavoBlack, theme.prescriptions,
                      theme.prescriptionsLight, theme.assessments, theme.assessmentsLight,
                      theme.session, theme.sessionLight, theme.iconsColor, theme.hideDropShadow,
                      theme.showAssessmentPreviewCloseIcon, theme.sliderInputColor,
                      theme.sliderInputBackgroundColor, theme.sliderInputIconColor);
}

ColorTheme colorThemeFromHost(const std::optional<Json>& colors) {
    const HostColors host(colors);
    ColorTheme theme;
    // An entry that yields no colour leaves the default from the struct in place.
    replace(theme.tavoBeige, host.color("tavo_beige"));
    replace(theme.tavoNavy, host.color("tavo_navy"));
    replace(theme.tavoBlack, host.color("tavo_black"));
    replace(theme.prescriptions, host.color("prescriptions"));
    replace(theme.assessments, host.color("assessments"));
    replace(theme.session, host.color("session_builder"));
    replace(theme.iconsColor, host.color("icons_color"));
    // The light tints follow the resolved main colours, so a host that sends only a main colour
    // still gets a matching tint.
    theme.prescriptionsLight =
        host.color("prescriptions_light").value_or(lightTint(theme.prescriptions));
    // With only "assessments" sent as "#FF0000", the tint is 0x1AFF0000; with neither sent, it
    // equals the default 0x1A3E66B9. A light colour that the host does send keeps the alpha it
    // came with.
    theme.assessmentsLight = host.color("assessments_light").value_or(lightTint(theme.assessments));
    theme.sessionLight = host.color("session_builder_light").value_or(lightTint(theme.session));
    theme.hideDropShadow = host.flag("hide_drop_shadow");
    theme.showAssessmentPreviewCloseIcon = host.flag("show_assessment_preview_close_icon");
    // Assigned directly, since these have no default colour: none stays none, and a reader can
    // tell that the host chose nothing.
    theme.sliderInputColor = host.color("slider_input_color");
    theme.sliderInputBackgroundColor = host.color("slider_input_background_color");
    theme.sliderInputIconColor = host.color("slider_input_icon_color");
    return theme;
}

} // namespace mh
