#include "prism_server.h"

#include "screens_fixture.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using namespace mh;
using namespace mh::test;

namespace {

// The host's starting pages, with the ids some of them take, and the one tap after which two of
// them first ask the backend for what they show. A page may end on the error screen only where a
// valid reply can say so: the envelope's "success" false, or a relief node without a page.
struct StartingPage {
    const char* name;
    QString settings;
    QString thenTap;
    bool mayFail = true;
};
const QList<StartingPage> kStartingPages = {
    {"directory", R"("startingPage":"directory")", {}, false},
    {"movement-health-dashboard, then the health score",
     R"("startingPage":"movement-health-dashboard")", "dashboardCard-health-score"},
    {"assessments", R"("startingPage":"assessments")", {}, false},
    {"assessment", R"("startingPage":"assessment","assessmentId":1)", {}, false},
    {"prescriptions", R"("startingPage":"prescriptions")", {}, false},
    {"workout", R"("startingPage":"workout")", {}},
    {"minis", R"("startingPage":"minis")", {}},
    {"relief, then GET STARTED", R"("startingPage":"relief","reliefId":1)", "reliefGetStarted"},
};

// Different replies to every request, and the same again for a seed.
const QStringList kSeeds = {"1", "2", "3", "4", "5", "6"};

// What a screen shows while it waits for the backend.
const QStringList kSkeletons = {
    "assessmentLoading",          "assessmentsLoadingList",   "healthScoreLoading",
    "prescriptionLoading",        "prescriptionsLoadingList", "sessionBuilderLoading",
    "workoutPregeneratedLoading",
};
// What a screen shows when the backend has nothing for it.
const QStringList kEmptyStates = {"prescriptionsEmptyList", "workoutPregeneratedEmpty",
                                  "sessionEmptyMessage"};

// How long a page may take to show what it got, and to leave the event loop waiting: far
// beyond what a small machine needs for the mock's replies.
constexpr int kSettleMs = 15000;
constexpr qint64 kLongestStallMs = 3000;

qint64 peakMemoryKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

bool anyShows(const ScreensFixture& s, const QStringList& names) {
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return s.shows(n); });
}

bool anyWatchLoading(ScreensFixture& s) {
    const auto objects = s.module.window()->contentItem()->findChildren<QObject*>();
    return std::any_of(objects.begin(), objects.end(), [](const QObject* o) {
        return o->inherits("mh::Watch") && o->property("loading").toBool();
    });
}

struct Outcome {
    QString shown; // "data", "empty", "error" or "stuck"
    qint64 settleMs = 0;
    qint64 longestStallMs = 0; // the longest the event loop went without a turn
};

// Opens the module on the page and waits until nothing loads and no skeleton is left.
Outcome openAndSettle(const QString& baseUrl, const StartingPage& page) {
    ScreensFixture s;
    Outcome outcome;
    if (!s.open(page.settings, baseUrl))
        return {QStringLiteral("not opened")};
    QElapsedTimer clock, turn;
    clock.start();
    turn.start();
    const auto settled = [&] {
        outcome.longestStallMs = std::max(outcome.longestStallMs, turn.restart());
        return !s.stackBusy() && !anyWatchLoading(s) && !anyShows(s, kSkeletons);
    };
    bool ended = QTest::qWaitFor(settled, kSettleMs);
    if (ended && !page.thenTap.isEmpty() && s.shows(page.thenTap)) {
        tapWhenStill(s, page.thenTap);
        turn.restart();
        ended = QTest::qWaitFor(settled, kSettleMs);
    }
    outcome.settleMs = clock.elapsed();
    if (!ended)
        outcome.shown = QStringLiteral("stuck");
    else if (anyShows(s, {"errorScreenGoBack", "sessionLoadingError"}))
        outcome.shown = QStringLiteral("error");
    else if (anyShows(s, kEmptyStates))
        outcome.shown = QStringLiteral("empty");
    else
        outcome.shown = QStringLiteral("data");
    return outcome;
}

} // namespace

// The module opened on every starting page in front of a mock backend whose replies are made
// up from the contract's schemas: whatever valid reply comes, each page ends on its data, its
// empty state, or the error screen where the reply says it failed, without a crash, a stalled
// event loop or runaway memory, and every request the module makes is one the contract allows.
class TestContractMock : public QObject {
    Q_OBJECT

private slots:
    void everyStartingPageEndsOnWhatItGot() {
        QMap<QString, int> counts;
        QStringList requests;
        const qint64 memoryBefore = peakMemoryKiB();
        std::printf(
            "| starting page | %s |\n| --- |%s\n",
            qPrintable(QStringList(kSeeds)
                           .replaceInStrings(QRegularExpression("^"), QStringLiteral("seed "))
                           .join(QStringLiteral(" | "))),
            qPrintable(QStringLiteral(" --- |").repeated(kSeeds.size())));
        QList<QStringList> rows(kStartingPages.size());
        for (const QString& seed : kSeeds) {
            const auto mock = PrismServer::mock(seed);
            QVERIFY(!mock->baseUrl().isEmpty());
            for (qsizetype i = 0; i < kStartingPages.size(); ++i) {
                const char* page = kStartingPages[i].name;
                const Outcome o = openAndSettle(mock->baseUrl(), kStartingPages[i]);
                rows[i] << QStringLiteral("%1 (%2 ms)").arg(o.shown).arg(o.settleMs);
                ++counts[o.shown];
                QVERIFY2(o.shown == QLatin1String("data") || o.shown == QLatin1String("empty") ||
                             (o.shown == QLatin1String("error") && kStartingPages[i].mayFail),
                         qPrintable(QStringLiteral("%1, seed %2: %3").arg(page, seed, o.shown)));
                QVERIFY2(o.longestStallMs < kLongestStallMs,
                         qPrintable(QStringLiteral("%1, seed %2: the event loop stalled %3 ms")
                                        .arg(page, seed)
                                        .arg(o.longestStallMs)));
            }
            const QStringList violations = mock->violations();
            QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QStringLiteral(", "))));
            requests << mock->requests();
        }
        for (qsizetype i = 0; i < kStartingPages.size(); ++i)
            std::printf("| %s | %s |\n", kStartingPages[i].name,
                        qPrintable(rows[i].join(QStringLiteral(" | "))));
        std::printf("outcomes: %d data, %d empty, %d error of %lld openings; peak memory %lld "
                    "MiB, %lld MiB above the start\n",
                    counts.value("data"), counts.value("empty"), counts.value("error"),
                    static_cast<long long>(kStartingPages.size() * kSeeds.size()),
                    peakMemoryKiB() / 1024, (peakMemoryKiB() - memoryBefore) / 1024);
        std::printf("%s", qPrintable(endpointTable(requests)));
        std::printf("violations: 0 of %lld requests\n", static_cast<long long>(requests.size()));
        // A page that keeps what it got: well under a gigabyte over a run of small replies.
        QVERIFY(peakMemoryKiB() - memoryBefore < 1024 * 1024);
    }
};

QTEST_MAIN(TestContractMock)
#include "tst_contract_mock.moc"
