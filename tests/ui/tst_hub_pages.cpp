/*
 * Runs the app through a ModuleFixture that plays the host, and checks the directory and the
 * dashboard as its starting pages. Settings go in as JSON through getResult, which each test calls
 * only after openApp has succeeded, and what comes back is kept in sent and pops. A page may come
 * up some time after the call or tap that asks for it, so the tests poll the route on top of the
 * stack before they go on.
 */
#include "module_fixture.h"

#include "host/usage_data_manager.h"

#include <QTest>

#include <algorithm>

using namespace mh;

namespace {

// Compared as exact text, so the order of the keys and the lack of spaces count. The single 1
// matches the one counter that the test raises.
const QString kCounters = QStringLiteral(
    R"(receiveResult {"assessmentsStarted":0,"assessmentsSubmitted":1,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");

// Serves twice: as the keys that shownCards looks for, and, since they stand in the dashboard's
// own order, as the result expected when no items are chosen.
const QStringList kAllCards = {"assessments", "prescriptions", "workout", "minis", "health-score"};

// The stack must hold a page, since its current item is used without a null check.
QString topRoute(ModuleFixture& m) {
    return m.stack()
        ->property("currentItem")
        .value<QQuickItem*>()
        ->property("routeName")
        .toString();
}

// The dashboard's cards from top to bottom, by item key.
QStringList shownCards(ModuleFixture& m) {
    // findAll lets a card that is shown twice turn up twice in the result, which the row with
    // repeated keys depends on.
    QList<QQuickItem*> cards;
    for (const QString& key : kAllCards)
        cards << m.findAll(QStringLiteral("dashboardCard-") + key);
    // Sorting by position makes the order come from the layout and not from kAllCards. Scene
    // coordinates compare correctly even when the cards have different parents.
    std::sort(cards.begin(), cards.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    QStringList keys;
    for (QQuickItem* card : cards)
        keys << card->objectName().mid(QStringLiteral("dashboardCard-").size());
    return keys;
}

// The items are spliced in as raw JSON right after the starting page, so they must be empty or
// begin with a comma. A check that fails in here returns from this helper alone, not from the test
// that called it.
void openDashboard(ModuleFixture& m, const QString& items) {
    QVERIFY(m.openApp());
    const QString settings =
        QStringLiteral(R"({"startingPage":"movement-health-dashboard"%1})").arg(items);
    QCOMPARE(m.getResult(settings), QString());
    QTRY_COMPARE(topRoute(m), QStringLiteral("movement-health-dashboard"));
}

} // namespace

class TestHubPages : public QObject {
    Q_OBJECT
private slots:
    void closeButtonsSendTheCountersAndLeave_data() {
        QTest::addColumn<QString>("startingPage");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Pointer>("pointer");
        for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
            // Mouse rows keep the plain name and touch rows get a suffix, as in "directory" and
            // "directory, touch", so that each row can be picked by its own name.
            const char* by = pointer == Pointer::Mouse ? "" : ", touch";
            QTest::addRow("directory%s", by) << "directory"
                                             << "closeSdkButton" << pointer;
            QTest::addRow("dashboard%s", by) << "movement-health-dashboard"
                                             << "dashboardCloseButton" << pointer;
        }
    }

    void closeButtonsSendTheCountersAndLeave() {
        QFETCH(QString, startingPage);
        QFETCH(QString, button);
        QFETCH(Pointer, pointer);
        ModuleFixture m;
        m.pointer = pointer;
        QVERIFY(m.openApp());
        m.getResult(QStringLiteral(R"({"startingPage":"%1"})").arg(startingPage));
        QTRY_COMPARE(topRoute(m), startingPage);
        // Raised before the tap, because the counters go out when the button closes the app. With
        // one of them at 1, the message can't pass for a set of untouched zeros.
        m.container.notifier(usageDataManagerProvider).incrementAssessmentsSubmitted();
        QVERIFY(m.tap(button));
        QCOMPARE(m.pops, 1);
        // A list of exactly one entry: the counters are sent once and nothing else is.
        QCOMPARE(m.sent, QStringList{kCounters});
    }

    // No settings are given, so this also shows that the directory is the page the app opens on by
    // itself.
    void directoryShowsItsTwoFeatures() {
        ModuleFixture m;
        QVERIFY(m.openApp());
        for (const char* text : {"Test your moves", "Assessments", "Improve your moves",
                                 "Prescriptions", "Powered by"})
            QVERIFY2(m.showsText(QString::fromLatin1(text)), text);
    }

