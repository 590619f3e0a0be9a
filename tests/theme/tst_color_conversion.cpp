/*
 * Checks how hex texts become colours and how one colour becomes a swatch of ten shades. The
 * parsing and shade tests are table-driven: Qt Test runs the function once for each row of the
 * matching _data function. The other tests look at the swatch's keys, its limits at white and
 * black, its text, equality and hash.
 */
#include "theme/color_conversion.h"

#include <QTest>

using namespace mh;

// Lets the optional colour travel through the test table, which stores its cells as QVariant.
Q_DECLARE_METATYPE(std::optional<QRgb>)

class TestColorConversion : public QObject {
    Q_OBJECT

private slots:
    void fromHex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QRgb>>("expected");

        QTest::newRow("RRGGBB is opaque") << "3E66B9" << std::optional<QRgb>(0xFF3E66B9);
        QTest::newRow("#RRGGBB is opaque") << "#3E66B9" << std::optional<QRgb>(0xFF3E66B9);
        QTest::newRow("lower case") << "#3e66b9" << std::optional<QRgb>(0xFF3E66B9);
        QTest::newRow("#AARRGGBB keeps alpha") << "#803E66B9" << std::optional<QRgb>(0x803E66B9);
        QTest::newRow("AARRGGBB keeps alpha") << "80FFFFFF" << std::optional<QRgb>(0x80FFFFFF);
        // Three digits get no opaque alpha as six do: FFF is read as the number 0xFFF, which
        // leaves the alpha at 0.
        QTest::newRow("short form not expanded") << "#FFF" << std::optional<QRgb>(0x00000FFF);
        QTest::newRow("marker anywhere") << "3E66B9#" << std::optional<QRgb>(0xFF3E66B9);
        QTest::newRow("black") << "#000000" << std::optional<QRgb>(0xFF000000);
        QTest::newRow("empty") << "" << std::optional<QRgb>();
        QTest::newRow("marker only") << "#" << std::optional<QRgb>();
        QTest::newRow("not hex") << "#GG66B9" << std::optional<QRgb>();
        QTest::newRow("colour name") << "red" << std::optional<QRgb>();
        QTest::newRow("second marker") << "##3E66B9" << std::optional<QRgb>();
        QTest::newRow("blank inside") << "#3E 6B9" << std::optional<QRgb>();
        // A sign and a 0x prefix are forms that number parsers often accept, so these rows pin
        // that they give no colour.
        QTest::newRow("sign") << "+3E66B9" << std::optional<QRgb>();
        QTest::newRow("0x prefix") << "0x3E66B9" << std::optional<QRgb>();
        QTest::newRow("more than 32 bits") << "#FF803E66B9" << std::optional<QRgb>();
    }

    void fromHex() {
        QFETCH(QString, text);
        QFETCH(std::optional<QRgb>, expected);
        QCOMPARE(HexColor::fromHex(text), expected);
    }

    void swatchShades_data() {
        QTest::addColumn<int>("shade");
        QTest::addColumn<QRgb>("expected");

        // Shade 50 goes 0.45 of the way to white: red 62 + 193 x 0.45 = 148.85, rounded to 149,
        // which is 0x95.
        QTest::newRow("50") << 50 << QRgb(0xFF95ABD9);
        // Shade 100 goes 0.4 of the way: red 62 + 193 x 0.4 = 139.2, which gives 0x8B.
        QTest::newRow("100") << 100 << QRgb(0xFF8BA3D5);
        // Half-way values (70 x 0.45 = 31.5 on blue) round away from zero.
        QTest::newRow("500 is the colour") << 500 << QRgb(0xFF3E66B9);
        // Shade 900 keeps 0.6 of each channel: red 62 x 0.6 = 37.2, which gives 0x25.
        QTest::newRow("900") << 900 << QRgb(0xFF253D6F);
    }

    void swatchShades() {
        QFETCH(int, shade);
        QFETCH(QRgb, expected);
        const MaterialColor swatch = ColorConversion::toMaterialColor(0xFF3E66B9);
        QCOMPARE(swatch.shades.at(shade), expected);
    }

    void swatchKeysAndValue() {
        // A half-transparent colour shows the split: value keeps the alpha 0x80, while the shades
        // are opaque, 500 included.
        const MaterialColor swatch = ColorConversion::toMaterialColor(0x803E66B9);
        QCOMPARE(swatch.value, QRgb(0x803E66B9));
        std::vector<int> keys;
        for (const auto& [key, shade] : swatch.shades) {
            keys.push_back(key);
            QCOMPARE(qAlpha(shade), 255);
        }
        // Compared in the order of iteration, so the shades must also come out in ascending order.
        QCOMPARE(keys, (std::vector<int>{50, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
        QCOMPARE(swatch.shades.at(500), QRgb(0xFF3E66B9));
    }

    void swatchOfExtremes() {
        // White only darkens past 500 and black only lightens before it.
        const MaterialColor white = ColorConversion::toMaterialColor(0xFFFFFFFF);
        const MaterialColor black = ColorConversion::toMaterialColor(0xFF000000);
        QCOMPARE(white.shades.at(50), qRgb(255, 255, 255));
        // 255 x 0.6 = 153.
        QCOMPARE(white.shades.at(900), qRgb(153, 153, 153));
        // 255 x 0.45 = 114.75, rounded to 115.
        QCOMPARE(black.shades.at(50), qRgb(115, 115, 115));
        QCOMPARE(black.shades.at(900), qRgb(0, 0, 0));
    }

    void textAndEquality() {
        // Only value is set, so there are no shades. That alone makes it unequal to the swatch of
        // the same colour and gives it a different text.
        const MaterialColor plain{.value = 0xFF3E66B9};
        const MaterialColor swatch = ColorConversion::toMaterialColor(0xFF3E66B9);
        QCOMPARE(plain.toString(), QStringLiteral("#FF3E66B9"));
        QCOMPARE(swatch.toString(), QStringLiteral("MaterialColor(#FF3E66B9)"));
        QVERIFY(plain != swatch);
        QCOMPARE(swatch, ColorConversion::toMaterialColor(0xFF3E66B9));
        QCOMPARE(qHash(swatch), qHash(ColorConversion::toMaterialColor(0xFF3E66B9)));
        QCOMPARE(swatch.color(), QColor(0x3E, 0x66, 0xB9));
    }
};

// Runs on QCoreApplication, so no display is needed. The .moc include below belongs to the
// Q_OBJECT class, which is declared in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestColorConversion)
#include "tst_color_conversion.moc"
