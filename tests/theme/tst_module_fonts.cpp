#include "theme/module_fonts.h"
#include "theme/text_theme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace mh;

class TestModuleFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QElapsedTimer timer;
        timer.start();
        m_loaded = registerModuleFonts();
        qInfo("registerModuleFonts() took %.2f ms", timer.nsecsElapsed() / 1e6);
    }

    void loadsEveryEmbeddedFile() {
        const int embedded =
            QDir(QStringLiteral(":/fonts"), QStringLiteral("*.otf"), QDir::Name, QDir::Files)
                .count();
        QCOMPARE(embedded, 9);
        QCOMPARE(m_loaded, embedded);
    }

    void moduleFamilyResolvesToTheEmbeddedFont_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        QTest::newRow("100") << 100 << "Thin";
        QTest::newRow("400") << 400 << "Regular";
        QTest::newRow("600") << 600 << "SemiBold";
        QTest::newRow("800") << 800 << "ExtraBold";
        QTest::newRow("900") << 900 << "Black";
    }

    void moduleFamilyResolvesToTheEmbeddedFont() {
        QFETCH(int, weight);
        QFETCH(QString, style);
        const QFontInfo info(TextTheme::moduleStyle(16, weight).toFont());
        QCOMPARE(info.family(), QStringLiteral("Inter"));
        QCOMPARE(info.styleName().remove(QLatin1Char(' ')), style);
    }

private:
    int m_loaded = 0;
};

QTEST_MAIN(TestModuleFonts)
#include "tst_module_fonts.moc"
