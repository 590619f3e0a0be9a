/*
 * Checks the theme that colorThemeFromHost() builds from a JSON map of colours and switches sent
 * by the host. Rows of the table state the expected theme as the defaults plus a few changes made
 * with copyWith(), so a field not named there must have kept its default. The remaining tests
 * cover the default values in text form, copyWith() itself and the hash.
 */
#include "theme/color_theme.h"

#include <QTest>

using namespace mh;

namespace mh {
// Qt Test finds this overload through the namespace of ColorTheme and prints both themes when a
// QCOMPARE fails. The returned text is allocated for Qt Test, which frees it.
char* toString(const ColorTheme& theme) {
    return QTest::toString(theme.toString());
}
} // namespace mh

Q_DECLARE_METATYPE(mh::ColorTheme)
Q_DECLARE_METATYPE(std::optional<mh::Json>)

namespace {

// swatch() and plain() give unequal colours even for the same value, so a row also fixes which
// kind a field holds: colours read from the host are swatches, light tints derived from them are
// plain.
MaterialColor swatch(QRgb value) {
    return ColorConversion::toMaterialColor(value);
}
MaterialColor plain(QRgb value) {
    return {.value = value};
}

// Table cells must have exactly the type of their column, so a bare Json wouldn't fit. The Json
// parameter also lets rows write the map as a plain brace list.
std::optional<Json> host(Json colors) {
    return colors;
}

} // namespace

class TestColorTheme : public QObject {
    Q_OBJECT

private slots:
    void defaultsInTextForm() {
        // The text shows the defaults to be plain colours, as none is wrapped in
        // "MaterialColor(...)". Each light default is its main colour with alpha 1A: #FF38BFA7 and
        // #1A38BFA7.
        QCOMPARE(ColorTheme().toString(),
                 QStringLiteral(
                     "ColorTheme(tavoBeige: #FFF9F7F4, tavoNavy: #FF172957, tavoBlack: #FF4F4F4F, "
                     "prescriptions: #FF38BFA7, prescriptionsLight: #1A38BFA7, "
                     "assessments: #FF3E66B9, assessmentsLight: #1A3E66B9, session: #FFF58E65, "
                     "sessionLight: #1AF58E65, iconsColor: #FF172957, hideDropShadow: false, "
                     "showAssessmentPreviewCloseIcon: false, sliderInputColor: null, "
                     "sliderInputBackgroundColor: null, sliderInputIconColor: null)"));
    }

