/*
 * Checks the pictures drawn ahead of time in place of live effects, without opening a window. One
 * test calls renderShadow directly; the others ask ShadowImageProvider and TintedIconProvider for
 * a picture by its id, as an Image element would through its source. An id is a text of parts
 * split by slashes, and one that breaks the rules must give a null image. The good pictures are
 * then compared pixel by pixel, with small tolerances for rounding.
 */
#include "ui/bridge/shadow_image_provider.h"
#include "ui/bridge/tinted_icon_provider.h"

#include <QImageReader>
#include <QTest>

using namespace mh;

namespace {

int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

} // namespace

// The pictures that stand in for live effects: shadows blurred once and icons tinted once.
class TestDrawnPictures : public QObject {
    Q_OBJECT

private slots:
    void shadowIsTheBlurredShapeInItsColour_data() {
        QTest::addColumn<QSize>("shape");
        QTest::addColumn<qreal>("cornerRadius");
        QTest::addColumn<int>("kernel");
        QTest::newRow("card") << QSize(45, 45) << 10.0 << 12;
        QTest::newRow("circle button") << QSize(35, 35) << 17.5 << 12;
        QTest::newRow("square bar") << QSize(60, 20) << 0.0 << 8;
        QTest::newRow("no blur") << QSize(10, 10) << 0.0 << 0;
    }

