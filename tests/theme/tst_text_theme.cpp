/*
 * Turns the JSON styles a host may send into text styles and themes and compares them with the
 * module's defaults and with the parsing rules. The table tests take their rows from the slot of
 * the same name ending in _data: one table goes through the text roles, one through single style
 * objects, one through values that are no style and must leave the defaults alone. The remaining
 * tests cover replacing a role, equality with hash and text form, and the step to a QFont. No test
 * leaves state behind for another.
 */
#include "theme/text_theme.h"

#include <QTest>

using namespace mh;

namespace mh {
// QCOMPARE finds this overload through the namespace of its argument, so it has to sit in mh for a
// failed comparison to print the style. QTest frees the returned text with delete[], which is why
// it comes from QTest::toString and not from a local buffer.
char* toString(const TextStyle& style) {
    return QTest::toString(style.toString());
}
char* toString(const TextTheme& theme) {
    return QTest::toString(theme.toString());
}
} // namespace mh

// Lets a style be a column of a test table. The macro has to stand outside every namespace, hence
// the qualified name.
Q_DECLARE_METATYPE(mh::TextStyle)

namespace {

// The family comes from the code under test, so rows built with this cannot prove it;
// defaultRoles() compares it with a literal as well.
TextStyle volte(double size, int weight) {
    return TextTheme::moduleStyle(size, weight);
}

} // namespace

class TestTextTheme : public QObject {
    Q_OBJECT

private slots:
    // The key serves twice: to find the role and to send a style to it. Body medium and body small
    // have equal defaults, 12 and 500, so these rows cannot tell those two apart.
    void defaultRoles_data() {
        QTest::addColumn<QString>("hostKey");
        QTest::addColumn<TextStyle>("expected");

        QTest::newRow("display large") << "display_large" << volte(45, 800);
        QTest::newRow("display medium") << "display_medium" << volte(45, 700);
        QTest::newRow("display small") << "display_small" << volte(36, 700);
        QTest::newRow("headline large") << "headline_large" << volte(28, 700);
        QTest::newRow("headline medium") << "headline_medium" << volte(24, 600);
        QTest::newRow("headline small") << "headline_small" << volte(22, 600);
        QTest::newRow("title large") << "title_large" << volte(16, 700);
        QTest::newRow("title medium") << "title_medium" << volte(16, 400);
        QTest::newRow("title small") << "title_small" << volte(14, 600);
        QTest::newRow("body large") << "body_large" << volte(14, 500);
        QTest::newRow("body medium") << "body_medium" << volte(12, 500);
        QTest::newRow("body small") << "body_small" << volte(12, 500);
        QTest::newRow("label large") << "label_large" << volte(15, 600);
        QTest::newRow("label medium") << "label_medium" << volte(12, 600);
        QTest::newRow("label small") << "label_small" << volte(10, 700);
    }

    // Each role keeps its default, and a host style sent under its key lands in that role only.
    void defaultRoles() {
        QFETCH(QString, hostKey);
        QFETCH(TextStyle, expected);
        // The role's style is a pointer to a member of TextTheme, so theme.*role->style reads the
        // field that belongs to the key: for "title_small" the one with size 14 and weight 600.
        const auto role =
            std::find_if(kTextRoles.begin(), kTextRoles.end(),
                         [&](const TextRole& r) { return hostKey == QLatin1String(r.hostKey); });
        QVERIFY(role != kTextRoles.end());
        QCOMPARE(textThemeFromHost(std::nullopt).*role->style, expected);
        QCOMPARE(expected.family, std::optional<QString>(QStringLiteral("Volte")));

        // All three values differ from every default in the table, so a style that is only partly
        // taken over shows up.
        const TextStyle sent{.family = QStringLiteral("Other"), .size = 99, .weight = 100};
        Json styles = Json::object();
        styles[hostKey.toStdString()] = {{"font", "Other"}, {"size", 99}, {"weight", 100}};
        // Comparing whole themes also catches a style that reaches a second role.
        TextTheme expectedTheme;
        expectedTheme.*role->style = sent;
        QCOMPARE(textThemeFromHost(styles), expectedTheme);
    }

    // Whole hundreds from 100 to 900 count as weights and anything else gives 400. There is no
    // clamping: 1000 becomes 400, not 900.
    void textStyle_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<TextStyle>("expected");

