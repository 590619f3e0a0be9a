/*
 * Shows the health score page over a loopback backend with canned replies for the score and the
 * body flags, then checks texts, cards, colours and sizes on screen. Most tests set both replies
 * with serve(), call open() and wait for the data; the dashboard test starts the whole app from a
 * settings string instead. Replies must be set before the page opens, as it fetches on its own.
 * They arrive through the event loop, so each test first waits with a QTRY macro, and the plain
 * checks after it rely on that wait.
 */
#include "module_fixture.h"
#include "test_backend.h"

#include "host/module_keys_manager.h"

#include <QColor>
#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

const QString scorePath = QStringLiteral("/api/v1/movement_health/score");
const QString flagsPath = QStringLiteral("/api/v1/body_segments/user_body_flags");

CannedReply envelope(const Json& result) {
    return {.body = QByteArray::fromStdString(Json{{"success", true}, {"result", result}}.dump())};
}

// Ids and labels count from 1 in list order: {"RED", "GREEN"} gives "Segment 1" and "Segment 2".
// No statuses give an empty JSON array, not null.
Json flagsJson(const QStringList& statuses) {
    Json flags = Json::array();
    for (qsizetype i = 0; i < statuses.size(); ++i)
        flags.push_back({{"body_segment_id", i + 1},
                         {"status", statuses[i].toStdString()},
                         {"label", "Segment " + std::to_string(i + 1)}});
    return flags;
}

// The health score page over a loopback backend.
struct HealthScoreScreen {
    // Declared before the module so that it is destroyed after it: the server outlives the page
    // that talks to it.
    TestBackend backend;
    ModuleFixture module;

    HealthScoreScreen() {
        module.container.notifier(moduleKeysManagerProvider)
            .updateModuleKeys({.apiKey = QStringLiteral("key"),
                               .userId = QStringLiteral("u1"),
                               .apiBaseUrl = backend.baseUrl()});
    }
    void serve(const Json& score, const Json& flags) {
        backend.setReply("GET", scorePath, envelope({{"movement_health_score", score}}));
        backend.setReply("GET", flagsPath, envelope(flags));
    }
    // True once the page exists. Its data may still be on the way, so callers wait before they
    // check it.
    bool open() { return module.show("HealthScorePage {}") != nullptr; }
    QList<QQuickItem*> cards() const { return module.findAll(QStringLiteral("bodyFlagCard")); }
    QList<QColor> squareColours() const {
        QList<QColor> colours;
        for (QQuickItem* square : module.findAll(QStringLiteral("flagStatusSquare")))
            colours << square->property("color").value<QColor>();
        return colours;
    }
    // "/100" stands beside a loaded score and is missing while loading and on the error screen, so
    // it marks the moment the data is there.
    bool showsData() const { return module.showsText(QStringLiteral("/100")); }
};

// The labels flagsJson() gives to its first count flags; 0 gives an empty list, which adds nothing
// to an expected list.
QStringList labels(int count) {
    QStringList result;
    for (int i = 1; i <= count; ++i)
        result << QStringLiteral("Segment %1").arg(i);
    return result;
}

// Each text must equal a whole text on screen: "7" is not found inside "75".
bool showsAll(const ModuleFixture& module, const QStringList& texts) {
    const QStringList shown = module.texts();
    return std::all_of(texts.begin(), texts.end(),
                       [&](const QString& t) { return shown.contains(t); });
}

bool stackBusy(ModuleFixture& module) {
    return module.stack()->property("busy").toBool();
}

} // namespace

class TestHealthScoreScreen : public QObject {
    Q_OBJECT
private slots:
    // Four flags are the longest list here that is shown whole; the next test has five, which
    // start folded to three cards.
    void shortListsShowEveryFlagWithoutAButton_data() {
        QTest::addColumn<Json>("score");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("scoreText");

        QTest::newRow("no score, no flags") << Json(nullptr) << 0 << "0";
        QTest::newRow("one flag") << Json(81) << 1 << "81";
        QTest::newRow("four flags") << Json(7) << 4 << "7";
        // The ring holds 0 to 100: a value beyond either end is drawn at that end.
        QTest::newRow("above the ring") << Json(31397300) << 1 << "100";
        QTest::newRow("below the ring") << Json(-5) << 0 << "0";
    }

    void shortListsShowEveryFlagWithoutAButton() {
        QFETCH(Json, score);
        QFETCH(int, flags);
        QFETCH(QString, scoreText);
        HealthScoreScreen screen;
        screen.serve(score, flagsJson(QStringList(flags, QStringLiteral("GREEN"))));
        QVERIFY(screen.open());

        // Without this wait the rows with no flags could pass on a page that has not loaded yet,
        // as it has no cards either.
        QTRY_VERIFY(screen.showsData());
        QCOMPARE(screen.cards().size(), flags);
        QVERIFY(showsAll(screen.module,
                         QStringList{"Health Score", "Body Segments", scoreText} + labels(flags)));
        QVERIFY(!screen.module.find(QStringLiteral("seeAllButton")));
        QCOMPARE(screen.module.find(QStringLiteral("scoreValue"))->property("text").toString(),
                 scoreText);
    }

