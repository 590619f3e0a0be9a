// demo/run-demo around the real backend and a stand-in for the desktop shell that reports what
// it was handed.

#include "loopback_http.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <unistd.h>

using namespace mh;
using namespace mh::test;

namespace {

// Writes its arguments, the settings file's mode and content to $MH_STUB_REPORT, then waits
// for "$MH_STUB_REPORT.release" and exits 3. A Ctrl-C ends it as it ends the shell, also when
// it lands between two of its sleeps (bash would otherwise go on with the loop).
const char* const stubApp = R"(#!/usr/bin/env bash
trap 'exit 130' INT
report=$MH_STUB_REPORT
{ printf '%s\n' "$@"; stat -c %a "$2"; cat "$2"; } >"$report.part"
mv "$report.part" "$report"
for _ in $(seq 600); do [ -e "$report.release" ] && exit 3; sleep 0.05; done
exit 4
)";

// arguments holds what the shell was started with, so arguments[1] is the path of the settings
// file. mode is the octal text printed by stat, such as "600". A default-made Report has no
// arguments and null settings, so a check of the argument count or of is_object() fails on it.
struct Report {
    QStringList arguments;
    QString mode;
    Json settings;
};

} // namespace

// The tests share one folder tree, one report path and one QProcess, so a test has to see its run
// finish before the next one starts. A run goes through start(), then waitForReport(), then a
// release file or a signal, and at the end verifyCleanedUp(). The refused runs skip the middle
// because the shell is not reached.
class TestRunDemo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void handsTheShellALiveBackendAndCleansUp();
    void ctrlCStopsEverything();
    void startsOnTheGivenPage_data();
    void startsOnTheGivenPage();
    void refusesToRun_data();
    void refusesToRun();

private:
    void start(const QStringList& arguments);
    Report waitForReport();
    void verifyCleanedUp(const Json& settings);

    // Declared before m_runDemo and so destroyed after it: a process still running is killed
    // before its folders are deleted.
    QTemporaryDir m_root;
    QString m_build;
    QString m_tmp;
    QString m_report;
    QProcess m_runDemo;
};

// Builds the tree that run-demo expects: the real backend through a symbolic link, and the stub
// script where the shell would be. A failure here makes Qt Test skip the test functions.
void TestRunDemo::initTestCase() {
    QVERIFY(m_root.isValid());
    m_build = m_root.filePath(QStringLiteral("build"));
    QVERIFY(QDir().mkpath(m_build + QStringLiteral("/demo/backend")));
    QVERIFY(QDir().mkpath(m_build + QStringLiteral("/src/app")));
    QVERIFY(QFile::link(QStringLiteral(MH_DEMO_BACKEND),
                        m_build + QStringLiteral("/demo/backend/movement-health-demo-backend")));
    QFile app(m_build + QStringLiteral("/src/app/movement-health"));
    QVERIFY(app.open(QIODevice::WriteOnly));
    app.write(stubApp);
    app.close();
    // A file created through QFile is not executable, so without this step the stub could not be
    // started in place of the shell.
    QVERIFY(app.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // A second tree with a backend but no shell, so that the "shell not built" row gets past the
    // check for the backend.
    const QString backendOnly = m_root.filePath(QStringLiteral("backend-only/demo/backend"));
    QVERIFY(QDir().mkpath(backendOnly));
    QVERIFY(QFile::link(QStringLiteral(MH_DEMO_BACKEND),
                        backendOnly + QStringLiteral("/movement-health-demo-backend")));
    // Becomes TMPDIR of the runs. It starts out empty, so whatever is in it after a run was left
    // by that run.
    m_tmp = m_root.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(m_tmp));
    m_report = m_root.filePath(QStringLiteral("report"));
}

// A leftover report would be taken for that of the new run, and a leftover release file would let
// the stub exit at once.
void TestRunDemo::init() {
    QFile::remove(m_report);
    QFile::remove(m_report + QStringLiteral(".release"));
}

void TestRunDemo::start(const QStringList& arguments) {
    // Starts from the inherited environment because the scripts still need PATH to find bash and
    // the tools they call.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), m_tmp);
    environment.insert(QStringLiteral("MH_STUB_REPORT"), m_report);
    m_runDemo.setProcessEnvironment(environment);
    // Its own process group, so that a Ctrl-C can be sent to the whole of it.
    m_runDemo.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_runDemo.start(QStringLiteral(MH_RUN_DEMO), arguments);
    QVERIFY(m_runDemo.waitForStarted());
}

