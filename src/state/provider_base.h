#pragma once

#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <memory>

namespace mh {

class Container;
class NodeBase;

enum class Lifetime {
    KeepAlive,   // lives for the whole run once created
    AutoDispose, // disposed when nothing watches it any more; built afresh on the next read
};

// The identity of one holder: a provider, or one member of a family. Definitions are constants;
// the container keeps a copy of the definition inside each node it creates.
class ProviderBase {
public:
    ProviderBase(const char* name, Lifetime lifetime)
        : m_identity(this)
        , m_name(name)
        , m_lifetime(lifetime) {}
    ProviderBase(const ProviderBase&) = default;
    ProviderBase& operator=(const ProviderBase&) = delete;
    virtual ~ProviderBase() = default;

    const char* name() const { return m_name; }
    Lifetime lifetime() const { return m_lifetime; }

    size_t keyHash() const { return std::hash<const void*>{}(m_identity) ^ (argHash() << 1); }
    bool sameKey(const ProviderBase& other) const {
        return m_identity == other.m_identity && argEquals(other);
    }

    virtual std::unique_ptr<ProviderBase> clone() const = 0;
    virtual std::shared_ptr<NodeBase> createNode(Container& container) const = 0;

protected:
    virtual size_t argHash() const { return 0; }
    // Only called for providers of the same identity, hence of the same type.
    virtual bool argEquals(const ProviderBase&) const { return true; }

    const void* m_identity;

private:
    const char* m_name;
    Lifetime m_lifetime;
};

} // namespace mh
