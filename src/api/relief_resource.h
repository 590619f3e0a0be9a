#pragma once

#include "api/relief_response.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

namespace mh {

class TavoApi;

// The answers gathered in a relief programme, by assessment id as text, each as one text.
using ReliefAssessmentValues = QMap<QString, QString>;

// The relief endpoint. Failures raise ApiClientError; transport failures pass through.
class ReliefResource {
public:
    explicit ReliefResource(const TavoApi& api)
        : m_api(api) {}

    // Reports where the programme is and what was answered; the backend picks the next page.
    QCoro::Task<ReliefResponse> nextPage(ReliefAssessmentValues assessmentValues,
                                         qint64 currentNode, qint64 reliefId) const;

private:
    const TavoApi& m_api;
};

} // namespace mh
