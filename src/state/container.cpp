/*
 * Keeps one node per provider key, built when first obtained, and spreads changes between nodes
 * and listeners. Changes are queued and worked off when the outermost batch ends. The queue holds
 * weak pointers, so an entry whose target has gone meanwhile is skipped.
 */
#include "state/container.h"

#include <QMetaObject>

namespace mh {

Container::Container() = default;

Container::~Container() {
    // Emptying the map first keeps a lookup made during a dispose() from finding these nodes,
    // while the local copy keeps them alive through the loop.
    const auto nodes = std::move(m_nodes);
    m_nodes.clear();
    for (const auto& [hash, node] : nodes)
        node->dispose();
}

std::shared_ptr<NodeBase> Container::find(const ProviderBase& provider) const {
    // Different keys may share a hash, so sameKey() decides within the range.
    const auto [begin, end] = m_nodes.equal_range(provider.keyHash());
    for (auto it = begin; it != end; ++it)
        if (it->second->provider().sameKey(provider))
            return it->second;
    return nullptr;
}

std::shared_ptr<NodeBase> Container::obtain(const ProviderBase& provider) {
    if (auto existing = find(provider))
        return existing;
    auto created = provider.createNode(*this);
    // Registered before its first build, so that a lookup of the same provider during the build
    // finds this node instead of creating another.
    m_nodes.emplace(provider.keyHash(), created);
    try {
        created->rebuild();
    } catch (...) {
        remove(created);
        throw;
    }
    return created;
}

SubscriptionHandle Container::subscribe(const ProviderBase& provider,
                                        std::function<void()> onChange) {
    return Subscription::create(obtain(provider), {}, std::move(onChange));
}

void Container::invalidate(const ProviderBase& provider) {
    const auto node = find(provider);
    if (!node)
        return;
    // Subscribers hold on to this very node, so it is rebuilt in place; an unwatched one is
    // dropped and built anew when next obtained.
    if (node->hasSubscribers())
        node->rebuild();
    else
        remove(node);
}

bool Container::exists(const ProviderBase& provider) const {
    return find(provider) != nullptr;
}

// Pass a reference of the caller's own, not the one in the map: erase() destroys that one before
// dispose() is called.
void Container::remove(const std::shared_ptr<NodeBase>& node) {
    const auto [begin, end] = m_nodes.equal_range(node->provider().keyHash());
    for (auto it = begin; it != end; ++it) {
        if (it->second == node) {
            m_nodes.erase(it);
            break;
        }
    }
    node->dispose();
}

Container::Batch::~Batch() {
    // With two nested batches the count goes from 2 to 1 without a flush, then to 0, which flushes
    // once for both.
    if (--m_container.m_batches == 0)
        m_container.flush();
}

void Container::enqueue(std::shared_ptr<NodeBase> dirty) {
    m_pending.emplace_back(dirty);
}

void Container::enqueue(std::shared_ptr<Subscription> listener) {
    m_pending.emplace_back(listener);
}

void Container::flush() {
    if (m_flushing)
        return;
    m_flushing = true; // changes made while flushing join this flush
    while (!m_pending.empty()) {
        // Taken off the queue before it runs, since refresh() and notify() may queue more.
        auto next = std::move(m_pending.front());
        m_pending.pop_front();
        if (const auto* node = std::get_if<std::weak_ptr<NodeBase>>(&next)) {
            if (const auto locked = node->lock())
                locked->refresh();
        } else if (const auto listener = std::get<std::weak_ptr<Subscription>>(next).lock()) {
            listener->notify();
        }
    }
    m_flushing = false;
}

void Container::scheduleDisposeCheck(std::shared_ptr<NodeBase> node) {
    if (node->provider().lifetime() != Lifetime::AutoDispose)
        return;
    // The check waits for the event loop, so a node that loses its last subscriber and soon gains
    // another survives.
    QMetaObject::invokeMethod(
        this,
        [this, weak = std::weak_ptr<NodeBase>(node)] {
            const auto n = weak.lock();
            if (n && !n->isDisposed() && !n->hasSubscribers())
                remove(n);
        },
        Qt::QueuedConnection);
}

} // namespace mh
