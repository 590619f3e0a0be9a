#pragma once

#include "state/container.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace mh {

// What a holder's build (and a controller) uses to reach other holders. It is a handle to the
// node: using it after the holder was disposed throws instead of touching freed state.
class Ref {
public:
    explicit Ref(const std::shared_ptr<NodeBase>& node)
        : m_node(node) {}

    // The value, and rebuild this holder whenever it changes.
    template <typename P> typename P::Value watch(const P& provider);

    // The selected part of the value; rebuild this holder only when that part changes.
    template <typename P, typename Select> auto watch(const P& provider, Select select);

    template <typename P> typename P::Value read(const P& provider) {
        return container().read(provider);
    }

    template <typename P> typename P::NotifierType& notifier(const P& provider) {
        return container().notifier(provider);
    }

    // Runs onChange(value) on each change for as long as this build lasts.
    template <typename P, typename F> void listen(const P& provider, F onChange) {
        self()->addDependency(container().listen(provider, std::move(onChange)));
    }

    void invalidate(const ProviderBase& provider) { container().invalidate(provider); }
    bool exists(const ProviderBase& provider) { return container().exists(provider); }
    void onDispose(std::function<void()> callback) {
        self()->addDisposeCallback(std::move(callback));
    }
    bool mounted() const {
        const auto node = m_node.lock();
        return node && !node->isDisposed();
    }

    Container& container() { return self()->container(); }

private:
    std::shared_ptr<NodeBase> self() const {
        auto node = m_node.lock();
        if (!node || node->isDisposed())
            throw std::logic_error("a disposed holder was used");
        return node;
    }

    std::weak_ptr<NodeBase> m_node;
};

template <typename P> typename P::Value Ref::watch(const P& provider) {
    const auto me = self();
    const auto source = container().node(provider);
    me->addDependency(Subscription::dependency(source, me, {}));
    return source->value();
}

template <typename P, typename Select> auto Ref::watch(const P& provider, Select select) {
    const auto me = self();
    const auto source = container().node(provider);
    using Selected = std::decay_t<decltype(select(source->value()))>;
    auto last = std::make_shared<Selected>(select(source->value()));
    auto* raw = source.get();
    me->addDependency(Subscription::dependency(source, me, [raw, last, select] {
        Selected next = select(raw->value());
        if (next == *last)
            return false;
        *last = std::move(next);
        return true;
    }));
    return *last;
}

} // namespace mh
