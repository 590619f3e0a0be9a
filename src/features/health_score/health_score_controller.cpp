#include "features/health_score/health_score_controller.h"

#include "features/health_score/health_score_repository.h"
#include "host/module_keys_manager.h"

#include <QPointer>

namespace mh {

namespace {

std::vector<UserBodyFlag> shortList(const std::vector<UserBodyFlag>& all) {
    if (all.size() <= size_t(HealthScoreState::collapsedLimit))
        return all;
    return {all.begin(), all.begin() + HealthScoreState::shortListLength};
}

} // namespace

QCoro::Task<HealthScoreState> HealthScoreController::build() {
    const QString userId =
        ref().watch(moduleKeysManagerProvider, [](const ModuleKeys& k) { return k.userId; });
    const std::shared_ptr<IHealthScoreRepository> repository =
        ref().watch(healthScoreRepositoryProvider);
    // A new user id starts a new build while this one may still wait; only the newest may
    // store its lists, and none may touch a controller that was disposed meanwhile.
    const quint64 run = ++m_latestBuild;
    QPointer<HealthScoreController> self(this);

    const qint64 score = co_await repository->getUserHealthScore(userId);
    if (!self || self->m_latestBuild != run)
        co_return HealthScoreState{}; // dropped unseen: its holder has moved on
    std::vector<UserBodyFlag> flags = co_await repository->getUserBodyFlags(userId);

    HealthScoreState state{
        .score = score, .userBodyFlags = shortList(flags), .totalBodyFlags = int(flags.size())};
    if (self && self->m_latestBuild == run) {
        // Replaced, not appended to: a rebuild must not keep the previous user's flags.
        self->m_allBodyFlags = std::move(flags);
        self->m_shortBodyFlags = state.userBodyFlags;
    }
    co_return state;
}

void HealthScoreController::setList(bool showAll) {
    const AsyncValue<HealthScoreState>& current = state();
    if (current.isLoading() || current.hasError() || !current.hasValue())
        return;
    HealthScoreState next = current.value();
    next.userBodyFlags = showAll ? m_allBodyFlags : m_shortBodyFlags;
    setState(AsyncValue<HealthScoreState>::data(std::move(next)));
}

} // namespace mh
