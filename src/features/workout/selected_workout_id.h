#pragma once

#include "state/state.h"

#include <optional>

namespace mh {

// The pre-made template whose workout the loading page fetches; none for a built session.
class SelectedWorkoutId : public Notifier<std::optional<qint64>> {
    Q_OBJECT
public:
    std::optional<qint64> build() override { return std::nullopt; }

    Q_INVOKABLE void select(qint64 templateId) { setState(templateId); }
};

inline const NotifierProvider<SelectedWorkoutId> selectedWorkoutIdProvider{
    "selectedWorkoutIdProvider", Lifetime::KeepAlive};

} // namespace mh
