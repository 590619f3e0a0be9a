#pragma once

// Small helpers shared by the value records: hashing of fields and the "Name(field: value, ...)"
// text form.

#include <QHash>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace mh {

using Json = nlohmann::ordered_json;

inline size_t qHash(const Json& value, size_t seed = 0) noexcept
{
    return ::qHash(std::hash<Json>{}(value), seed);
}

template <typename T>
size_t qHash(const std::optional<T>& value, size_t seed = 0) noexcept
{
    using ::qHash;
    return value ? qHash(*value, seed) : ::qHash(0, seed ^ 0x9e3779b9u);
}

template <typename T>
size_t qHash(const std::vector<T>& values, size_t seed = 0) noexcept
{
    using ::qHash;
    return qHashRange(values.begin(), values.end(), seed);
}

// Combines the hashes of all given fields in order.
template <typename... Fields>
size_t hashFields(size_t seed, const Fields&... fields) noexcept
{
    using ::qHash;
    QtPrivate::QHashCombine combine;
    ((seed = combine(seed, fields)), ...);
    return seed;
}

// The text form of one field value inside a record's toString().
QString fieldText(const QString& value);
QString fieldText(bool value);
QString fieldText(qint64 value);
QString fieldText(int value);
QString fieldText(double value);
QString fieldText(const Json& value);

template <typename T>
QString fieldText(const std::optional<T>& value)
{
    return value ? fieldText(*value) : QStringLiteral("null");
}

template <typename T>
QString fieldText(const std::vector<T>& values)
{
    QStringList parts;
    for (const auto& v : values)
        parts << fieldText(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

template <typename T>
    requires requires(const T& t) { t.toString(); }
QString fieldText(const T& value)
{
    return value.toString();
}

// Builds "Name(a: 1, b: x)" from alternating names and values.
class RecordText {
public:
    explicit RecordText(const char* name) : m_text(QString::fromLatin1(name) + QLatin1Char('(')) {}

    template <typename T>
    RecordText& field(const char* name, const T& value)
    {
        if (!m_first)
            m_text += QStringLiteral(", ");
        m_first = false;
        m_text += QString::fromLatin1(name) + QStringLiteral(": ") + fieldText(value);
        return *this;
    }

    QString done() const { return m_text + QLatin1Char(')'); }

private:
    QString m_text;
    bool m_first = true;
};

} // namespace mh
