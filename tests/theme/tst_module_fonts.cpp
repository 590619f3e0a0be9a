#include "theme/module_fonts.h"
#include "theme/text_theme.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace mh;

namespace {

// The faces loaded into the application's font database so far (its ids count up from 0). The
// machine may have the same family installed, so the system's fonts tell nothing.
int loadedFaces() {
    int id = 0;
    while (!QFontDatabase::applicationFontFamilies(id).isEmpty())
        ++id;
    return id;
}

QString styleOf(int weight) {
    const QFontInfo info(TextTheme::moduleStyle(16, weight).toFont());
    return info.family() + QLatin1Char(' ') + info.styleName().remove(QLatin1Char(' '));
}

} // namespace

class TestModuleFonts : public QObject {
    Q_OBJECT

private slots:
    // Where the machine has the family installed, its faces serve and none of ours loads; the
    // second run of this test hides the machine's fonts.
    void initTestCase() {
        m_installed = QFontDatabase::families().contains(QStringLiteral("Inter"));
        qInfo("Inter installed on this machine: %s", m_installed ? "yes" : "no");
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
            QVERIFY(!m_installed);
    }

    void embedsNineFaces() {
        const int embedded =
            QDir(QStringLiteral(":/fonts"), QStringLiteral("*.otf"), QDir::Name, QDir::Files)
                .count();
        QCOMPARE(embedded, 9);
    }

    // Before any style asks for a face.
    void noFaceLoadsBeforeAStyleAsks() { QCOMPARE(loadedFaces(), 0); }

    void aStyleLoadsTheFaceOfItsWeight_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("faces");
        QTest::newRow("100") << 100 << "Thin" << 1;
        QTest::newRow("400") << 400 << "Regular" << 2;
        QTest::newRow("600") << 600 << "SemiBold" << 3;
        QTest::newRow("again 400") << 400 << "Regular" << 3;
        QTest::newRow("900") << 900 << "Black" << 4;
    }

    void aStyleLoadsTheFaceOfItsWeight() {
        QFETCH(int, weight);
        QFETCH(QString, style);
        QFETCH(int, faces);
        QCOMPARE(styleOf(weight), QStringLiteral("Inter ") + style);
        QCOMPARE(loadedFaces(), m_installed ? 0 : faces);
    }

    void weightsBetweenOrBeyondTheFacesTakeTheNearest_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("faces");
        QTest::newRow("340: Light") << 340 << 5;
        QTest::newRow("0: Thin") << 0 << 5;
        QTest::newRow("-5000: Thin") << -5000 << 5;
        QTest::newRow("160: ExtraLight") << 160 << 6;
        QTest::newRow("100000: Black") << 100000 << 6;
    }

    void weightsBetweenOrBeyondTheFacesTakeTheNearest() {
        QFETCH(int, weight);
        QFETCH(int, faces);
        QVERIFY(loadModuleFontWeight(weight));
        QCOMPARE(loadedFaces(), m_installed ? 0 : faces);
    }

    void otherFamiliesLoadNoFace() {
        const int before = loadedFaces();
        TextStyle{.family = QStringLiteral("Serif"), .size = 12, .weight = 200}.toFont();
        TextStyle{.family = std::nullopt, .size = 12, .weight = 500}.toFont();
        QCOMPARE(loadedFaces(), before);
    }

private:
    bool m_installed = false;
};

QTEST_MAIN(TestModuleFonts)
#include "tst_module_fonts.moc"
