#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace mh::test {

namespace detail {

template <typename T> using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T> struct Outcome {
    std::optional<Stored<T>> value;
    std::exception_ptr error;
};

template <typename T> QCoro::Task<Outcome<T>> capture(QCoro::Task<T> task) {
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome.value.emplace();
        } else {
            outcome.value = co_await std::move(task);
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

} // namespace detail

// Runs an event loop until task finishes and gives its result or rethrows its exception.
// QCoro::waitFor alone (QCoro 0.8) never returns when the task throws.
template <typename T> T awaitTask(QCoro::Task<T> task) {
    detail::Outcome<T> outcome = QCoro::waitFor(detail::capture(std::move(task)));
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

} // namespace mh::test
