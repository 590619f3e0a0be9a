/*
 * Checks how the host's settings decide what the module opens with: the start route, the look of
 * the app bar and buttons, and the page stack. The first tests need no window and ask
 * startRouteFor() or the container directly; the later ones open the shell, send settings through
 * getResult() and read the stack's current page and depth. Each test that needs the module builds
 * its own ModuleFixture, so no settings, pages or recorded calls pass from one test to the next.
 */
#include "module_fixture.h"

#include "host/module_keys_manager.h"
#include "host/usage_data_manager.h"
#include "ui/bridge/app_configuration.h"
#include "ui/bridge/shell_window.h"

#include <QQuickItem>
#include <QTest>

using namespace mh;

namespace {

// Call it only after the shell has opened: the stack is null before that and is not checked here.
QQuickItem* topPage(ModuleFixture& m) {
    auto* stack = m.stack();
    return stack->property("currentItem").value<QQuickItem*>();
}

int depth(ModuleFixture& m) {
    return m.stack()->property("depth").toInt();
}

QString pageRoute(ModuleFixture& m) {
    return topPage(m)->property("routeName").toString();
}

} // namespace

class TestAppShell : public QObject {
    Q_OBJECT
private slots:
    // The rows with an id show that only the id belonging to the page counts: "assessment" with
    // just a relief id of 3 still ends at "empty-keys". Names that are no start, differ in case or
    // are empty fall back to "directory".
    void startRouteTable_data() {
        QTest::addColumn<QString>("startingPage");
        QTest::addColumn<QVariant>("assessmentId");
        QTest::addColumn<QVariant>("reliefId");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("properties"); // what the first page opens with
        // An invalid QVariant stands for an id the host did not send; the test turns it into
        // nullopt.
        const QVariant none;
        const QVariantMap nothing;
        QTest::newRow("assessments") << "assessments" << none << none << "assessments" << nothing;
        QTest::newRow("assessment with id") << "assessment" << QVariant(12) << none << "assessment"
                                            << QVariantMap{{"assessmentId", 12}};
        QTest::newRow("assessment without id")
            << "assessment" << none << QVariant(3) << "empty-keys" << nothing;
        QTest::newRow("relief with id")
            << "relief" << none << QVariant(3) << "relief" << QVariantMap{{"reliefId", 3}};
        QTest::newRow("relief without id")
            << "relief" << QVariant(12) << none << "empty-keys" << nothing;
        QTest::newRow("prescriptions")
            << "prescriptions" << none << none << "prescriptions" << nothing;
        QTest::newRow("workout") << "workout" << none << none << "workout" << nothing;
        QTest::newRow("minis") << "minis" << none << none << "minis" << nothing;
        QTest::newRow("dashboard") << "movement-health-dashboard" << none << none
                                   << "movement-health-dashboard" << nothing;
        QTest::newRow("directory") << "directory" << none << none << "directory" << nothing;
        QTest::newRow("health score is no start")
            << "health-score" << none << none << "directory" << nothing;
        QTest::newRow("case matters") << "Assessments" << none << none << "directory" << nothing;
        QTest::newRow("empty") << "" << none << none << "directory" << nothing;
    }

    void startRouteTable() {
        QFETCH(QString, startingPage);
        QFETCH(QVariant, assessmentId);
        QFETCH(QVariant, reliefId);
        QFETCH(QString, route);
        QFETCH(QVariantMap, properties);
        const auto optional = [](const QVariant& v) {
            return v.isValid() ? std::optional<qint64>(v.toLongLong()) : std::nullopt;
        };
        const StartRoute r =
            startRouteFor(startingPage, optional(assessmentId), optional(reliefId));
        QCOMPARE(r.name, route);
        // QVariant compares numbers by value, so the int 12 of a row equals a 64-bit 12.
        QCOMPARE(r.properties(), properties);
    }

    // Goes through three states in one container: the defaults, every checked value overridden,
    // and a colour that cannot be read.
    void appConfigurationFollowsTheKeys() {
        ModuleFixture m;
        AppConfiguration c = m.container.read(appConfigurationProvider);
        QCOMPARE(c.title, QStringLiteral("TAVO SDK Module"));
        QCOMPARE(c.key, QStringLiteral("key-directory"));
        QCOMPARE(c.primary, QColor(0x3E, 0x66, 0xB9));
        QCOMPARE(c.appBarBackground, c.primary);
        QCOMPARE(c.appBarForeground, QColor(Qt::white));
        QCOMPARE(c.appBarTitleFont.family(), QStringLiteral("Volte"));
        QCOMPARE(c.filledButtonElevation, 6);

        QCOMPARE(
            m.getResult(
                R"({"isAppBarTransparent":true,"primaryColor":"000000","fontFamily":"Serif","theme":{"colors":{"hide_drop_shadow":true}}})"),
            QString());
        // c is a copy, so it has to be read again after the settings change.
        c = m.container.read(appConfigurationProvider);
        QCOMPARE(c.appBarBackground, QColor(Qt::transparent));
        QCOMPARE(c.appBarForeground, QColor(Qt::black));
        QCOMPARE(c.appBarTitleFont.family(), QStringLiteral("Serif"));
        QCOMPARE(c.filledButtonElevation, 0);

        // An unreadable colour is no error for the host. The primary colour returns to the default
        // 3E66B9 rather than staying at the 000000 sent before.
        QCOMPARE(m.getResult(R"({"primaryColor":"not a colour"})"), QString());
        QCOMPARE(m.container.read(appConfigurationProvider).primary, QColor(0x3E, 0x66, 0xB9));
    }

