/*
 * Loads embedded JSON and gives the seed readers their shared checks. A seed is parsed, its media
 * paths are made absolute, and the readers then fetch members through seedMember, which reports a
 * bad one with the seed's name.
 */
#include "seed.h"

#include <QFile>

#include <stdexcept>

namespace mh {

namespace {

void absoluteMediaUrls(Json& value, const std::string& baseUrl) {
    if (value.is_string()) {
        // Only the start of a text counts. The base goes in front unchanged, so it should not end
        // with a slash.
        if (value.get_ref<const std::string&>().starts_with("/media/"))
            value = baseUrl + value.get<std::string>();
        return;
    }
    if (!value.is_structured())
        return;
    // For an object this visits the values only, so keys are left as they are.
    for (auto& element : value)
        absoluteMediaUrls(element, baseUrl);
}

} // namespace

Json loadSeed(const QString& name, const QString& baseUrl) {
    const QString path = QStringLiteral(":/seed/%1.json").arg(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("seed file " + path.toStdString() + " is missing");
    Json seed = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (seed.is_discarded())
        throw std::runtime_error("seed file " + path.toStdString() + " is not valid JSON");
    absoluteMediaUrls(seed, baseUrl.toStdString());
    return seed;
}

void seedError(const char* seedName, const std::string& what) {
    throw std::runtime_error(std::string(seedName) + " seed: " + what);
}

const Json& seedMember(const char* seedName, const Json& object, const char* key,
                       bool (Json::*hasType)() const noexcept, const char* what) {
    // The order matters: hasType may be called only once the member is known to exist. The result
    // refers into object, which must outlive it.
    if (!object.is_object() || !object.contains(key) || !(object[key].*hasType)())
        seedError(seedName, std::string("\"") + key + "\" must be " + what);
    return object[key];
}

} // namespace mh
