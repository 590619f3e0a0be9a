#pragma once

#include "features/assessments/assessment_category.h"
#include "features/assessments/assessments_providers.h"
#include "foundation/record.h"

#include <QObject>
#include <vector>

namespace mh {

// How many rows of the assessments page are completed, out of all rows.
struct AssessmentsCounter {
    Q_GADGET
    Q_PROPERTY(int completed MEMBER completed)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(QString text READ text)

public:
    int completed = 0;
    int total = 0;

    bool operator==(const AssessmentsCounter&) const = default;

    // "3/10 complete".
    QString text() const;
    QString toString() const;
};

size_t qHash(const AssessmentsCounter& counter, size_t seed = 0) noexcept;

// Rows are counted as they stand: a series is one row, and an assessment listed in two
// categories is two.
AssessmentsCounter countAssessments(const std::vector<AssessmentCategory>& categories);

// 0/0 while the list first loads and when it failed; a reload counts the list it replaces.
inline const Provider<AssessmentsCounter> assessmentsCounterProvider{
    "assessmentsCounterProvider", [](Ref& ref) {
        const auto list = ref.watch(assessmentsProvider);
        if (list.hasError() || !list.hasValue())
            return AssessmentsCounter{};
        return countAssessments(list.value());
    }};

} // namespace mh
