#pragma once

#include "api/relief_resource.h"
#include "state/state.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

namespace mh {

// Walks one relief programme: tells the backend where the user is and what they answered, and
// holds the page it sends back. Only one step is under way at a time; the answers gathered
// stay for as long as the controller lives.
//
// Its state is the backend's last response: loading (with the previous response kept) while a
// step is under way, an error when the step failed or the backend named a node without a page,
// otherwise the response, finished once it has no node.
class ReliefFlowController : public AsyncNotifier<ReliefResponse> {
    Q_OBJECT
public:
    explicit ReliefFlowController(qint64 reliefId)
        : m_reliefId(reliefId) {}

    // The first step, and again with every new API client: node 0 with the answers so far.
    QCoro::Task<ReliefResponse> build() override;

    // Adds the answers (by assessment id, in the shape AssessmentInputState.mapValues has) and
    // asks for the page after the current node; without answers, as after a prescription. The
    // answers are kept even when no step starts: while one is under way, and when there is no
    // node to go on from (before the first reply, after the end).
    Q_INVOKABLE void fetchNextPage(const QVariantMap& answers = {});

    // Starts the programme again from node 0 with the answers gathered so far. Ignored while a
    // step is under way.
    Q_INVOKABLE void tryAnotherMove();

    // For the flow page to call when it opens: a flow under way or done stays where the user
    // left it; one whose last step failed repeats that step.
    Q_INVOKABLE void start();

    qint64 reliefId() const { return m_reliefId; }
    const ReliefAssessmentValues& assessmentValues() const { return m_assessmentValues; }

private:
    QCoro::Task<> runStep(qint64 node);

    qint64 m_reliefId;
    ReliefAssessmentValues m_assessmentValues;
    qint64 m_stepNode = 0;    // the node the latest step was sent from
    quint64 m_latestStep = 0; // a step whose number is no longer this is dropped
};

// One controller per relief id, kept for the whole run so that a flow left and opened again is
// where it stopped.
inline const Family<qint64, NotifierProvider<ReliefFlowController>> reliefFlowControllerProvider{
    notifierFamily<qint64, ReliefFlowController>("reliefFlowControllerProvider",
                                                 Lifetime::KeepAlive)};

} // namespace mh
