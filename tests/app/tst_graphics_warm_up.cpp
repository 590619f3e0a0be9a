// The graphics driver is warmed up only for the scene graph that will draw with it: a host that
// asks for the software backend must not pay for loading an OpenGL driver it never uses.

#include "app/graphics_warm_up.h"

#include <QFile>
#include <QQuickWindow>
#include <QTest>

using namespace mh;

namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() { qunsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
};

// Whether an OpenGL driver is mapped into this process: Mesa loads one DRI driver. The GL
// dispatch libraries are linked to Qt GUI, so they are no sign.
bool driverLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maps.readAll();
    return text.contains("_dri.so");
}

} // namespace

class TestGraphicsWarmUp : public QObject {
    Q_OBJECT

private slots:
    void init() {
        qunsetenv("QT_QUICK_BACKEND");
        qunsetenv("QMLSCENE_DEVICE");
        QQuickWindow::setSceneGraphBackend(QString());
    }

    void drawsWithOpenGLOnlyOnTheDefaultBackend_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("backend");
        QTest::addColumn<bool>("openGL");
        const QByteArray unset;
        QTest::newRow("nothing asked") << QString() << unset << unset << true;
        QTest::newRow("rhi in the environment") << QString() << unset << QByteArray("rhi") << true;
        QTest::newRow("software in the environment")
            << QString() << unset << QByteArray("software") << false;
        QTest::newRow("software as the old device variable")
            << QString() << QByteArray("softwarecontext") << unset << false;
        QTest::newRow("software asked by the application")
            << QStringLiteral("software") << unset << unset << false;
        QTest::newRow("the application's request over the environment")
            << QStringLiteral("rhi") << unset << QByteArray("software") << true;
        QTest::newRow("the device variable over the backend variable")
            << QString() << QByteArray("openvg") << QByteArray("rhi") << false;
    }
    void drawsWithOpenGLOnlyOnTheDefaultBackend() {
        QFETCH(QString, requested);
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, backend);
        QFETCH(bool, openGL);
        if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
            QSKIP("Qt Quick does not draw with OpenGL here");
        const ScopedVariable deviceVariable("QMLSCENE_DEVICE", device);
        const ScopedVariable backendVariable("QT_QUICK_BACKEND", backend);
        QQuickWindow::setSceneGraphBackend(requested);
        QCOMPARE(quickDrawsWithOpenGL(), openGL);
    }

    // Runs before the next case, which loads the driver for good.
    void softwareBackendLoadsNoDriver() {
        const ScopedVariable backend("QT_QUICK_BACKEND", "software");
        GraphicsWarmUp warmUp;
        warmUp.wait();
        QVERIFY(!driverLoaded());
    }

    // Shows that the case above would see a driver had one been loaded.
    void defaultBackendLoadsTheDriver() {
        GraphicsWarmUp warmUp;
        warmUp.wait();
        if (!driverLoaded())
            QSKIP("no OpenGL driver on this platform");
    }
};

QTEST_MAIN(TestGraphicsWarmUp)
#include "tst_graphics_warm_up.moc"
