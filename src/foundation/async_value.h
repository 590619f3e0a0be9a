#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace mh {

// The value of a remote read: loading, data or error. While it reloads or after it fails, it keeps
// the previous value so that a page can go on showing it.
template <typename T> class AsyncValue {
public:
    static AsyncValue loading(std::optional<T> previous = std::nullopt) {
        return AsyncValue(std::move(previous), nullptr, true);
    }
    static AsyncValue data(T value) { return AsyncValue(std::move(value), nullptr, false); }
    static AsyncValue error(std::exception_ptr error, std::optional<T> previous = std::nullopt) {
        return AsyncValue(std::move(previous), std::move(error), false);
    }

    bool isLoading() const { return m_loading; }
    bool hasError() const { return m_error != nullptr; }
    bool hasValue() const { return m_value.has_value(); }

    // The current or previous value; throws when there is none.
    const T& value() const {
        if (!m_value)
            throw std::logic_error("AsyncValue has no value");
        return *m_value;
    }
    const std::optional<T>& valueOrNone() const { return m_value; }
    std::exception_ptr error() const { return m_error; }

    // Rethrows the error, if any; otherwise gives the value.
    const T& requireValue() const {
        if (m_error)
            std::rethrow_exception(m_error);
        return value();
    }

    bool operator==(const AsyncValue& other) const requires std::equality_comparable<T> {
        return m_loading == other.m_loading && m_error == other.m_error && m_value == other.m_value;
    }

private:
    AsyncValue(std::optional<T> value, std::exception_ptr error, bool loading)
        : m_value(std::move(value))
        , m_error(std::move(error))
        , m_loading(loading) {}

    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_loading;
};

} // namespace mh
