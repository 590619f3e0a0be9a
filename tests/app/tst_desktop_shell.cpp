// The stand-in host's picture of its window (--screenshot and the gallery): it must come on
// every scene graph backend, also on one that draws a still page once and then no more.

#include "app/desktop_shell.h"

#include <QQuickWindow>
#include <QTest>

using namespace mh;

class TestDesktopShell : public QObject {
    Q_OBJECT

private slots:
    void pictureOfTheFirstPageComes() {
        DesktopShell shell;
        shell.sendSettings(QStringLiteral("{}"));
        QVERIFY(shell.show());
        QQuickWindow* window = shell.window();
        QVERIFY(window);
        QImage picture;
        grabWhenShown(window, [&picture](const QImage& grabbed) { picture = grabbed; });
        QTRY_VERIFY_WITH_TIMEOUT(!picture.isNull(), 10000);
        QCOMPARE(picture.size(), window->size() * window->devicePixelRatio());
        // The directory page's header, in the theme's navy, and not an empty frame.
        const QColor header = picture.pixelColor(picture.width() / 4, 4);
        QVERIFY2(header.blue() > header.red() + 40, qPrintable(header.name()));
    }

    // A phone held upright: the window is taller than wide and tells the platform so.
    void theWindowIsPortrait() {
        DesktopShell shell;
        QVERIFY(shell.show());
        QQuickWindow* window = shell.window();
        QVERIFY(window);
        QCOMPARE(window->contentOrientation(), Qt::PortraitOrientation);
        QVERIFY(window->height() > window->width());
    }
};

QTEST_MAIN(TestDesktopShell)
#include "tst_desktop_shell.moc"