    void directoryCardsOpenTheirPages_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("route");
        QTest::addColumn<Pointer>("pointer");
        for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
            const char* by = pointer == Pointer::Mouse ? "" : ", touch";
            QTest::addRow("assessments%s", by) << "directoryAssessmentsCard"
                                               << "assessments" << pointer;
            QTest::addRow("prescriptions%s", by) << "directoryPrescriptionsCard"
                                                 << "prescriptions" << pointer;
        }
    }

    void directoryCardsOpenTheirPages() {
        QFETCH(QString, card);
        QFETCH(QString, route);
        QFETCH(Pointer, pointer);
        ModuleFixture m;
        m.pointer = pointer;
        QVERIFY(m.openApp());
        QVERIFY(m.tap(card));
        QTRY_COMPARE(topRoute(m), route);
        // A depth of 2 means that the page was pushed over the directory, which stays below to go
        // back to, and did not replace it.
        QCOMPARE(m.stack()->property("depth").toInt(), 2);
    }

    void dashboardShowsTheChosenItemsInItsOwnOrder_data() {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QStringList>("cards");
        // Leaving the setting out shows all the cards, unlike the empty list in the last row,
        // which shows none.
        QTest::newRow("default keys") << "" << kAllCards;
        // The health score is asked for first but still comes out last: the setting chooses the
        // cards and not their order.
        QTest::newRow("health score and assessments")
            << R"(,"dashboard_items":["health-score","assessments"])"
            << QStringList{"assessments", "health-score"};
        // The repeated key gives one card. "directory" is a page but no card, and "Workout" is
        // dropped because keys are matched with their case.
        QTest::newRow("repeats and unknown entries")
            << R"(,"dashboard_items":["minis","minis","directory","Workout"])"
            << QStringList{"minis"};
        QTest::newRow("empty") << R"(,"dashboard_items":[])" << QStringList{};
    }

    void dashboardShowsTheChosenItemsInItsOwnOrder() {
        QFETCH(QString, items);
        QFETCH(QStringList, cards);
        ModuleFixture m;
        openDashboard(m, items);
        QTRY_COMPARE(shownCards(m), cards);
        // The title and the close button are there whatever the items are, even with no card at
        // all.
        QVERIFY(m.showsText(QStringLiteral("Movement\nHealth Dashboard")));
        QVERIFY(m.find(QStringLiteral("dashboardCloseButton")));
    }

    void dashboardFollowsNewItemsFromTheHost() {
        ModuleFixture m;
        openDashboard(m, R"(,"dashboard_items":["minis"])");
        QTRY_COMPARE(shownCards(m), QStringList{"minis"});
        // Sent while the dashboard is already open. The new list replaces the old one, so the
        // "minis" card goes, and the two new cards come in the dashboard's order, not in the order
        // given.
        m.getResult(
            R"({"startingPage":"movement-health-dashboard","dashboard_items":["workout","prescriptions"]})");
        QTRY_COMPARE(shownCards(m), (QStringList{"prescriptions", "workout"}));
    }

    void dashboardCardsShowTheirTextsAndOpenTheirPages_data() {
        // The key does three jobs: it is the entry in the settings, the end of the card's
        // objectName and the route that the card opens. The title can differ from it, as "workout"
        // shows "Session Builder".
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("assessments")
            << "assessments"
            << "Assessments"
            << "Assess your movement health with a short series of functional tests.";
        QTest::newRow("prescriptions")
            << "prescriptions"
            << "Prescriptions"
            << "See the best exercises for your body, based on your assessment results.";
        QTest::newRow("workout")
            << "workout"
            << "Session Builder"
            << "Create a session custom-tailored to challenge you at the right level.";
        QTest::newRow("minis") << "minis"
                               << "Your Sessions"
                               << "Choose a short pre-made session to improve how you feel, fast.";
        QTest::newRow("health-score")
            << "health-score"
            << "tavo Health Score"
            << "Check in on your movement health to see where to focus next.";
    }

    void dashboardCardsShowTheirTextsAndOpenTheirPages() {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        ModuleFixture m;
        // Only the card under test is asked for, so its texts can't be found on another card.
        openDashboard(m, QStringLiteral(R"(,"dashboard_items":["%1"])").arg(key));
        QTRY_VERIFY(m.showsText(title));
        QVERIFY(m.showsText(subtitle));
        QVERIFY(m.tap(QStringLiteral("dashboardCard-") + key));
        QTRY_COMPARE(topRoute(m), key);
        QCOMPARE(m.stack()->property("depth").toInt(), 2);
    }
};

QTEST_MAIN(TestHubPages)
#include "tst_hub_pages.moc"