// Waits up to 20 seconds for the report. The stub writes to a ".part" file and renames it, so once
// the report exists it is complete. On a timeout the empty Report makes the caller's own checks
// fail.
Report TestRunDemo::waitForReport() {
    if (!QTest::qWaitFor([&] { return QFile::exists(m_report); }, 20000))
        return {};
    QFile file(m_report);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Taken apart from the back, as the number of arguments varies. "--settings", a path, "600",
    // one line of JSON and the empty piece after the last newline leave the first two as
    // arguments. This relies on the settings being a single line that ends in a newline.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast(); // after the final newline
    const QString settings = lines.takeLast();
    const QString mode = lines.takeLast();
    // Parsing without exceptions turns broken JSON into a discarded value, for which is_object()
    // is false.
    return {lines, mode, Json::parse(settings.toStdString(), nullptr, false)};
}

// Call it after run-demo has finished, with settings that contain "apiBaseUrl": the port is read
// from there, as the test does not choose it.
void TestRunDemo::verifyCleanedUp(const Json& settings) {
    const auto port =
        QUrl(QString::fromStdString(settings["apiBaseUrl"].get<std::string>())).port();
    QVERIFY(refusesConnections(static_cast<quint16>(port)));
    // Hidden is needed as well, since a leftover whose name starts with a dot would otherwise go
    // unnoticed.
    QVERIFY2(QDir(m_tmp).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             "run-demo left its temporary folder behind");
}

void TestRunDemo::handsTheShellALiveBackendAndCleansUp() {
    // The space in "a file.png" tests the quoting in the script: split into two words, it would
    // give five arguments instead of four.
    start({m_build, QStringLiteral("--screenshot"), QStringLiteral("a file.png")});
    const Report report = waitForReport();
    QCOMPARE(report.arguments.size(), 4);
    QCOMPARE(report.arguments[0], QStringLiteral("--settings"));
    QVERIFY(report.arguments[1].startsWith(m_tmp + QLatin1Char('/')));
    QCOMPARE(report.arguments.sliced(2),
             (QStringList{QStringLiteral("--screenshot"), QStringLiteral("a file.png")}));
    QCOMPARE(report.mode, QStringLiteral("600"));
    // Looks at the folder around the settings file. The mask 0x0077 keeps the bits of group and
    // others, so mode 700 leaves nothing, while 750 would leave 0x0050 and fail.
    QCOMPARE(QFileInfo(QFileInfo(report.arguments[1]).path()).permissions() & 0x0077,
             QFile::Permissions());

    const Json& settings = report.settings;
    QVERIFY(settings.is_object());
    // The five are apiKey, userId, startingPage, apiBaseUrl and workout_categories, each checked
    // below. A new key in the settings needs a change here too.
    QCOMPARE(settings.size(), 5u);
    const auto field = [&](const char* key) {
        return QString::fromStdString(settings.value(key, std::string()));
    };
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{48}$")).match(field("apiKey")).hasMatch());
    QCOMPARE(field("userId"), QStringLiteral("demo-user"));
    QCOMPARE(field("startingPage"), QStringLiteral("directory"));
    QVERIFY(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:[0-9]+$"))
                .match(field("apiBaseUrl"))
                .hasMatch());

    QNetworkAccessManager network;
    const QUrl list(field("apiBaseUrl") + QStringLiteral("/api/v1/assessments"));
    QCOMPARE(
        httpRequest(network, "GET", list, {{"authorization", "Apikey " + field("apiKey").toUtf8()}})
            .status,
        200);
    // The same request without the key must fail, otherwise the 200 above would not show that the
    // key matters.
    QCOMPARE(httpRequest(network, "GET", list).status, 401);

    // Every category of pre-made sessions has sessions of the seed to show.
    const QUrl templates(field("apiBaseUrl") +
                         QStringLiteral("/api/v1/workout_templates/list?user_id=demo-user"));
    const Json all = httpRequest(network, "GET", templates,
                                 {{"authorization", "Apikey " + field("apiKey").toUtf8()}})
                         .json()
                         .value("result", Json::array());
    const Json categories = settings.value("workout_categories", Json());
    QVERIFY(categories.is_array() && !categories.empty());
    for (const Json& category : categories) {
        const std::string name = category.at("name").get<std::string>();
        // One common tag is enough: a category tagged a and b matches a session tagged b and c. An
        // empty session list matches nothing, so a failed request also fails the check.
        const auto shares = [&](const Json& workoutTemplate) {
            for (const Json& tag : category.at("tags"))
                for (const Json& own : workoutTemplate.at("tags"))
                    if (tag == own)
                        return true;
            return false;
        };
        QVERIFY2(std::any_of(all.begin(), all.end(), shares), name.c_str());
    }
    QVERIFY(QFileInfo(m_build + QStringLiteral("/demo-media")).isDir());

    // The file's existence is the signal, its content does not matter. The stub looks for it about
    // every 0.05 seconds and gives up with exit code 4 after 600 rounds.
    QFile release(m_report + QStringLiteral(".release"));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QVERIFY(m_runDemo.waitForFinished(20000));
    QCOMPARE(m_runDemo.exitCode(), 3); // the shell's own exit code
    const QByteArray hint = m_runDemo.readAllStandardError();
    QVERIFY2(hint.contains(field("apiBaseUrl").toUtf8()) && hint.contains("curl"), hint);
    QVERIFY2(!hint.contains(field("apiKey").toUtf8()), "the key was printed");
    verifyCleanedUp(settings);
}