    void seeAllExpandsAndCollapsesTheList() {
        HealthScoreScreen screen;
        // The two odd statuses come fourth and fifth, so they stay hidden until the list is
        // expanded.
        screen.serve(64, flagsJson({"RED", "YELLOW", "GREEN", "red", "BLUE"}));
        QVERIFY(screen.open());
        QTRY_COMPARE(screen.cards().size(), 3);
        QVERIFY(showsAll(screen.module, QStringList{"Health Score", "SEE ALL", "64"} + labels(3)));
        QVERIFY(!screen.module.showsText("Segment 4"));
        QCOMPARE(screen.squareColours(),
                 (QList<QColor>{QColor(0xF0, 0x54, 0x49), QColor(0xF1, 0xE6, 0x43),
                                QColor(0x38, 0xBF, 0xA7)}));

        QVERIFY(screen.module.tap(QStringLiteral("seeAllButton")));
        QTRY_COMPARE(screen.cards().size(), 5);
        QVERIFY(showsAll(screen.module, QStringList{"SEE LESS"} + labels(5)));
        QVERIFY(!screen.module.showsText("Health Score"));
        QVERIFY(!screen.module.showsText("SEE ALL"));
        // The status is matched exactly: "red" and anything unknown are black.
        QCOMPARE(screen.squareColours().mid(3), (QList<QColor>{Qt::black, Qt::black}));
        // Beige and white take turns from the first card on, also in the full list.
        const auto colour = [&](int i) {
            return screen.cards().at(i)->property("color").value<QColor>();
        };
        // Checked first because the loop compares even cards with card 0: if that one were white,
        // an all-white list would pass.
        QVERIFY(colour(0) != QColor(Qt::white));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(colour(i), i % 2 ? QColor(Qt::white) : colour(0));
        // The same item is measured again after the list is folded, so the score card has to
        // survive both switches.
        QQuickItem* card = screen.module.find(QStringLiteral("scoreCard"));
        QTRY_COMPARE(card->size(), QSizeF(200, 180));
        QTRY_COMPARE(screen.module.find(QStringLiteral("scoreRing"))->width(), 130.0);

        QVERIFY(screen.module.tap(QStringLiteral("seeAllButton")));
        QTRY_COMPARE(screen.cards().size(), 3);
        QVERIFY(showsAll(screen.module, QStringList{"Health Score", "SEE ALL"}));
        QTRY_COMPARE(card->size(), QSizeF(275, 235));
        QCOMPARE(screen.backend.requests().size(), 2); // the list switches without a fetch
    }

    void loadingShowsTheSkeletonOnly() {
        HealthScoreScreen screen;
        screen.serve(50, flagsJson({"RED"}));
        // Sets the score reply again, this time held, while the flags are answered at once. The
        // skeleton has to stay until both are there.
        screen.backend.setReply("GET", scorePath, envelope({{"movement_health_score", 50}}),
                                Delivery::held);
        QVERIFY(screen.open());
        // The request must have reached the backend before releaseHeld(), or there would be
        // nothing to release.
        QTRY_COMPARE(screen.backend.heldCount(), 1);
        QVERIFY(screen.module.find(QStringLiteral("healthScoreLoading")));
        QVERIFY(!screen.showsData());

        screen.backend.releaseHeld();
        QTRY_VERIFY(screen.showsData());
        QVERIFY(!screen.module.find(QStringLiteral("healthScoreLoading")));
    }

    void theDashboardCardOpensTheScreenAndBackReturns() {
        TestBackend backend;
        backend.setReply("GET", scorePath, envelope({{"movement_health_score", 42}}));
        backend.setReply("GET", flagsPath, envelope(flagsJson({"GREEN"})));
        ModuleFixture module;
        const Json settings = {{"apiKey", "key"},
                               {"userId", "u1"},
                               {"apiBaseUrl", backend.baseUrl().toStdString()},
                               {"startingPage", "movement-health-dashboard"}};
        // The settings go in as one JSON string, the way to configure the module here in place of
        // updateModuleKeys(). An empty answer is expected.
        QCOMPARE(module.getResult(QString::fromStdString(settings.dump())), QString());
        QVERIFY(module.openApp());
        QTRY_VERIFY(module.find(QStringLiteral("dashboardCard-health-score")));

        QVERIFY(module.tap(QStringLiteral("dashboardCard-health-score")));
        QTRY_VERIFY(module.showsText("42"));
        // Needs no wait of its own: score and flags appear together, so the segment is there once
        // "42" is.
        QVERIFY(module.showsText("Segment 1"));
        QTRY_VERIFY(!stackBusy(module)); // a tap lands only once the page stands still
        QVERIFY(module.tap(QStringLiteral("customBackButton")));
        QTRY_VERIFY(!module.showsText("Health Score"));
        QVERIFY(module.find(QStringLiteral("dashboardTitle")));
        // The back button returned to the dashboard inside the module, without a pop counted by
        // the fixture.
        QCOMPARE(module.pops, 0);
    }

    void aFailedRequestShowsTheErrorScreenOnly() {
        HealthScoreScreen screen;
        Json flags = flagsJson({"RED", "GREEN"});
        // Both endpoints have a reply; what fails is decoding the second flag, which has lost its
        // label. One bad entry rejects the whole page, so neither the score 50 nor the intact
        // "Segment 1" may show.
        flags[1].erase("label");
        screen.serve(50, flags);
        QVERIFY(screen.open());

        // Waiting for the error text gives the checks below their meaning, since score and
        // segments are also absent while loading.
        QTRY_VERIFY(screen.module.showsText("Something went wrong."));
        QVERIFY(screen.module.showsText("GO BACK"));
        QVERIFY(!screen.showsData());
        QVERIFY(!screen.module.showsText("Segment 1"));
        QVERIFY(!screen.module.find(QStringLiteral("healthScoreLoading")));
    }
};

QTEST_MAIN(TestHealthScoreScreen)
#include "tst_health_score_screen.moc"
