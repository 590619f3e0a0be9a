/*
 * Defines the constants that identify holders and know how to make their nodes. A definition
 * carries a build function or factory; createNode() hands a copy of it, with a clone of the
 * definition, to a new node. Copies keep the identity of their original, so they lead to the same
 * holder. A family makes a provider per call and gives it the family's identity plus the argument,
 * so equal arguments meet in one holder.
 */
#pragma once

#include "state/notifier.h"

#include <QHash>

#include <functional>
#include <memory>

namespace mh {

// A plain value computed from what it watches.
template <typename T> class Provider : public ProviderBase {
public:
    using Value = T;
    using Node = ComputedNode<T>;

    Provider(const char* name, typename Node::Build build,
             Lifetime lifetime = Lifetime::AutoDispose)
        : ProviderBase(name, lifetime)
        , m_build(std::move(build)) {}

    std::unique_ptr<ProviderBase> clone() const override {
        return std::make_unique<Provider>(*this);
    }
    // clone() is virtual, so a family member that inherits this method still leaves its argument
    // in the node, where later lookups compare it.
    std::shared_ptr<NodeBase> createNode(Container& container) const override {
        return std::make_shared<Node>(container, clone(), m_build);
    }

private:
    typename Node::Build m_build;
};

// An asynchronous value. The build must not be a capturing lambda coroutine: its captures would
// not outlive a disposal. Pass what it needs as parameters of a coroutine function instead.
template <typename T> class FutureProvider : public ProviderBase {
public:
    using Value = AsyncValue<T>;
    using Node = FutureNode<T>;

    FutureProvider(const char* name, typename Node::Build build,
                   Lifetime lifetime = Lifetime::AutoDispose)
        : ProviderBase(name, lifetime)
        , m_build(std::move(build)) {}

    std::unique_ptr<ProviderBase> clone() const override {
        return std::make_unique<FutureProvider>(*this);
    }
    std::shared_ptr<NodeBase> createNode(Container& container) const override {
        return std::make_shared<Node>(container, clone(), m_build);
    }

private:
    typename Node::Build m_build;
};

// A holder with methods (a controller of type N).
template <typename N> class NotifierProvider : public ProviderBase {
public:
    using Value = typename N::State;
    using NotifierType = N;
    using Node = NotifierNode<N>;

    // The default factory needs an N that can be made without arguments; notifierFamily passes a
    // factory that supplies the argument.
    explicit NotifierProvider(
        const char* name, Lifetime lifetime = Lifetime::AutoDispose,
        typename Node::Factory factory = [] { return std::make_unique<N>(); })
        : ProviderBase(name, lifetime)
        , m_factory(std::move(factory)) {}

    std::unique_ptr<ProviderBase> clone() const override {
        return std::make_unique<NotifierProvider>(*this);
    }
    std::shared_ptr<NodeBase> createNode(Container& container) const override {
        return std::make_shared<Node>(container, clone(), m_factory);
    }

private:
    typename Node::Factory m_factory;
};

// One member of a family: the family's provider for one argument.
template <typename P, typename Arg> class FamilyMember final : public P {
public:
    FamilyMember(P base, const void* family, Arg arg)
        : P(std::move(base))
        , m_arg(std::move(arg)) {
        // Until here the identity is the address of a short-lived provider. With the family's
        // address, two separate calls for 7 give one key, while 7 and 8 share the identity but
        // differ in argument.
        this->m_identity = family;
    }

    const Arg& argument() const { return m_arg; }

    std::unique_ptr<ProviderBase> clone() const override {
        return std::make_unique<FamilyMember>(*this);
    }

protected:
    size_t argHash() const override {
        using ::qHash;
        return qHash(m_arg);
    }
    // The cast holds because sameKey() compares identities first, and members of one family share
    // both its address and their type.
    bool argEquals(const ProviderBase& other) const override {
        return static_cast<const FamilyMember&>(other).m_arg == m_arg;
    }

private:
    Arg m_arg;
};

// One holder per argument; arguments compare by value and hash with qHash.
template <typename Arg, typename P> class Family {
public:
    using Argument = Arg;
    using Member = FamilyMember<P, Arg>;
    using Make = std::function<P(const Arg&)>;

    explicit Family(Make make)
        : m_make(std::move(make)) {}
    // The family's address is the identity of its members, so members made by a copy would lead to
    // separate holders.
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    Member operator()(Arg arg) const {
        P provider = m_make(arg); // before arg is moved from
        return Member(std::move(provider), this, std::move(arg));
    }

private:
    Make m_make;
};

template <typename Arg, typename T>
auto futureFamily(const char* name, QCoro::Task<T> (*build)(Ref, Arg),
                  Lifetime lifetime = Lifetime::AutoDispose) {
    return [=](const Arg& arg) {
        // This lambda is not a coroutine itself: it passes ref and arg by value as parameters,
        // which the coroutine's frame keeps even when the node and its build function are gone.
        return FutureProvider<T>(
            name, [build, arg](Ref ref) { return build(ref, arg); }, lifetime);
    };
}

template <typename Arg, typename N>
auto notifierFamily(const char* name, Lifetime lifetime = Lifetime::AutoDispose) {
    return [=](const Arg& arg) {
        // The factory keeps its own copy of arg, because the controller is constructed only at the
        // node's first build, when the caller's argument may be gone.
        return NotifierProvider<N>(name, lifetime, [arg] { return std::make_unique<N>(arg); });
    };
}

} // namespace mh
