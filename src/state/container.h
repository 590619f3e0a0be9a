#pragma once

#include "state/node_base.h"

#include <QObject>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>

namespace mh {

class Ref;
template <typename T> class ComputedNode;

// Owns every holder. Holders are created on first read or watch; those that may be disposed go
// once nothing has watched them for one turn of the event loop.
class Container : public QObject {
public:
    Container();
    ~Container() override;

    // The value of a holder, once, without watching it.
    template <typename P> typename P::Value read(const P& provider);

    // The controller object of a holder with methods.
    template <typename P> typename P::NotifierType& notifier(const P& provider);

    // Calls onChange(value) after each change of the holder's value, while the handle lives.
    template <typename P, typename F>
    [[nodiscard]] SubscriptionHandle listen(const P& provider, F onChange);

    // The untyped form of listen, for bridges that read the value themselves.
    [[nodiscard]] SubscriptionHandle subscribe(const ProviderBase& provider,
                                               std::function<void()> onChange);

    // Resets a holder: rebuilt at once when watched, otherwise dropped and built afresh on the
    // next read.
    void invalidate(const ProviderBase& provider);
    bool exists(const ProviderBase& provider) const;

    // The node of a holder, created and built when missing.
    template <typename P> std::shared_ptr<typename P::Node> node(const P& provider);

    // Gives a plain holder a fixed value before anything reads it: how the platform hands in
    // its services (the result channel, the network) and how tests replace them.
    template <typename P> void provide(const P& provider, typename P::Value value);

    void scheduleDisposeCheck(std::shared_ptr<NodeBase> node);

    // Changes made while a batch is open reach their subscribers when the outermost one closes.
    class Batch {
    public:
        explicit Batch(Container& container)
            : m_container(container) {
            ++container.m_batches;
        }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Container& m_container;
    };
    void enqueue(std::shared_ptr<NodeBase> dirty);
    void enqueue(std::shared_ptr<Subscription> listener);

private:
    std::shared_ptr<NodeBase> find(const ProviderBase& provider) const;
    std::shared_ptr<NodeBase> obtain(const ProviderBase& provider);
    void remove(const std::shared_ptr<NodeBase>& node);

    void flush();

    std::unordered_multimap<size_t, std::shared_ptr<NodeBase>> m_nodes;
    // Dirty nodes to bring up to date and listeners to tell, in the order the changes came.
    std::deque<std::variant<std::weak_ptr<NodeBase>, std::weak_ptr<Subscription>>> m_pending;
    int m_batches = 0;
    bool m_flushing = false;
};

template <typename P> std::shared_ptr<typename P::Node> Container::node(const P& provider) {
    return std::static_pointer_cast<typename P::Node>(obtain(provider));
}

template <typename P> typename P::Value Container::read(const P& provider) {
    const auto n = node(provider);
    scheduleDisposeCheck(n);
    return n->value();
}

template <typename P> typename P::NotifierType& Container::notifier(const P& provider) {
    const auto n = node(provider);
    scheduleDisposeCheck(n);
    return n->notifier();
}

template <typename P, typename F>
SubscriptionHandle Container::listen(const P& provider, F onChange) {
    const auto n = node(provider);
    auto* raw = n.get();
    return Subscription::create(n, {},
                                [raw, onChange = std::move(onChange)] { onChange(raw->value()); });
}

template <typename P> void Container::provide(const P& provider, typename P::Value value) {
    if (find(provider))
        throw std::logic_error(std::string(provider.name()) + " was provided after its first use");
    using Node = ComputedNode<typename P::Value>;
    auto created = std::make_shared<Node>(*this, provider.clone(),
                                          [value = std::move(value)](Ref&) { return value; });
    m_nodes.emplace(provider.keyHash(), created);
    created->rebuild();
}

} // namespace mh
