#pragma once

#include "state/state.h"
#include "ui/bridge/variants.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace mh {

// One watched holder as a page sees it. It keeps the holder alive while it exists.
class Binding {
public:
    virtual ~Binding() = default;
    // The holder's value; while it has none (first load, failed), a default one of its type,
    // so that a page's typed property always takes it.
    virtual QVariant value() const = 0;
    virtual bool hasValue() const = 0;
    virtual bool loading() const = 0;
    virtual bool hasError() const = 0;
    virtual QObject* controller() const = 0;
};

namespace detail {

template <typename V> struct ValueView {
    static QVariant value(const V& v) { return toVariant(v); }
    static bool hasValue(const V&) { return true; }
    static bool loading(const V&) { return false; }
    static bool hasError(const V&) { return false; }
};

template <typename T> struct ValueView<AsyncValue<T>> {
    static QVariant value(const AsyncValue<T>& v) {
        return toVariant(v.hasValue() ? v.value() : T{});
    }
    static bool hasValue(const AsyncValue<T>& v) { return v.hasValue(); }
    static bool loading(const AsyncValue<T>& v) { return v.isLoading(); }
    static bool hasError(const AsyncValue<T>& v) { return v.hasError(); }
};

template <typename P> class ProviderBinding final : public Binding {
    using View = ValueView<typename P::Value>;

public:
    ProviderBinding(Container& container, const P& provider, std::function<void()> onChange)
        : m_subscription(container.subscribe(provider, std::move(onChange)))
        , m_node(container.node(provider)) {}

    QVariant value() const override {
        try {
            return View::value(m_node->value());
        } catch (...) {
            return {};
        }
    }
    bool hasValue() const override {
        try {
            return View::hasValue(m_node->value());
        } catch (...) {
            return false;
        }
    }
    bool loading() const override {
        try {
            return View::loading(m_node->value());
        } catch (...) {
            return false;
        }
    }
    bool hasError() const override {
        try {
            return View::hasError(m_node->value());
        } catch (...) {
            return true; // a plain holder whose build failed
        }
    }
    QObject* controller() const override {
        if constexpr (requires { m_node->notifier(); })
            return &m_node->notifier();
        else
            return nullptr;
    }

private:
    SubscriptionHandle m_subscription;
    std::shared_ptr<typename P::Node> m_node;
};

} // namespace detail

// The binding of a page's element to one holder, or to one member of a family.
template <typename P>
std::unique_ptr<Binding> bindTo(Container& container, const P& provider,
                                std::function<void()> onChange) {
    return std::make_unique<detail::ProviderBinding<P>>(container, provider, std::move(onChange));
}

} // namespace mh
