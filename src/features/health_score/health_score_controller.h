#pragma once

#include "features/health_score/health_score_state.h"
#include "state/state.h"

#include <vector>

namespace mh {

// Fetches the score and then the body flags for the current user, and switches the screen
// between the short list of flags and the full one.
class HealthScoreController : public AsyncNotifier<HealthScoreState> {
    Q_OBJECT
public:
    QCoro::Task<HealthScoreState> build() override;

    // Shows every flag, or the short list again; nothing is fetched. Ignored unless data is
    // shown.
    Q_INVOKABLE void setList(bool showAll);

    const std::vector<UserBodyFlag>& allBodyFlags() const { return m_allBodyFlags; }
    const std::vector<UserBodyFlag>& shortBodyFlags() const { return m_shortBodyFlags; }

private:
    std::vector<UserBodyFlag> m_allBodyFlags;
    std::vector<UserBodyFlag> m_shortBodyFlags;
    quint64 m_latestBuild = 0;
};

inline const NotifierProvider<HealthScoreController> healthScoreControllerProvider{
    "healthScoreControllerProvider"};

} // namespace mh
