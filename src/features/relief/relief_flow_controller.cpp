/*
 * Walks the user through relief pages, sending all answers collected so far with each request.
 * build() loads the first page from node 0, and later moves go through runStep, which shows
 * loading, awaits the reply and stores the result or the error. Both raise m_latestStep, so a late
 * reply can tell that it was overtaken, and both record the requested node for a retry.
 */
#include "features/relief/relief_flow_controller.h"

#include "api/api_providers.h"
#include "features/relief/relief_answers.h"
#include "features/relief/relief_flow_failures.h"

#include <QPointer>

namespace mh {

namespace {

// Holds the client for as long as the request runs, so that new keys may replace it meanwhile.
QCoro::Task<ReliefResponse> requestPage(std::shared_ptr<TavoApi> api, ReliefAssessmentValues values,
                                        qint64 node, qint64 reliefId) {
    QCoro::Task<ReliefResponse> request =
        api->reliefResource().nextPage(std::move(values), node, reliefId);
    ReliefResponse response = co_await std::move(request);
    // A node without its page counts as a failure. A reply without a node id passes, and
    // fetchNextPage then has nowhere to go.
    if (response.nodeId && !response.page)
        throw ReliefPageMissing();
    co_return response;
}

} // namespace

QCoro::Task<ReliefResponse> ReliefFlowController::build() {
    std::shared_ptr<TavoApi> api = ref().watch(apiClientProvider);
    ++m_latestStep; // a step still under way went out from the old client
    // If this first load fails, start() asks for node 0 again.
    m_stepNode = 0;
    return requestPage(std::move(api), m_assessmentValues, 0, m_reliefId);
}

void ReliefFlowController::fetchNextPage(const QVariantMap& answers) {
    // Stored before the checks, so answers given while a page loads are kept and go out with the
    // next request.
    addReliefAnswers(m_assessmentValues, answers);
    const AsyncValue<ReliefResponse>& current = state();
    if (current.isLoading() || !current.hasValue() || !current.value().nodeId)
        return;
    // The node is passed by value because runStep replaces the state that current refers to.
    runStep(*current.value().nodeId);
}

// Returns to node 0 but keeps the collected answers, which are sent again.
void ReliefFlowController::tryAnotherMove() {
    if (!state().isLoading())
        runStep(0);
}

void ReliefFlowController::start() {
    const AsyncValue<ReliefResponse>& current = state();
    // Retries only after a failure, with the node of the step that failed.
    if (current.hasError() && !current.isLoading())
        runStep(m_stepNode);
}

QCoro::Task<> ReliefFlowController::runStep(qint64 node) {
    // If this step is run 2 and a rebuild raises the counter to 3, the two differ after the await
    // and the reply is dropped.
    const quint64 run = ++m_latestStep;
    m_stepNode = node;
    // Keeps the previous page as the value while loading. The loading state also makes the public
    // calls refuse a second step.
    setState(AsyncValue<ReliefResponse>::loading(state().valueOrNone()));
    const QPointer<ReliefFlowController> self(this);
    QCoro::Task<ReliefResponse> request =
        requestPage(ref().read(apiClientProvider), m_assessmentValues, node, m_reliefId);
    std::optional<ReliefResponse> response;
    std::exception_ptr failure;
    try {
        response = co_await std::move(request);
    } catch (...) {
        // Held until after the handler, so that a failure passes the same check as a reply before
        // it touches the state.
        failure = std::current_exception();
    }
    // A rebuild (new keys) or the container going away wins over this step.
    if (!self || !self->ref().mounted() || self->m_latestStep != run)
        co_return;
    if (failure)
        self->setState(AsyncValue<ReliefResponse>::error(failure, self->state().valueOrNone()));
    else
        self->setState(AsyncValue<ReliefResponse>::data(*response));
}

} // namespace mh
