#pragma once

#include "state/provider_base.h"

#include <functional>
#include <memory>
#include <vector>

namespace mh {

// One subscriber of a node: a dependency of another node (its owner), or a listener such as a
// page's watcher. Destroying the handle ends the subscription.
class Subscription {
public:
    // A listener: onChange runs after each change that passes the filter.
    static std::shared_ptr<Subscription> create(std::shared_ptr<NodeBase> source,
                                                std::function<bool()> filter,
                                                std::function<void()> onChange);
    // A dependency: owner is rebuilt after each change that passes the filter.
    static std::shared_ptr<Subscription> dependency(std::shared_ptr<NodeBase> source,
                                                    const std::shared_ptr<NodeBase>& owner,
                                                    std::function<bool()> filter);
    Subscription(std::shared_ptr<NodeBase> source, std::weak_ptr<NodeBase> owner,
                 std::function<bool()> filter, std::function<void()> onChange);
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

private:
    friend class NodeBase;
    friend class Container;
    void notify() const {
        if (m_onChange)
            m_onChange();
    }

    std::shared_ptr<NodeBase> m_source;
    std::weak_ptr<NodeBase> m_owner;
    std::function<bool()> m_filter; // false when the change does not matter to this subscriber
    std::function<void()> m_onChange;
};
using SubscriptionHandle = std::shared_ptr<Subscription>;

// A holder's state inside the container: its value (in the typed subclasses), who watches it,
// what it watches, and its dispose callbacks.
//
// A change reaches dependents in two steps, so that no build sees a value that is about to
// change: the direct dependents are marked dirty and theirs marked for a check; then each is
// brought up to date, and a read of a node that is not up to date brings it up to date first.
class NodeBase : public std::enable_shared_from_this<NodeBase> {
public:
    NodeBase(Container& container, std::unique_ptr<ProviderBase> provider);
    NodeBase(const NodeBase&) = delete;
    NodeBase& operator=(const NodeBase&) = delete;
    virtual ~NodeBase();

    const ProviderBase& provider() const { return *m_provider; }
    Container& container() const { return m_container; }
    bool isDisposed() const { return m_disposed; }
    // Changes on every rebuild and on disposal: an asynchronous build that finishes under an older
    // generation is stale.
    quint64 generation() const { return m_generation; }
    bool hasSubscribers() const;
    bool isBuilding() const { return m_building; }

    // Builds the value again: the previous build's dependencies and dispose callbacks go first.
    void rebuild();
    // Rebuilds the node if something it watches has changed since its last build.
    void refresh();
    void dispose();

    void addDependency(SubscriptionHandle dependency);
    void addDisposeCallback(std::function<void()> callback);

protected:
    virtual void build() = 0;
    // Releases what the node owns beyond its builds, once it is disposed.
    virtual void disposed() {}
    // Tells every subscriber whose filter passes that the value changed.
    void notifySubscribers();

private:
    friend class Subscription;
    friend class Container;
    enum class Freshness { clean, check, dirty };

    void releaseBuild();
    void attach(const std::shared_ptr<Subscription>& subscription);
    void detach(const Subscription* subscription);
    void markDirty();
    void markCheck();
    template <typename F> void forEachDependent(F f);

    Container& m_container;
    std::unique_ptr<ProviderBase> m_provider;
    std::vector<std::weak_ptr<Subscription>> m_subscribers;
    std::vector<SubscriptionHandle> m_dependencies;
    std::vector<std::function<void()>> m_onDispose;
    quint64 m_generation = 0;
    Freshness m_freshness = Freshness::clean;
    bool m_disposed = false;
    bool m_building = false;
};

} // namespace mh
