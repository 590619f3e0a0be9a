// The assessments page's data work on large accounts: 1,000, 10,000 and 100,000 assessments with
// five stored values each and 20 categories (half of them with series), without HTTP. scaling()
// prints the time of each size and its ratio to the size ten times smaller: near 10 while the
// work stays linear.

#include "features/assessments/assessment_grouping.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <map>
#include <random>

using namespace mh;

namespace {

constexpr int valuesPerAssessment = 5;
constexpr int categoryCount = 20;
constexpr int seriesPerCategory = 5;
const std::vector<int> sizes{1'000, 10'000, 100'000};

Assessment makeAssessment(qint64 id, std::optional<qint64> seriesId, bool thumbnail) {
    const QString n = QString::number(id);
    Assessment a;
    a.id = id;
    a.partnerId = 7;
    a.label = QStringLiteral("Assessment ") + n;
    a.assessmentThumbnail = thumbnail ? QStringLiteral("https://media.test/a") + n : QString();
    a.assessmentVideo = QStringLiteral("https://media.test/v") + n;
    a.assessmentSeriesId = seriesId;
    a.cues = {QStringLiteral("Keep your back straight"), QStringLiteral("Breathe out")};
    a.description = QStringLiteral("Description ") + n;
    for (int v = 0; v < 4; ++v)
        a.availableAssessmentValues.push_back(
            {.id = id * 10 + v, .description = n, .assessmentId = id, .value = QString::number(v)});
    return a;
}

struct Account {
    std::vector<Assessment> assessments;
    std::vector<UserAssessmentValue> values;
    std::vector<wire::AssessmentCategory> categories;
};

Account makeAccount(int assessmentCount) {
    Account account;
    std::mt19937 random(42);
    const int seriesCount = categoryCount / 2 * seriesPerCategory;
    for (int i = 1; i <= assessmentCount; ++i) {
        // Half the assessments are in a series; nine in ten have a thumbnail.
        const std::optional<qint64> series =
            i % 2 ? std::optional<qint64>(1 + int(random() % seriesCount)) : std::nullopt;
        account.assessments.push_back(makeAssessment(i, series, i % 10 != 0));
    }
    // Some values name assessments that the list does not have.
    std::uniform_int_distribution<qint64> assessmentId(1, assessmentCount * 6 / 5);
    for (int i = 1; i <= assessmentCount * valuesPerAssessment; ++i)
        account.values.push_back({.id = i,
                                  .userId = QStringLiteral("u1"),
                                  .assessmentId = assessmentId(random),
                                  .value = QStringLiteral("2")});
    qint64 nextSeries = 1;
    for (int c = 1; c <= categoryCount; ++c) {
        wire::AssessmentCategory category{.id = c, .name = QStringLiteral("Category")};
        if (c % 2) {
            for (int s = 0; s < seriesPerCategory; ++s, ++nextSeries)
                category.assessmentSeries.push_back(
                    {.id = nextSeries, .name = QStringLiteral("Series")});
        }
        account.categories.push_back(std::move(category));
    }
    return account;
}

// What the repository does after its requests: both steps, on a list of its own that it hands
// over, as the repository hands over the decoded list.
std::vector<AssessmentCategory> markAndGroup(std::vector<Assessment> assessments,
                                             const Account& account) {
    return groupAssessments(markCompleted(std::move(assessments), account.values),
                            account.categories);
}

} // namespace

class BenchAssessmentGrouping : public QObject {
    Q_OBJECT

    std::map<int, Account> m_accounts;

    static void sizeRows() {
        QTest::addColumn<int>("size");
        for (int size : sizes)
            QTest::addRow("%d", size) << size;
    }

private slots:
    void initTestCase() {
        for (int size : sizes)
            m_accounts[size] = makeAccount(size);
    }

    void markCompletedOnly_data() { sizeRows(); }
    void markCompletedOnly() {
        QFETCH(int, size);
        Account& account = m_accounts[size];
        QBENCHMARK {
            account.assessments = markCompleted(std::move(account.assessments), account.values);
        }
        QCOMPARE(account.assessments.size(), size_t(size));
    }

    void groupOnly_data() { sizeRows(); }
    void groupOnly() {
        QFETCH(int, size);
        const Account& account = m_accounts[size];
        QBENCHMARK { // with a copy of the list to hand over
            const auto categories = groupAssessments(account.assessments, account.categories);
            QCOMPARE(categories.size(), size_t(categoryCount));
        }
    }

    void markAndGroup_data() { sizeRows(); }
    void markAndGroup() {
        QFETCH(int, size);
        const Account& account = m_accounts[size];
        QBENCHMARK { // with a copy of the list to hand over
            QCOMPARE(::markAndGroup(account.assessments, account).size(), size_t(categoryCount));
        }
    }

    // Medians of rounds that take the three sizes in turn; the copy of the list that is handed
    // over, and the result's release, are not timed.
    void scaling() {
        constexpr int rounds = 9;
        std::map<int, std::vector<double>> ms;
        for (int round = 0; round < rounds; ++round) {
            for (int size : sizes) {
                const Account& account = m_accounts[size];
                std::vector<Assessment> handedOver = account.assessments;
                QElapsedTimer timer;
                timer.start();
                const auto categories = ::markAndGroup(std::move(handedOver), account);
                ms[size].push_back(double(timer.nsecsElapsed()) / 1e6);
                QCOMPARE(categories.size(), size_t(categoryCount));
            }
        }
        double smaller = 0;
        for (int size : sizes) {
            auto& times = ms[size];
            std::sort(times.begin(), times.end());
            const double median = times[times.size() / 2];
            const QByteArray ratio = smaller > 0
                                         ? ", " + QByteArray::number(median / smaller, 'f', 1) +
                                               " x the size ten times smaller"
                                         : QByteArray();
            qInfo("%7d assessments, %7d values: %8.2f ms%s", size, size * valuesPerAssessment,
                  median, ratio.constData());
            smaller = median;
        }
    }
};

QTEST_GUILESS_MAIN(BenchAssessmentGrouping)
#include "bench_assessment_grouping.moc"
