#pragma once

#include "foundation/async_value.h"
#include "state/ref.h"

#include <QCoro/QCoroTask>

#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace mh {

template <typename T> class ValueNode : public NodeBase {
public:
    using NodeBase::NodeBase;

    // Brings the node up to date first when something it watches has changed.
    const T& value() const {
        const_cast<ValueNode*>(this)->refresh();
        if (!m_value && !m_error && isBuilding())
            throw std::logic_error(std::string("dependency cycle through ") + provider().name());
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }

    // Replaces the value as a whole and tells every subscriber.
    void replace(T value) { store(std::move(value), true); }

protected:
    // Stores a built value; a computed value that equals the previous one changes nothing.
    void store(T value, bool always) {
        bool changed = always || m_error || !m_value;
        if constexpr (std::equality_comparable<T>)
            changed = changed || !(*m_value == value);
        else
            changed = true;
        m_error = nullptr;
        m_value = std::move(value);
        if (changed)
            notifySubscribers();
    }

    void storeError(std::exception_ptr error) {
        m_error = std::move(error);
        m_value.reset();
        notifySubscribers();
    }

    const std::optional<T>& current() const { return m_value; }

private:
    std::optional<T> m_value;
    std::exception_ptr m_error;
};

// A plain value computed from what it watches.
template <typename T> class ComputedNode final : public ValueNode<T> {
public:
    using Build = std::function<T(Ref&)>;
    ComputedNode(Container& container, std::unique_ptr<ProviderBase> provider, Build build)
        : ValueNode<T>(container, std::move(provider))
        , m_build(std::move(build)) {}

protected:
    void build() override {
        Ref ref(this->shared_from_this());
        try {
            this->store(m_build(ref), false);
        } catch (...) {
            this->storeError(std::current_exception());
        }
    }

private:
    Build m_build;
};

// A value that arrives later. A build that finishes after the holder was rebuilt or disposed is
// dropped: it only ever reaches the node through a weak handle and a generation check.
template <typename T> class AsyncValueNode : public ValueNode<AsyncValue<T>> {
public:
    using ValueNode<AsyncValue<T>>::ValueNode;

protected:
    template <typename StartTask> void run(StartTask start) {
        const auto& previous = this->current();
        this->store(AsyncValue<T>::loading(previous ? previous->valueOrNone() : std::nullopt),
                    false);
        try {
            complete(this->weak_from_this(), this->generation(), start());
        } catch (...) {
            finish(AsyncValue<T>::error(std::current_exception()));
        }
    }

private:
    static QCoro::Task<> complete(std::weak_ptr<NodeBase> weak, quint64 generation,
                                  QCoro::Task<T> task) {
        std::optional<AsyncValue<T>> result;
        try {
            result = AsyncValue<T>::data(co_await std::move(task));
        } catch (...) {
            result = AsyncValue<T>::error(std::current_exception());
        }
        const auto node = weak.lock();
        if (!node || node->isDisposed() || node->generation() != generation)
            co_return;
        static_cast<AsyncValueNode&>(*node).finish(std::move(*result));
    }

    void finish(AsyncValue<T> result) {
        const auto& previous = this->current();
        if (result.hasError() && previous)
            result = AsyncValue<T>::error(result.error(), previous->valueOrNone());
        this->store(std::move(result), true);
    }
};

template <typename T> class FutureNode final : public AsyncValueNode<T> {
public:
    using Build = std::function<QCoro::Task<T>(Ref)>;
    FutureNode(Container& container, std::unique_ptr<ProviderBase> provider, Build build)
        : AsyncValueNode<T>(container, std::move(provider))
        , m_build(std::move(build)) {}

protected:
    void build() override {
        this->run([this] { return m_build(Ref(this->shared_from_this())); });
    }

private:
    Build m_build;
};

} // namespace mh
