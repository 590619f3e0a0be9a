/*
 * Holds the usage counters as shared state that screens raise one step at a time and exitSDK
 * reads.
 */
#pragma once

#include "host/usage_data.h"
#include "state/state.h"

namespace mh {

class UsageDataManager : public Notifier<UsageData> {
    Q_OBJECT
public:
    // Each "getResult" invalidates the provider, so the count begins again from these zeros.
    UsageData build() override { return {}; }

    Q_INVOKABLE void incrementAssessmentsStarted();
    Q_INVOKABLE void incrementAssessmentsSubmitted();
    Q_INVOKABLE void incrementExercisesViewed();
    Q_INVOKABLE void incrementWorkoutsStarted();
    Q_INVOKABLE void incrementWorkoutsCompleted();

private:
    // Takes a pointer to the member to raise, so copying and publishing the state is written once.
    void increment(int UsageData::*counter);
};

inline const NotifierProvider<UsageDataManager> usageDataManagerProvider{"usageDataManagerProvider",
                                                                         Lifetime::KeepAlive};

} // namespace mh
