// The assessments page's data work on a large account: 10,000 assessments, 50,000 stored values
// and 20 categories (half of them with series), without HTTP.

#include "features/assessments/assessment_grouping.h"

#include <QTest>

#include <random>

using namespace mh;

namespace {

constexpr int assessmentCount = 10'000;
constexpr int valueCount = 50'000;
constexpr int categoryCount = 20;
constexpr int seriesPerCategory = 5;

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

} // namespace

class BenchAssessmentGrouping : public QObject {
    Q_OBJECT

    std::vector<Assessment> m_assessments;
    std::vector<UserAssessmentValue> m_values;
    std::vector<wire::AssessmentCategory> m_categories;

private slots:
    void initTestCase() {
        std::mt19937 random(42);
        const int seriesCount = categoryCount / 2 * seriesPerCategory;
        for (int i = 1; i <= assessmentCount; ++i) {
            // Half the assessments are in a series; nine in ten have a thumbnail.
            const std::optional<qint64> series =
                i % 2 ? std::optional<qint64>(1 + int(random() % seriesCount)) : std::nullopt;
            m_assessments.push_back(makeAssessment(i, series, i % 10 != 0));
        }
        // Some values name assessments that the list does not have.
        std::uniform_int_distribution<qint64> assessmentId(1, assessmentCount * 6 / 5);
        for (int i = 1; i <= valueCount; ++i)
            m_values.push_back({.id = i,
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
            m_categories.push_back(std::move(category));
        }
    }

    // The list is handed over and taken back, as the repository hands over the decoded list.
    void markCompletedOnly() {
        QBENCHMARK {
            m_assessments = markCompleted(std::move(m_assessments), m_values);
        }
        QCOMPARE(m_assessments.size(), size_t(assessmentCount));
    }

    void groupOnly() {
        QBENCHMARK {
            const auto categories = groupAssessments(m_assessments, m_categories);
            QCOMPARE(categories.size(), size_t(categoryCount));
        }
    }

    // What the repository does after its requests: both steps.
    void markAndGroup() {
        QBENCHMARK {
            m_assessments = markCompleted(std::move(m_assessments), m_values);
            const auto categories = groupAssessments(m_assessments, m_categories);
            QCOMPARE(categories.size(), size_t(categoryCount));
        }
    }
};

QTEST_GUILESS_MAIN(BenchAssessmentGrouping)
#include "bench_assessment_grouping.moc"