    // The listener counts the changes it is told of. Registering it and sending three keys the
    // configuration does not use leave the count at 0; a new starting page raises it to exactly 1.
    void configurationIgnoresKeysItDoesNotSelect() {
        ModuleFixture m;
        int rebuilt = 0;
        auto handle = m.container.listen(appConfigurationProvider,
                                         [&](const AppConfiguration&) { ++rebuilt; });
        m.getResult(R"({"apiKey":"a","userId":"b","apiBaseUrl":"c"})");
        QCOMPARE(rebuilt, 0);
        m.getResult(R"({"startingPage":"minis"})");
        QCOMPARE(rebuilt, 1);
    }

    // Nothing is sent before opening, so this is the start without any settings.
    void defaultStartShowsTheDirectory() {
        ModuleFixture m;
        QVERIFY(m.openApp());
        QCOMPARE(pageRoute(m), QStringLiteral("directory"));
    }

    // Making the window starts the graphics; the first page must be built before, so that a
    // shell can load the graphics driver beside it.
    void theFirstPageIsBuiltBeforeTheWindow() {
        ModuleFixture m;
        // Filled inside the callback and compared afterwards, because a failing QCOMPARE in a
        // lambda would leave only the lambda. The comparison also shows that the callback ran
        // exactly once: no run gives an empty list, two runs give four entries.
        QStringList before;
        // Called directly rather than through openApp(), to pass the callback. The window belongs
        // to this test, and being declared after m it is destroyed before the engine.
        const auto window = openShellWindow(m.engine(), [&before](QQuickItem& root) {
            const auto* stack = root.property("stack").value<QObject*>();
            const auto* page = stack->property("currentItem").value<QQuickItem*>();
            // Counts the windows of the whole process, so "0" also needs the windows of earlier
            // tests to be gone.
            before << page->property("routeName").toString()
                   << QString::number(QGuiApplication::allWindows().size());
        });
        QVERIFY(window);
        QCOMPARE(before, (QStringList{"directory", "0"}));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* root = window->findChild<QQuickItem*>(QStringLiteral("moduleApp"));
        QVERIFY(root);
        // Once the window exists, the root built before it must sit in its content and have the
        // keyboard focus.
        QCOMPARE(root->parentItem(), window->contentItem());
        QVERIFY(root->hasActiveFocus());
    }

    void startingPageNeedingAnIdShowsTheEmptyKeysPage() {
        ModuleFixture m;
        QVERIFY(m.openApp());
        m.getResult(R"({"startingPage":"assessment"})");
        // Retries until the text shows, as the new page need not be drawn when getResult()
        // returns.
        QTRY_VERIFY(m.showsText(QStringLiteral("apiKey & userId params are required")));
        QCOMPARE(pageRoute(m), QStringLiteral("empty-keys"));
    }

    void newStartingPageStartsOverOtherChangesKeepThePages() {
        ModuleFixture m;
        QVERIFY(m.openApp());
        // Kept to compare identity: a rebuilt directory page would have the same route but another
        // address.
        QQuickItem* first = topPage(m);
        // Names the page that is already the start by default, so only the colour really changes.
        m.getResult(R"({"startingPage":"directory","primaryColor":"000000"})");
        QCOMPARE(topPage(m), first);
        m.getResult(R"({"startingPage":"minis"})");
        QCOMPARE(pageRoute(m), QStringLiteral("minis"));
        // A depth of 1 shows that the new start replaced the pages; pushed on top, it would give
        // 2.
        QCOMPARE(depth(m), 1);
    }

    void backOnTheOnlyPageLeavesWithTheCounters() {
        ModuleFixture m;
        QVERIFY(m.openApp());
        // Raises one counter, so that the expected JSON differs from the one of an unused module.
        m.container.notifier(usageDataManagerProvider).incrementAssessmentsStarted();
        // Escape acts as back. With one page on the stack there is none to return to, so the
        // module hands its counters to the host and asks to be popped.
        QTest::keyClick(m.window(), Qt::Key_Escape);
        QCOMPARE(m.pops, 1);
        // Compares the whole list: a second call, or the same counters in another order, would
        // fail.
        QCOMPARE(
            m.sent,
            QStringList{QStringLiteral(
                R"(receiveResult {"assessmentsStarted":1,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})")});
    }
};

QTEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