    void fromHost_data() {
        QTest::addColumn<std::optional<Json>>("colors");
        QTest::addColumn<ColorTheme>("expected");
        const ColorTheme defaults;

        // No map at all and an empty map are separate inputs with the same outcome.
        QTest::newRow("no map") << std::optional<Json>() << defaults;
        QTest::newRow("empty map") << host(Json::object()) << defaults;
        // A main colour sent alone also replaces its light one: 0xFF000000 leads to the tint
        // 0x1A000000, not to the default light colour.
        QTest::newRow("only assessments, black")
            << host({{"assessments", "#000000"}})
            << defaults.copyWith(
                   {.assessments = swatch(0xFF000000), .assessmentsLight = plain(0x1A000000)});
        // The derivation doesn't run backwards: the main colour keeps its default, and the light
        // one keeps the alpha it was sent with.
        QTest::newRow("light sent without its main colour")
            << host({{"prescriptions_light", "#80112233"}})
            << defaults.copyWith({.prescriptionsLight = swatch(0x80112233)});
        // The alpha 80 is replaced by 1A, not scaled by it: 0x80F00000 leads to 0x1AF00000. The
        // host's key for session is session_builder.
        QTest::newRow("light tint replaces the main colour's alpha")
            << host({{"session_builder", "#80F00000"}})
            << defaults.copyWith(
                   {.session = swatch(0x80F00000), .sessionLight = plain(0x1AF00000)});
        // A light colour that was sent is taken as it is, opaque here, and no tint is derived.
        QTest::newRow("main and light both sent")
            << host({{"assessments", "#101010"}, {"assessments_light", "#202020"}})
            << defaults.copyWith(
                   {.assessments = swatch(0xFF101010), .assessmentsLight = swatch(0xFF202020)});
        // Each colour has a value of its own, 01 to 07, so two keys mapped to each other's fields
        // would fail the row.
        QTest::newRow("every other key")
            << host({{"tavo_beige", "010101"},
                     {"tavo_navy", "020202"},
                     {"tavo_black", "030303"},
                     {"icons_color", "040404"},
                     {"hide_drop_shadow", true},
                     {"show_assessment_preview_close_icon", true},
                     {"slider_input_color", "050505"},
                     {"slider_input_background_color", "060606"},
                     {"slider_input_icon_color", "070707"}})
            << defaults.copyWith({.tavoBeige = swatch(0xFF010101),
                                  .tavoNavy = swatch(0xFF020202),
                                  .tavoBlack = swatch(0xFF030303),
                                  .iconsColor = swatch(0xFF040404),
                                  .hideDropShadow = true,
                                  .showAssessmentPreviewCloseIcon = true,
                                  .sliderInputColor = swatch(0xFF050505),
                                  .sliderInputBackgroundColor = swatch(0xFF060606),
                                  .sliderInputIconColor = swatch(0xFF070707)});
        QTest::newRow("nulls take defaults") << host({{"assessments", nullptr},
                                                      {"hide_drop_shadow", nullptr},
                                                      {"slider_input_color", nullptr}})
                                             << defaults;
        QTest::newRow("false switches")
            << host({{"hide_drop_shadow", false}, {"show_assessment_preview_close_icon", false}})
            << defaults;
        QTest::newRow("unknown keys ignored") << host({{"primary", "#000000"}}) << defaults;

        // Values of other types, and texts that hold no colour, count as not sent.
        QTest::newRow("number for a colour")
            << host({{"tavo_navy", 1193303}, {"assessments", 4282279609}}) << defaults;
        QTest::newRow("object for a colour")
            << host({{"tavo_navy", {{"hex", "#000000"}}}}) << defaults;
        QTest::newRow("text that is no colour")
            << host({{"tavo_navy", "navy"}, {"slider_input_color", "#12345G"}}) << defaults;
        // An unreadable light colour falls back on the tint of the main colour sent with it, not
        // on the default light colour.
        QTest::newRow("not hex keeps light tint of the sent main")
            << host({{"assessments", "#000000"}, {"assessments_light", "light"}})
            << defaults.copyWith(
                   {.assessments = swatch(0xFF000000), .assessmentsLight = plain(0x1A000000)});
        // Only real booleans count; the text "true" and the number 1 aren't converted.
        QTest::newRow("switches that are not booleans")
            << host({{"hide_drop_shadow", "true"}, {"show_assessment_preview_close_icon", 1}})
            << defaults;
        // Here the optional does hold a value, but not a JSON object, and that is treated like no
        // map.
        QTest::newRow("map that is an array") << host(Json::array({"#000000"})) << defaults;
        QTest::newRow("map that is a text") << host(Json("#000000")) << defaults;
    }

    void fromHost() {
        QFETCH(std::optional<Json>, colors);
        QFETCH(ColorTheme, expected);
        QCOMPARE(colorThemeFromHost(colors), expected);
    }

    void copyWithReplacesOnlyGivenFields() {
        const ColorTheme theme;
        QCOMPARE(theme.copyWith({}), theme);

        const ColorTheme changed =
            theme.copyWith({.hideDropShadow = true, .sliderInputIconColor = plain(0xFF000000)});
        QVERIFY(changed != theme);
        QCOMPARE(changed.hideDropShadow, true);
        QCOMPARE(changed.sliderInputIconColor, std::optional(plain(0xFF000000)));
        // An empty optional means "leave as it is", not "clear": the icon colour set above
        // survives, while false, being a given value, turns the switch back off. So copyWith()
        // can't return a slider colour to null.
        QCOMPARE(changed.copyWith({.hideDropShadow = false, .sliderInputIconColor = {}}),
                 theme.copyWith({.sliderInputIconColor = plain(0xFF000000)}));
    }

    void hashFollowsEquality() {
        const ColorTheme theme;
        const ColorTheme fromHost = colorThemeFromHost(host({{"assessments", "#000000"}}));
        QCOMPARE(qHash(theme), qHash(ColorTheme()));
        // The two texts differ only in the marker and parse to the same colour, so the themes are
        // equal and must hash alike.
        QCOMPARE(qHash(fromHost), qHash(colorThemeFromHost(host({{"assessments", "000000"}}))));
        // Hashing in general allows unequal values to collide; these two checks pin that the
        // assessment colours and the close icon switch do change the hash.
        QVERIFY(qHash(fromHost) != qHash(theme));
        QVERIFY(qHash(theme.copyWith({.showAssessmentPreviewCloseIcon = true})) != qHash(theme));
    }
};

QTEST_GUILESS_MAIN(TestColorTheme)
#include "tst_color_theme.moc"