    void shadowIsTheBlurredShapeInItsColour() {
        QFETCH(QSize, shape);
        QFETCH(qreal, cornerRadius);
        QFETCH(int, kernel);
        // Qt reads eight hex digits as alpha first, so this is black with alpha 0x29 = 41 of 255.
        const QColor color = QColor::fromString("#29000000");
        // The deviation follows from the kernel: for 12 it is 13 / 3.3333 = 3.9, the value found
        // in the ids further down.
        const QImage shadow =
            renderShadow(shape, cornerRadius, kernel, (kernel + 1) / 3.3333, color);
        // The blur reaches one kernel beyond the shape on each side: a 45 point card with kernel
        // 12 gives 45 + 24 = 69 pixels.
        QCOMPARE(shadow.size(), shape + QSize(2 * kernel, 2 * kernel));
        const int w = shadow.width();
        const int h = shadow.height();
        // Under the middle of the shape: the colour itself; the rows and columns mirror (to the
        // rounding of the shape's antialiased edge).
        QVERIFY(qAbs(alphaAt(shadow, w / 2, h / 2) - color.alpha()) <= 1);
        for (int x = 0; x < w; ++x)
            QVERIFY(qAbs(alphaAt(shadow, x, h / 2) - alphaAt(shadow, w - 1 - x, h / 2)) <= 1);
        for (int y = 0; y < h; ++y)
            QVERIFY(qAbs(alphaAt(shadow, w / 2, y) - alphaAt(shadow, w / 2, h - 1 - y)) <= 1);
        // Fading out towards the edge of the picture, and never darker than the colour.
        for (int x = 1; x <= w / 2; ++x)
            QVERIFY(alphaAt(shadow, x - 1, h / 2) <= alphaAt(shadow, x, h / 2));
        // The corner must be nearly clear, below 41 / 4 = 10 in whole numbers. Without a blur
        // there is no margin, and the corner pixel belongs to the shape itself.
        if (kernel > 0)
            QVERIFY(alphaAt(shadow, 0, 0) < color.alpha() / 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb pixel = shadow.pixel(x, y);
                QVERIFY(qAlpha(pixel) <= color.alpha() && qRed(pixel) == 0);
            }
        }
    }

    void shadowIdsOutOfShapeOrRangeGiveNoPicture_data() {
        // The parts are width, height, corner radius, kernel, deviation, colour and scale,
        // optionally followed by a face's colour, x and y. Each bad row spoils one thing in an
        // otherwise good id, so a failure points to one check.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("size");
        QTest::newRow("card") << "45/45/10/12/3.9000/29000000/1" << QSize(69, 69);
        // The scale multiplies the margin too: (45 + 24) * 3 = 207.
        QTest::newRow("card at 3 pixels a point")
            << "45/45/10/12/3.9000/29000000/3" << QSize(207, 207);
        // Six digits are a colour without alpha, hence opaque. The size is 10 + 4 by 4 + 4.
        QTest::newRow("opaque colour") << "10/4/0/2/0.9/000000/1" << QSize(14, 8);
        QTest::newRow("too few parts") << "45/45/10/12/29000000/1" << QSize();
        QTest::newRow("not a number") << "45/x/10/12/3.9/29000000/1" << QSize();
        QTest::newRow("empty shape") << "0/45/10/12/3.9/29000000/1" << QSize();
        QTest::newRow("huge shape") << "100000/45/10/12/3.9/29000000/1" << QSize();
        QTest::newRow("huge kernel") << "45/45/10/5000/3.9/29000000/1" << QSize();
        QTest::newRow("no deviation") << "45/45/10/12/0/29000000/1" << QSize();
        QTest::newRow("not a colour") << "45/45/10/12/3.9/nocolour/1" << QSize();
        QTest::newRow("no scale") << "45/45/10/12/3.9/29000000/0" << QSize();
        QTest::newRow("huge scale") << "45/45/10/12/3.9/29000000/40" << QSize();
        QTest::newRow("card with its face")
            << "45/45/10/12/3.9/29000000/1/f7f3ee/10/9" << QSize(69, 69);
        QTest::newRow("face not a colour") << "45/45/10/12/3.9/29000000/1/nocolour/10/9" << QSize();
        // The face is as wide as the shape, so at x = 25 it would end at 70, one point past the
        // picture's 69.
        QTest::newRow("face out of the picture")
            << "45/45/10/12/3.9/29000000/1/f7f3ee/25/9" << QSize();
        QTest::newRow("face before the picture")
            << "45/45/10/12/3.9/29000000/1/f7f3ee/10/-1" << QSize();
        // A face needs all three of its parts; with only some of them the whole id is refused,
        // rather than drawn without the face.
        QTest::newRow("face without its place")
            << "45/45/10/12/3.9/29000000/1/f7f3ee/10" << QSize();
    }

    void shadowIdsOutOfShapeOrRangeGiveNoPicture() {
        QFETCH(QString, id);
        QFETCH(QSize, size);
        ShadowImageProvider provider;
        QSize reported;
        const QImage image = provider.requestImage(id, &reported, {});
        // A null image has the size 0 by 0, whereas the default QSize in the rows is -1 by -1, so
        // the expected value is translated. The reported size is checked only for a picture that
        // was made.
        QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
        if (size.isValid())
            QCOMPARE(reported, size);
    }

    // A card drawn over its own shadow, in its place in the picture: opaque inside, the shadow
    // alone beyond the face's edge, at every scale.
    void faceIsDrawnOverItsShadow_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1 pixel a point") << 1;
        QTest::newRow("3 pixels a point") << 3;
    }

    void faceIsDrawnOverItsShadow() {
        QFETCH(int, scale);
        ShadowImageProvider provider;
        // The shape starts at (12, 12), behind the kernel's margin, and the face at (10, 9): the
        // shadow therefore lies 2 points to the right of the card and 3 below it.
        const QImage both = provider.requestImage(
            QStringLiteral("45/45/10/12/3.9000/29000000/%1/f7f3ee/10/9").arg(scale), nullptr, {});
        const QImage shadow = provider.requestImage(
            QStringLiteral("45/45/10/12/3.9000/29000000/%1").arg(scale), nullptr, {});
        QCOMPARE(both.size(), shadow.size());
        // The face from (10, 9) to (55, 54) points, its corners rounded by 10.
        for (const QPoint& p : {QPoint(11, 30), QPoint(54, 30), QPoint(32, 10), QPoint(32, 53)})
            QCOMPARE(both.pixel(p * scale), qRgb(0xf7, 0xf3, 0xee));
        // Four points just outside the edges, then two inside the face's square but cut off by its
        // corners: (11, 10) is 9 points each way from the corner's centre (20, 19), about 12.7
        // away and so beyond the radius of 10.
        for (const QPoint& p : {QPoint(8, 30), QPoint(57, 30), QPoint(32, 7), QPoint(32, 56),
                                QPoint(11, 10), QPoint(54, 53)})
            QCOMPARE(both.pixel(p * scale), shadow.pixel(p * scale));
    }

    // The icon's alpha in the colour, within the requested size in its aspect ratio.
    void iconIsTintedAtTheRequestedSize() {
        const QString icon = QStringLiteral("qrc:/assets/icon_close.svg");
        TintedIconProvider provider;
        QSize reported;
        const QImage tinted =
            provider.requestImage(QStringLiteral("ff2e5e4e/") + icon, &reported, QSize(40, 20));
        QVERIFY(!tinted.isNull());
        QCOMPARE(reported, tinted.size());
        QVERIFY(tinted.width() <= 40 && tinted.height() <= 20);
        // QImageReader takes resource paths starting with ":/", not the "qrc:" address. Reading
        // the icon at the tinted picture's own size makes the two comparable pixel by pixel.
        QImageReader reader(QStringLiteral(":/assets/icon_close.svg"));
        reader.setScaledSize(tinted.size());
        const QImage original = reader.read().convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < tinted.height(); ++y) {
            for (int x = 0; x < tinted.width(); ++x) {
                const QColor pixel = tinted.pixelColor(x, y);
                QVERIFY(qAbs(pixel.alpha() - qAlpha(original.pixel(x, y))) <= 1);
                // Faint pixels are checked for alpha alone: where colour is stored multiplied by
                // alpha, little of it is left there and rounding would exceed the tolerance of 2.
                if (pixel.alpha() < 128)
                    continue;
                ++drawn;
                QVERIFY(qAbs(pixel.red() - 0x2e) <= 2 && qAbs(pixel.green() - 0x5e) <= 2 &&
                        qAbs(pixel.blue() - 0x4e) <= 2);
            }
        }
        // Without a single well covered pixel the colour check above would never have run, and an
        // empty picture would pass.
        QVERIFY(drawn > 0);
    }

    // Only the module's own pictures are read: a file or network address gives nothing.
    void iconIdsOutsideTheModuleGiveNoPicture_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("a file") << "ff000000/file:///etc/hostname";
        // After the colour and its slash the address is "/etc/hostname", a plain path with no
        // scheme.
        QTest::newRow("a path") << "ff000000//etc/hostname";
        QTest::newRow("network") << "ff000000/https://example.test/icon.svg";
        // What stands before the first slash here is "qrc:", which is no colour.
        QTest::newRow("no colour") << "qrc:/assets/icon_close.svg";
        QTest::newRow("bad colour") << "zz/qrc:/assets/icon_close.svg";
        // The form is right, but no such resource exists; that too must end in a null image.
        QTest::newRow("missing picture") << "ff000000/qrc:/assets/none.svg";
    }

    void iconIdsOutsideTheModuleGiveNoPicture() {
        QFETCH(QString, id);
        TintedIconProvider provider;
        QVERIFY(provider.requestImage(id, nullptr, QSize(24, 24)).isNull());
    }
};

QTEST_MAIN(TestDrawnPictures)
#include "tst_drawn_pictures.moc"
