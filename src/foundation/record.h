#pragma once

// Small helpers shared by the value records: hashing of fields and the "Name(field: value, ...)"
// text form.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace mh {

using Json = nlohmann::ordered_json;

// JSON converts implicitly to too many types for an overload of qHash to resolve cleanly, so
// JSON fields are hashed by name.
inline size_t hashJson(const std::optional<Json>& value) noexcept {
    return value ? std::hash<Json>{}(*value) : 0;
}

template <typename T> size_t qHash(const std::optional<T>& value, size_t seed = 0) noexcept {
    using ::qHash;
    return value ? qHash(*value, seed) : ::qHash(0, seed ^ 0x9e3779b9u);
}

template <typename T> size_t qHash(const std::vector<T>& values, size_t seed = 0) noexcept {
    using ::qHash;
    return qHashRange(values.begin(), values.end(), seed);
}

// Combines the hashes of all given fields in order. Qt's own combiner looks qHash up from its
// namespace and so misses the overloads above for std::optional and std::vector fields.
template <typename... Fields> size_t hashFields(size_t seed, const Fields&... fields) noexcept {
    using ::qHash;
    using mh::qHash;
    ((seed ^= qHash(fields) + 0x9e3779b9u + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

// The text form of one field value inside a record's toString().
QString fieldText(const QString& value);
QString fieldText(bool value);
QString fieldText(qint64 value);
QString fieldText(int value);
QString fieldText(double value);
QString fieldText(const Json& value);

// Declared before the list and optional forms so that those find it for records of any
// namespace.
template <typename T>
requires requires(const T& t) {
    t.toString();
}
QString fieldText(const T& value) {
    return value.toString();
}

template <typename T> QString fieldText(const std::optional<T>& value) {
    return value ? fieldText(*value) : QStringLiteral("null");
}

template <typename List> QString listText(const List& values) {
    QStringList parts;
    for (const auto& v : values)
        parts << fieldText(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

template <typename T> QString fieldText(const std::vector<T>& values) {
    return listText(values);
}

template <typename T> QString fieldText(const QList<T>& values) {
    return listText(values);
}

// Builds "Name(a: 1, b: x)" from alternating names and values.
class RecordText {
public:
    explicit RecordText(const char* name)
        : m_text(QString::fromLatin1(name) + QLatin1Char('(')) {}

    template <typename T> RecordText& field(const char* name, const T& value) {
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
