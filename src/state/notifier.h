#pragma once

#include "state/nodes.h"
#include "state/notifier_base.h"

#include <QPointer>

#include <type_traits>

namespace mh {

template <typename N> class NotifierNode;

// A holder with methods whose state is replaced as a whole; with Async, the state is an
// AsyncValue and build() a task.
template <typename S, bool Async> class BasicNotifier : public NotifierBase {
public:
    using Inner = S;
    static constexpr bool isAsync = Async;
    using State = std::conditional_t<Async, AsyncValue<S>, S>;
    using BuildResult = std::conditional_t<Async, QCoro::Task<S>, S>;

    virtual BuildResult build() = 0;

    const State& state() const { return node().value(); }
    void setState(State state) { node().replace(std::move(state)); }

protected:
    Ref& ref() { return *m_ref; }

private:
    template <typename N> friend class NotifierNode;

    ValueNode<State>& node() const {
        if (!m_ref->mounted())
            throw std::logic_error("a disposed controller was used");
        return *m_node;
    }

    ValueNode<State>* m_node = nullptr;
    std::optional<Ref> m_ref;
};

template <typename S> using Notifier = BasicNotifier<S, false>;
template <typename S> using AsyncNotifier = BasicNotifier<S, true>;

template <typename N>
using NotifierNodeBase =
    std::conditional_t<N::isAsync, AsyncValueNode<typename N::Inner>, ValueNode<typename N::Inner>>;

// The node of a controller: it creates the controller once and calls its build on every rebuild.
template <typename N> class NotifierNode final : public NotifierNodeBase<N> {
public:
    using Factory = std::function<std::unique_ptr<N>()>;
    NotifierNode(Container& container, std::unique_ptr<ProviderBase> provider, Factory factory)
        : NotifierNodeBase<N>(container, std::move(provider))
        , m_factory(std::move(factory)) {}
    ~NotifierNode() override { delete m_notifier.data(); }

    N& notifier() const { return *m_notifier; }

protected:
    void build() override {
        if (!m_notifier) {
            auto created = m_factory();
            created->m_node = this;
            created->m_ref.emplace(this->shared_from_this());
            m_notifier = created.release();
        }
        if constexpr (N::isAsync) {
            this->run([this] { return m_notifier->build(); });
        } else {
            try {
                this->store(m_notifier->build(), true);
            } catch (...) {
                this->storeError(std::current_exception());
            }
        }
    }

    void disposed() override {
        // Later, not now: the controller may be inside one of its own methods.
        if (m_notifier)
            m_notifier->deleteLater();
        m_notifier = nullptr;
    }

private:
    Factory m_factory;
    QPointer<N> m_notifier;
};

} // namespace mh
