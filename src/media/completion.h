#pragma once

#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace mh {

// A result that arrives once and that any number of coroutines await. Copies share the result.
// Waiters resume inside finish() or fail(), so the code that calls them must not touch anything
// a waiter may destroy; the waiters themselves hold only the shared result.
template <typename T> class Completion {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    Completion()
        : m_state(std::make_shared<State>()) {}

    bool isDone() const { return m_state->value || m_state->error; }

    void finish(Stored value = {}) {
        if (isDone())
            return;
        m_state->value = std::move(value);
        resumeWaiters();
    }
    void fail(std::exception_ptr error) {
        if (isDone())
            return;
        m_state->error = std::move(error);
        resumeWaiters();
    }

    // The result, or the failure rethrown.
    QCoro::Task<T> wait() const { return waitOn(m_state); }

private:
    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

    // A plain pointer, as the waiting frame keeps the state alive: g++ 12 destroys a braced
    // temporary in a co_await twice, which would release a shared_ptr member twice.
    struct Awaiter {
        State* state;
        bool await_ready() const noexcept { return state->value || state->error; }
        void await_suspend(std::coroutine_handle<> waiting) { state->waiters.push_back(waiting); }
        void await_resume() const noexcept {}
    };

    static QCoro::Task<T> waitOn(std::shared_ptr<State> state) {
        co_await Awaiter{state.get()};
        if (state->error)
            std::rethrow_exception(state->error);
        // A copy: QCoro 0.8 moves from a returned lvalue, which would empty it for the next waiter.
        if constexpr (!std::is_void_v<T>)
            co_return T(*state->value);
    }

    void resumeWaiters() {
        const auto state = m_state; // a waiter may destroy the owner of this handle
        const auto waiters = std::exchange(state->waiters, {});
        for (const auto waiting : waiters)
            waiting.resume();
    }

    std::shared_ptr<State> m_state;
};

} // namespace mh
