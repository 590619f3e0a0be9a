#pragma once

#include "ui/bridge/binding.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace mh {

// The holders that pages may watch, by name.
class ProviderRegistry {
public:
    ProviderRegistry();

    void add(const QString& name, BindingFactory factory);
    // Null when no holder has that name.
    std::unique_ptr<Binding> bind(const QString& name, Container& container,
                                  const QVariant& argument, std::function<void()> onChange) const;
    QStringList names() const;

private:
    QHash<QString, BindingFactory> m_factories;
};

} // namespace mh
