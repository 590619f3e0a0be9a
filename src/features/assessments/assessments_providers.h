#pragma once

#include "api/api_providers.h"
#include "features/assessments/assessments_repository.h"

#include <vector>

namespace mh {

// The one repository, made anew with every new API client.
inline const Provider<std::shared_ptr<AssessmentsRepository>> assessmentsRepositoryProvider{
    "assessmentsRepositoryProvider",
    [](Ref& ref) { return std::make_shared<AssessmentsRepository>(ref.watch(apiClientProvider)); },
    Lifetime::KeepAlive};

QCoro::Task<Assessment> loadAssessment(Ref ref, qint64 id);

// One assessment by id, for the assessment screens.
inline const Family<qint64, FutureProvider<Assessment>> getAssessmentProvider{
    futureFamily<qint64, Assessment>("getAssessmentProvider", &loadAssessment)};

QCoro::Task<std::vector<AssessmentCategory>> loadAssessmentCategories(Ref ref);

// The grouped list of the assessments page. It reloads when the user id changes and when a
// submission invalidates it; while it reloads, it keeps showing the previous list.
inline const FutureProvider<std::vector<AssessmentCategory>> assessmentsProvider{
    "assessmentsProvider", &loadAssessmentCategories};

} // namespace mh
