#pragma once

#include "api/api_providers.h"
#include "features/assessments/assessments_repository.h"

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

} // namespace mh