void TestRunDemo::ctrlCStopsEverything() {
    start({m_build});
    const Report report = waitForReport();
    // Waiting for the report first makes sure that the shell is up, and the port known, before the
    // signal goes out. The negative process id then addresses the whole group made in start().
    QVERIFY(report.settings.is_object());
    ::kill(-static_cast<pid_t>(m_runDemo.processId()), SIGINT);
    QVERIFY(m_runDemo.waitForFinished(20000));
    // 128 plus 2, the number of SIGINT, as shells report a program ended by Ctrl-C.
    QCOMPARE(m_runDemo.exitCode(), 130);
    verifyCleanedUp(report.settings);
}

void TestRunDemo::startsOnTheGivenPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("reliefId"); // 0: none in the settings

    QTest::newRow("workout") << "workout" << 0;
    QTest::newRow("dashboard") << "movement-health-dashboard" << 0;
    QTest::newRow("relief, on the demo's programme") << "relief" << 1;
}

void TestRunDemo::startsOnTheGivenPage() {
    QFETCH(QString, page);
    QFETCH(int, reliefId);

    start({m_build, QStringLiteral("--start"), page, QStringLiteral("--screenshot"),
           QStringLiteral("x.png")});
    const Report report = waitForReport();
    // run-demo keeps "--start" and the page for itself: they show up in the settings and not among
    // the shell's arguments.
    QCOMPARE(report.arguments.sliced(2),
             (QStringList{QStringLiteral("--screenshot"), QStringLiteral("x.png")}));
    QCOMPARE(QString::fromStdString(report.settings.value("startingPage", std::string())), page);
    QCOMPARE(report.settings.value("reliefId", 0), reliefId);
    QFile release(m_report + QStringLiteral(".release"));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QVERIFY(m_runDemo.waitForFinished(20000));
    verifyCleanedUp(report.settings);
}

// Exit code 2 stands for arguments that make no sense, 1 for a folder that exists but lacks a
// program. Qt Test calls this after initTestCase(), so the paths below m_root are ready.
void TestRunDemo::refusesToRun_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("no build folder") << QStringList{} << 2;
    QTest::newRow("build folder missing") << QStringList{m_root.filePath("none")} << 2;
    QTest::newRow("backend not built") << QStringList{m_root.filePath("tmp")} << 1;
    QTest::newRow("shell not built") << QStringList{m_root.filePath("backend-only")} << 1;
    QTest::newRow("unknown starting page")
        << QStringList{m_build, QStringLiteral("--start"), QStringLiteral("settings.json")} << 2;
}

void TestRunDemo::refusesToRun() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    start(arguments);
    QVERIFY(m_runDemo.waitForFinished(20000));
    QCOMPARE(m_runDemo.exitCode(), exitCode);
    QVERIFY(!m_runDemo.readAllStandardError().isEmpty());
    // No settings reach the test on a refusal, so there is no port to probe and just the temporary
    // folder is checked.
    QVERIFY(QDir(m_tmp).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

QTEST_GUILESS_MAIN(TestRunDemo)
#include "tst_run_demo.moc"
