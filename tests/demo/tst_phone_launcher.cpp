// demo/phone/install-launcher as a phone's user runs it: the launcher entry and its icon in the
// user's data folder, the entry starting run-demo on the build folder.

#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The entry file lies under m_home, which is new for each test, so whether it exists tells an
// accepted install from a refused one.
class TestPhoneLauncher : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home; // a fresh one for each test

    // Runs the script to its end with the build folder as its only argument. The result is the
    // exit code, or -1 when the script does not start or takes over ten seconds; errors is then
    // left unchanged.
    int install(const QString& build, QString* errors = nullptr) {
        QProcess script;
        auto environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is inherited, so the script still finds its tools through
        // PATH while its output lands in the test's own folder.
        environment.insert("XDG_DATA_HOME", m_home->filePath("data"));
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral(MH_INSTALL_LAUNCHER), {build});
        if (!script.waitForFinished(10000))
            return -1;
        if (errors)
            *errors = QString::fromUtf8(script.readAllStandardError());
        return script.exitCode();
    }

    QString entryFile() const {
        return m_home->filePath("data/applications/movement-health-demo.desktop");
    }

private slots:
    void init() { m_home = std::make_unique<QTemporaryDir>(); }

    void theEntryStartsTheDemoOnTheBuild() {
        QTemporaryDir build;
        QCOMPARE(install(build.path()), 0);
        QSettings entry(entryFile(), QSettings::IniFormat);
        entry.beginGroup("Desktop Entry");
        QCOMPARE(entry.value("Type").toString(), "Application");
        // Two parts, the program and the build folder: a space in either would give more.
        const QStringList exec = entry.value("Exec").toString().split(' ');
        QCOMPARE(exec.size(), 2);
        QVERIFY2(QFileInfo(exec[0]).isExecutable(), qPrintable(exec[0]));
        // Canonical paths make two spellings of one file equal, through links or "..". They are
        // empty for a missing file, which is why the program is checked first.
        QCOMPARE(QFileInfo(exec[0]).canonicalFilePath(),
                 QFileInfo(QStringLiteral(MH_RUN_DEMO)).canonicalFilePath());
        QCOMPARE(exec[1], build.path());
        QCOMPARE(entry.value("Icon").toString(), "movement-health-demo");

        // A null image means that the icon is missing or cannot be decoded.
        const QImage icon(
            m_home->filePath("data/icons/hicolor/scalable/apps/movement-health-demo.svg"));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(64, 64));

        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        // The checks above have already passed by here, so a skip leaves out only the validator's
        // opinion.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QProcess validate;
        validate.start(validator, {entryFile()});
        QVERIFY(validate.waitForFinished(10000));
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    }

    // An Exec line splits at spaces and reads quotes and dollars: such a path is refused rather
    // than written into an entry that starts something else.
    void aPathAnExecLineWouldMisreadIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("space") << "my build";
        QTest::newRow("quote") << "it's";
        QTest::newRow("dollar") << "$HOME";
        QTest::newRow("field code") << "build%f";
    }
    void aPathAnExecLineWouldMisreadIsRefused() {
        QFETCH(QString, name);
        QTemporaryDir parent;
        // The folder really exists, so the refusal comes from its name.
        QVERIFY(QDir(parent.path()).mkdir(name));
        QString errors;
        QCOMPARE(install(parent.filePath(name), &errors), 1);
        QVERIFY2(errors.contains("spaces or quotes"), qPrintable(errors));
        QVERIFY(!QFile::exists(entryFile()));
    }
};

QTEST_MAIN(TestPhoneLauncher)
#include "tst_phone_launcher.moc"
