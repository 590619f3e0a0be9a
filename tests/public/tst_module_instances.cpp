/*
 * Runs modules as a host would, each in its own window, and checks that they share no state and
 * leave nothing behind. Host records what its module reports and destroys it on a pop request. The
 * tests pass settings through getResult, move about with clicks and back(), and look inside
 * through the module's root item, which leads to its engine, container and page stack. Those
 * lookups need a living module, so once it has left only the recorded results, the pop count and
 * the window can be read.
 */
#include "host/module_keys_manager.h"
#include "host/usage_data_manager.h"
#include "movement_health/module.h"
#include "test_backend.h"
#include "ui/bridge/app_configuration.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// In a static build nothing else refers to the QML plugin, so it has to be imported by name for
// its types to be found.
Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)

using namespace mh;

namespace {

// Results are compared as text, so key order and spacing matter. The two counters that these tests
// do not raise are fixed at 0; counters(0, 0, 2) stands for two started workouts and nothing else.
QString counters(int started, int submitted, int workoutsStarted) {
    return QStringLiteral("{\"assessmentsStarted\":%1,\"assessmentsSubmitted\":%2,"
                          "\"exercisesViewed\":0,\"workoutsStarted\":%3,\"workoutsCompleted\":0}")
        .arg(started)
        .arg(submitted)
        .arg(workoutsStarted);
}

// A host window with one module over it, and what the module told the host.
struct Host {
    // Declared before the module, so it is destroyed after it: the module's root item sits inside
    // this window's content item.
    QQuickWindow window;
    std::unique_ptr<Module> module;
    QStringList results;
    int pops = 0;

    Host() {
        window.resize(375, 812);
        module = std::make_unique<Module>(window.contentItem());
        QObject::connect(module.get(), &Module::receiveResult,
                         [this](const QString& usage) { results << usage; });
        // The host takes the module away as soon as it asks, from inside the signal.
        QObject::connect(module.get(), &Module::popRequested, [this] {
            // Counted before the reset, which destroys the sender while its signal is still being
            // emitted. Afterwards the pointer is null, which is what the tests wait for.
            ++pops;
            module.reset();
        });
        window.show();
    }

    // Goes through the engine of this module's root item, so with two hosts each call reaches the
    // state of its own module.
    Container& container() const {
        return ModuleRuntime::of(qmlEngine(module->item())).container();
    }
    QObject* stack() const { return module->item()->property("stack").value<QObject*>(); }
    int depth() const { return stack()->property("depth").toInt(); }
    // Gives an empty string while the stack has no current page, so a test can poll it while the
    // first page is still being built.
    QString topRoute() const {
        const auto* page = stack()->property("currentItem").value<QQuickItem*>();
        return page ? page->property("routeName").toString() : QString();
    }
    // The module's QML singleton as the module's own pages see it.
    QObject* moduleSingleton() const {
        // A QML singleton exists once per engine, so the name is evaluated in the root item's
        // context to get this module's object.
        QQmlExpression expression(qmlContext(module->item()), nullptr, QStringLiteral("Module"));
        return expression.evaluate().value<QObject*>();
    }
    void tap(const QString& objectName) {
        auto* item = module->item()->findChild<QQuickItem*>(objectName);
        // A missing item fails the test but only returns from this helper; the calling test runs
        // on to its next check.
        QVERIFY2(item, qPrintable(objectName));
        // The click goes to the window, so the item's centre is mapped to scene coordinates first.
        // Tests wait for the window to be exposed before they tap.
        const QPoint centre =
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    }
};

} // namespace

