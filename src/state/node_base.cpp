/*
 * Carries changes through a graph of nodes linked by subscriptions. A subscription holds its
 * source strongly while the source holds it weakly, so a handle keeps the watched node alive and
 * dropping it ends the watch. A change marks direct dependents dirty and those behind them for a
 * check; refresh() then brings a node up to date after its sources, and rebuild() replaces one
 * build's dependencies and callbacks with the next one's. A disposed node neither refreshes nor
 * rebuilds.
 */
#include "state/node_base.h"

#include "state/container.h"

#include <stdexcept>

namespace mh {

std::shared_ptr<Subscription> Subscription::create(std::shared_ptr<NodeBase> source,
                                                   std::function<bool()> filter,
                                                   std::function<void()> onChange) {
    auto subscription = std::make_shared<Subscription>(source, std::weak_ptr<NodeBase>(),
                                                       std::move(filter), std::move(onChange));
    source->attach(subscription);
    return subscription;
}

std::shared_ptr<Subscription> Subscription::dependency(std::shared_ptr<NodeBase> source,
                                                       const std::shared_ptr<NodeBase>& owner,
                                                       std::function<bool()> filter) {
    // The owner is held weakly: it stores this handle among its dependencies, and a strong pointer
    // back would keep it alive through itself.
    auto subscription = std::make_shared<Subscription>(source, owner, std::move(filter), nullptr);
    source->attach(subscription);
    return subscription;
}

Subscription::Subscription(std::shared_ptr<NodeBase> source, std::weak_ptr<NodeBase> owner,
                           std::function<bool()> filter, std::function<void()> onChange)
    : m_source(std::move(source))
    , m_owner(std::move(owner))
    , m_filter(std::move(filter))
    , m_onChange(std::move(onChange)) {}

Subscription::~Subscription() {
    m_source->detach(this);
}

NodeBase::NodeBase(Container& container, std::unique_ptr<ProviderBase> provider)
    : m_container(container)
    , m_provider(std::move(provider)) {}

NodeBase::~NodeBase() = default;

bool NodeBase::hasSubscribers() const {
    for (const auto& s : m_subscribers)
        if (!s.expired())
            return true;
    return false;
}

void NodeBase::rebuild() {
    if (m_disposed)
        return;
    if (m_building)
        throw std::logic_error(std::string("dependency cycle through ") + m_provider->name());
    releaseBuild();
    // The number moves before build(), so a new task records the new one. A task started under 1
    // that ends after this has become 2 finds the mismatch and drops its result.
    ++m_generation;
    // Set before the build, not after, so that a mark arriving while it runs is kept for the next
    // refresh.
    m_freshness = Freshness::clean;
    m_building = true;
    try {
        build();
    } catch (...) {
        m_building = false;
        throw;
    }
    m_building = false;
}

void NodeBase::refresh() {
    if (m_disposed || m_building || m_freshness == Freshness::clean)
        return;
    // With C watching B and B watching A, a change of A leaves B dirty and C at check. Refreshing
    // C rebuilds B; C is rebuilt only if B then reports a change, and otherwise keeps its value.
    if (m_freshness == Freshness::check) {
        // Bringing a watched node up to date marks this one dirty if that node changed.
        const auto dependencies = m_dependencies;
        for (const auto& dependency : dependencies) {
            dependency->m_source->refresh();
            if (m_freshness == Freshness::dirty)
                break;
        }
    }
    if (m_freshness == Freshness::dirty)
        rebuild();
    else
        m_freshness = Freshness::clean;
}

template <typename F> void NodeBase::forEachDependent(F f) {
    const auto subscribers = m_subscribers;
    for (const auto& weak : subscribers)
        if (const auto subscription = weak.lock())
            if (const auto owner = subscription->m_owner.lock())
                f(*owner);
}

void NodeBase::markDirty() {
    if (m_freshness == Freshness::dirty)
        return;
    m_freshness = Freshness::dirty;
    forEachDependent([](NodeBase& dependent) { dependent.markCheck(); });
}

void NodeBase::markCheck() {
    if (m_freshness != Freshness::clean)
        return;
    m_freshness = Freshness::check;
    forEachDependent([](NodeBase& dependent) { dependent.markCheck(); });
}

void NodeBase::releaseBuild() {
    // Moved out first, so that a callback registered while these run waits for the next release
    // instead of changing the list being walked.
    auto callbacks = std::move(m_onDispose);
    m_onDispose.clear();
    for (auto& callback : callbacks)
        callback();
    // Dropping the subscriptions may schedule the holders they watched for disposal; the next
    // build subscribes again before that check runs.
    auto dependencies = std::move(m_dependencies);
    m_dependencies.clear();
}

void NodeBase::dispose() {
    if (m_disposed)
        return;
    // Set first: the callbacks then run with the holder's Ref already refusing use, and detach()
    // schedules no further check for this node.
    m_disposed = true;
    ++m_generation;
    releaseBuild();
    disposed();
}

void NodeBase::addDependency(SubscriptionHandle dependency) {
    m_dependencies.push_back(std::move(dependency));
}

void NodeBase::addDisposeCallback(std::function<void()> callback) {
    m_onDispose.push_back(std::move(callback));
}

void NodeBase::notifySubscribers() {
    // Holds back delivery until the loop ends, so that the direct dependents are marked before one
    // of them rebuilds and reads another.
    const Container::Batch batch(m_container);
    // Subscribers may come and go while they are told (a rebuild drops and renews its own).
    const auto subscribers = m_subscribers;
    for (const auto& weak : subscribers) {
        const auto subscription = weak.lock();
        if (!subscription)
            continue;
        if (subscription->m_filter && !subscription->m_filter())
            continue;
        if (const auto owner = subscription->m_owner.lock()) {
            owner->markDirty();
            m_container.enqueue(owner);
        } else {
            m_container.enqueue(subscription);
        }
    }
}

void NodeBase::attach(const std::shared_ptr<Subscription>& subscription) {
    m_subscribers.push_back(subscription);
}

void NodeBase::detach(const Subscription* subscription) {
    std::erase_if(m_subscribers, [subscription](const std::weak_ptr<Subscription>& weak) {
        // A subscription under destruction can no longer be locked, so it goes as an expired
        // entry, together with others that have ended.
        const auto locked = weak.lock();
        return !locked || locked.get() == subscription;
    });
    if (!m_disposed && !hasSubscribers())
        m_container.scheduleDisposeCheck(shared_from_this());
}

} // namespace mh
