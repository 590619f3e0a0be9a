/*
 * Compiles small translation files into a temporary folder, then creates translators over that
 * folder and looks up one known text to see which language is in force. Installed translators
 * belong to the whole application, so a lookup made anywhere sees them. For that reason the tests
 * create their translators in a scope or reset them by hand, and two of them check that the source
 * text is back afterwards.
 */
#include "ui/bridge/module_translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace mh;

namespace {

// Looked up afresh at each call, so the result follows whichever translators are installed at that
// moment. Context and source text must match the entry written in initTestCase, or the lookup
// falls back to "Assessments".
QString directoryTitle() {
    return QCoreApplication::translate("DirectoryPage", "Assessments");
}

} // namespace

// The module's translations: found by the locale's language, installed for as long as their
// module lives, each module's its own.
class TestModuleTranslator : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // A French translation of one text, made with the translation tools as the build makes them.
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QFile ts(m_folder.filePath(QStringLiteral("movement_health_fr.ts")));
        QVERIFY(ts.open(QIODevice::WriteOnly));
        // The bytes c3 89 are "É" in UTF-8, matching the declared encoding. The escape ends at the
        // "v", which is not a hex digit.
        ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                 "<TS version=\"2.1\" language=\"fr\"><context><name>DirectoryPage</name>"
                 "<message><source>Assessments</source><translation>\xc3\x89valuations"
                 "</translation></message></context></TS>\n");
        // Closing flushes the buffered text to disk, which the copy below and lrelease both read.
        ts.close();
        // An English file too, which must never stand in for the source texts.
        QVERIFY(
            QFile::copy(ts.fileName(), m_folder.filePath(QStringLiteral("movement_health_en.ts"))));
        for (const char* language : {"fr", "en"}) {
            const QString name = QStringLiteral("movement_health_%1").arg(QLatin1String(language));
            // Blocks until lrelease ends. A tool that cannot be started gives a negative status,
            // so the comparison with 0 catches that too.
            const int status = QProcess::execute(
                QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                {QStringLiteral("-silent"), m_folder.filePath(name + QStringLiteral(".ts")),
                 QStringLiteral("-qm"), m_folder.filePath(name + QStringLiteral(".qm"))});
            QCOMPARE(status, 0);
        }
    }

    void loadsTheLocalesLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << true
                                << QStringLiteral("\u00c9valuations");
        QTest::newRow("French of Canada, by its language")
            << QLocale(QLocale::French, QLocale::Canada) << true
            << QStringLiteral("\u00c9valuations");
        QTest::newRow("German, not translated")
            << QLocale(QLocale::German) << false << QStringLiteral("Assessments");
        // The English file holds the French text, so loading it would show "Évaluations" here.
        QTest::newRow("English, the source texts")
            << QLocale(QLocale::English) << false << QStringLiteral("Assessments");
    }
    void loadsTheLocalesLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(bool, installed);
        QFETCH(QString, shown);
        {
            ModuleTranslator translator(nullptr, locale, m_folder.path());
            QCOMPARE(translator.installed(), installed);
            QCOMPARE(directoryTitle(), shown);
        }
        // The block above has destroyed the translator, so its text must be gone.
        QCOMPARE(directoryTitle(), QStringLiteral("Assessments"));
    }

    // Two modules in one process: closing one leaves the other's texts translated.
    void eachModuleKeepsItsOwn() {
        const QLocale french(QLocale::French);
        auto first = std::make_unique<ModuleTranslator>(nullptr, french, m_folder.path());
        auto second = std::make_unique<ModuleTranslator>(nullptr, french, m_folder.path());
        // Both loaded the same file, so the second must still answer once the first is removed.
        first.reset();
        QCOMPARE(directoryTitle(), QStringLiteral("\u00c9valuations"));
        second.reset();
        QCOMPARE(directoryTitle(), QStringLiteral("Assessments"));
    }

    // French would load from the real folder, so only the missing path can make this fail to
    // install.
    void noFolderNoTranslation() {
        ModuleTranslator translator(nullptr, QLocale(QLocale::French),
                                    m_folder.filePath(QStringLiteral("missing")));
        QVERIFY(!translator.installed());
        QCOMPARE(directoryTitle(), QStringLiteral("Assessments"));
    }
};

QTEST_MAIN(TestModuleTranslator)
#include "tst_module_translator.moc"