class TestModuleInstances : public QObject {
    Q_OBJECT

private slots:
    // Two modules side by side: each has its own keys, singleton, holders, page stack and
    // counters; one leaves and is destroyed while the other goes on.
    void twoModulesKeepTheirOwnState() {
        // Declared before the hosts, so it outlives both modules and their requests.
        test::TestBackend backend;
        backend.setResult("GET", "/api/v1/assessments", Json::array());
        backend.setResult("GET", "/api/v1/assessment_values", Json::array());
        Host a;
        Host b;
        QVERIFY(QTest::qWaitForWindowExposed(&a.window));
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        const QString settings = QStringLiteral("{\"apiKey\":\"%1\",\"userId\":\"%2\","
                                                "\"apiBaseUrl\":\"%3\",\"startingPage\":\"%4\"}");
        // An empty answer means that the settings were taken. The four values are filled in by one
        // arg call, so a percent sign inside a value is not replaced again.
        QCOMPARE(
            a.module->getResult(settings.arg("key-a", "user-a", backend.baseUrl(), "assessments")),
            QString());
        QCOMPARE(
            b.module->getResult(settings.arg("key-b", "user-b", backend.baseUrl(), "directory")),
            QString());
        QTRY_COMPARE(a.topRoute(), QStringLiteral("assessments"));
        QTRY_COMPARE(b.topRoute(), QStringLiteral("directory"));

        QCOMPARE(a.container().read(moduleKeysManagerProvider).apiKey, QStringLiteral("key-a"));
        QCOMPARE(b.container().read(moduleKeysManagerProvider).apiKey, QStringLiteral("key-b"));
        QVERIFY(a.moduleSingleton());
        QVERIFY(a.moduleSingleton() != b.moduleSingleton());
        QCOMPARE(a.moduleSingleton()->property("app").value<AppConfiguration>().initialRouteName(),
                 QStringLiteral("assessments"));

        // B's directory opens its own assessments page; A's stack stays as it was.
        b.tap(QStringLiteral("directoryAssessmentsCard"));
        QTRY_COMPARE(b.depth(), 2);
        QCOMPARE(a.depth(), 1);
        // Each module's API client asked the backend with its own key and user.
        const auto keysSent = [&backend] {
            // A set, because the number and order of requests do not matter. Key and user are
            // joined into one entry, so a module that sent its own key with the other's user would
            // show up as a wrong pair.
            QSet<QByteArray> keys;
            for (const auto& request : backend.requests())
                if (request.path == QLatin1String("/api/v1/assessment_values"))
                    keys << request.header("Authorization") + ' ' +
                                request.query.queryItemValue(QStringLiteral("user_id")).toUtf8();
            return keys;
        };
        QTRY_COMPARE(keysSent(), (QSet<QByteArray>{"Apikey key-a user-a", "Apikey key-b user-b"}));

        // The two modules raise different counters, so a shared store would show in either result:
        // A must report 2 started workouts and no submitted assessment.
        a.container().notifier(usageDataManagerProvider).incrementWorkoutsStarted();
        a.container().notifier(usageDataManagerProvider).incrementWorkoutsStarted();
        b.container().notifier(usageDataManagerProvider).incrementAssessmentsSubmitted();

        a.module->back(); // its only page: A leaves
        QTRY_VERIFY(!a.module);
        QCOMPARE(a.results, QStringList{counters(0, 0, 2)});
        QCOMPARE(a.pops, 1);
        QVERIFY(a.window.contentItem()->childItems().isEmpty());

        // B goes on with its own counters; back pops its page, new settings start it over.
        QCOMPARE(b.results, QStringList());
        // B still has its count of 1 after A has reported and gone.
        QCOMPARE(b.container().read(usageDataManagerProvider).assessmentsSubmitted, 1);
        b.module->back();
        QTRY_COMPARE(b.depth(), 1);
        QCOMPARE(b.topRoute(), QStringLiteral("directory"));
        QCOMPARE(b.module->getResult(settings.arg("key-b", "user-b", backend.baseUrl(),
                                                  "movement-health-dashboard")),
                 QString());
        QTRY_COMPARE(b.topRoute(), QStringLiteral("movement-health-dashboard"));
        // Raised after the new settings. The final result is counters(1, 0, 0), without the
        // assessment submitted earlier, so the new settings also reset the counters.
        b.container().notifier(usageDataManagerProvider).incrementAssessmentsStarted();
        b.module->back();
        QTRY_VERIFY(!b.module);
        QCOMPARE(b.results, QStringList{counters(1, 0, 0)});
        QCOMPARE(b.pops, 1);
    }

    void settingsAreTakenOrRefusedWithAReason_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("startingPage");
        QTest::newRow("taken") << "{\"startingPage\":\"movement-health-dashboard\"}" << true
                               << "movement-health-dashboard";
        // Refused settings leave the module usable on its default page, the directory.
        QTest::newRow("not JSON") << "{\"startingPage\":" << false << "directory";
        QTest::newRow("not an object") << "[\"prescriptions\"]" << false << "directory";
        // One value of the wrong type refuses the whole object: the valid starting page beside it
        // is not used either.
        QTest::newRow("wrong type")
            << "{\"startingPage\":\"assessments\",\"assessmentId\":\"7\"}" << false << "directory";
    }

    void settingsAreTakenOrRefusedWithAReason() {
        QFETCH(QString, settings);
        QFETCH(bool, taken);
        QFETCH(QString, startingPage);
        Host host;
        const QString error = host.module->getResult(settings);
        QCOMPARE(error.isEmpty(), taken);
        QVERIFY(!error.contains(QStringLiteral("prescriptions"))); // names no content
        QTRY_COMPARE(host.topRoute(), startingPage);
    }

    // The host's view turns or resizes: the module follows it.
    void theModuleFillsItsParent() {
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QTRY_COMPARE(host.module->item()->size(), QSizeF(375, 812));
        // Swaps width and height, as a turn of the device would, so both have to be followed.
        host.window.resize(812, 375);
        QTRY_COMPARE(host.module->item()->size(), QSizeF(812, 375));
    }

    // A host may destroy the module at any time, also with a page open.
    void destroyingTheModuleWhileItRunsReleasesIt() {
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.tap(QStringLiteral("directoryAssessmentsCard"));
        QTRY_COMPARE(host.depth(), 2);
        // Becomes null by itself when the item is destroyed. It is checked right after the reset,
        // without running events, so the root item must go at once and not through a deferred
        // delete.
        QPointer<QQuickItem> root = host.module->item();
        host.module.reset();
        QVERIFY(!root);
        QVERIFY(host.window.contentItem()->childItems().isEmpty());
        // A module that the host destroys reports no result; that comes only when the module
        // leaves by itself.
        QCOMPARE(host.results, QStringList());
    }
};

QTEST_MAIN(TestModuleInstances)
#include "tst_module_instances.moc"