        QTest::newRow("size only") << R"({"size": 20})" << TextStyle{.size = 20};
        QTest::newRow("everything")
            << R"({"font": "Volte", "weight": 300, "size": 18})"
            << TextStyle{.family = QStringLiteral("Volte"), .size = 18, .weight = 300};
        QTest::newRow("nothing") << "{}" << TextStyle{};
        QTest::newRow("nulls") << R"({"font": null, "weight": null, "size": null})" << TextStyle{};
        QTest::newRow("weight 100") << R"({"weight": 100})" << TextStyle{.weight = 100};
        QTest::newRow("weight 700") << R"({"weight": 700})" << TextStyle{.weight = 700};
        QTest::newRow("weight 800") << R"({"weight": 800})" << TextStyle{.weight = 800};
        QTest::newRow("weight 900") << R"({"weight": 900})" << TextStyle{.weight = 900};
        QTest::newRow("weight 450") << R"({"weight": 450})" << TextStyle{.weight = 400};
        QTest::newRow("weight 0") << R"({"weight": 0})" << TextStyle{.weight = 400};
        QTest::newRow("weight 1000") << R"({"weight": 1000})" << TextStyle{.weight = 400};
        QTest::newRow("weight negative") << R"({"weight": -700})" << TextStyle{.weight = 400};
        QTest::newRow("weight beyond 64 bits")
            << R"({"weight": 18446744073709551615})" << TextStyle{.weight = 400};

        // Members of other types count as missing.
        QTest::newRow("weight as real") << R"({"weight": 700.0})" << TextStyle{.weight = 400};
        QTest::newRow("weight as text") << R"({"weight": "700"})" << TextStyle{.weight = 400};
        QTest::newRow("size as text") << R"({"size": "20"})" << TextStyle{};
        QTest::newRow("font as number") << R"({"font": 3})" << TextStyle{};
        // Unlike the weight, the size may be a real number and stays unrounded here; toFont()
        // rounds it later.
        QTest::newRow("size as real is kept") << R"({"size": 13.5})" << TextStyle{.size = 13.5};
        QTest::newRow("size zero") << R"({"size": 0})" << TextStyle{};
        QTest::newRow("size negative") << R"({"size": -12})" << TextStyle{};
        // The cap itself is still a valid size. Past it the size is left out, not cut down to
        // 1000, just as for zero and negative sizes.
        QTest::newRow("size at the cap") << R"({"size": 1000})" << TextStyle{.size = 1000};
        QTest::newRow("size past the cap") << R"({"size": 1e12})" << TextStyle{};
    }

    void textStyle() {
        QFETCH(QString, json);
        QFETCH(TextStyle, expected);
        QCOMPARE(getTextStyle(Json::parse(json.toStdString())), expected);
    }

    // Nothing is merged with the default: display large starts as Volte, 45, 800, and a host that
    // sends only size 20 gets no family and weight 400.
    void hostStyleReplacesTheWholeRole() {
        const TextTheme theme =
            textThemeFromHost(Json::parse(R"({"display_large": {"size": 20}})"));
        QCOMPARE(theme.displayLarge, (TextStyle{.size = 20, .weight = 400}));
        QCOMPARE(theme.displayMedium, TextTheme().displayMedium);
    }

    void valuesThatAreNoStyleKeepDefaults_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("empty map") << "{}";
        QTest::newRow("null role") << R"({"display_large": null})";
        QTest::newRow("number role") << R"({"display_large": 20})";
        QTest::newRow("text role") << R"({"display_large": "big"})";
        QTest::newRow("array role") << R"({"display_large": [20]})";
        QTest::newRow("unknown role") << R"({"display_huge": {"size": 90}})";
        QTest::newRow("map that is an array") << R"([{"size": 20}])";
        QTest::newRow("map that is null") << "null";
    }

    void valuesThatAreNoStyleKeepDefaults() {
        QFETCH(QString, json);
        QCOMPARE(textThemeFromHost(Json::parse(json.toStdString())), TextTheme());
    }

    void equalityHashAndText() {
        const TextTheme theme;
        // An empty object is a style, unlike null or a number: it replaces Volte, 10, 700 with no
        // family, no size and weight 400.
        const TextTheme changed = textThemeFromHost(Json::parse(R"({"label_small": {}})"));
        QVERIFY(changed != theme);
        QCOMPARE(qHash(theme), qHash(TextTheme()));
        QVERIFY(qHash(changed) != qHash(theme));
        QVERIFY(theme.toString().startsWith(
            QStringLiteral("TextTheme(displayLarge: TextStyle(family: Volte, size: 45, weight: "
                           "800), displayMedium: ")));
        QVERIFY(changed.toString().endsWith(
            QStringLiteral("labelSmall: TextStyle(family: null, size: null, weight: 400))")));
    }

    void toFont() {
        const QFont font = TextTheme().headlineMedium.toFont();
        QCOMPARE(font.family(), QStringLiteral("Volte"));
        QCOMPARE(font.pixelSize(), 24);
        QCOMPARE(font.weight(), QFont::DemiBold);

        // Without a family the application's own font family stays, and 13.5 is rounded to 14
        // because pixel sizes are whole numbers.
        const QFont fallback = TextStyle{.size = 13.5, .weight = 900}.toFont();
        QCOMPARE(fallback.family(), QFont().family());
        QCOMPARE(fallback.pixelSize(), 14);
        QCOMPARE(fallback.weight(), QFont::Black);

        // With no size given, no pixel size may be set: that would turn the point size into -1.
        QCOMPARE(TextStyle{}.toFont().pointSizeF(), QFont().pointSizeF());
    }
};

QTEST_MAIN(TestTextTheme)
#include "tst_text_theme.moc"
