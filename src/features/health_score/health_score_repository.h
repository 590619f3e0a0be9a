#pragma once

#include "features/health_score/user_body_flag.h"
#include "state/state.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

namespace mh {

// The health score's data source. Every failure arrives as a GeneralException.
class IHealthScoreRepository {
public:
    virtual ~IHealthScoreRepository() = default;

    // The user's movement health score out of 100; 0 when the backend has none.
    virtual QCoro::Task<qint64> getUserHealthScore(QString userId) = 0;
    // The user's flagged body segments, in reply order.
    virtual QCoro::Task<std::vector<UserBodyFlag>> getUserBodyFlags(QString userId) = 0;
};

// Over the general client, taken afresh at each request so that a request always goes out with
// the keys current when it starts.
class HealthScoreRepository final : public IHealthScoreRepository {
public:
    explicit HealthScoreRepository(Ref ref)
        : m_ref(std::move(ref)) {}

    QCoro::Task<qint64> getUserHealthScore(QString userId) override;
    QCoro::Task<std::vector<UserBodyFlag>> getUserBodyFlags(QString userId) override;

private:
    Ref m_ref;
};

inline const Provider<std::shared_ptr<IHealthScoreRepository>> healthScoreRepositoryProvider{
    "healthScoreRepositoryProvider", [](Ref& ref) -> std::shared_ptr<IHealthScoreRepository> {
        return std::make_shared<HealthScoreRepository>(ref);
    }};

} // namespace mh
