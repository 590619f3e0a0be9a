#pragma once

#include "foundation/json_read.h"
#include "foundation/record.h"

#include <QTest>

#include <functional>

namespace mh::test {

// Decodes json into a record and encodes it again.
using RoundTrip = std::function<Json(const Json&)>;

// One row of a decode table: the JSON decodes, and encoding writes every key back so that
// decoding that gives the same record again; or decoding fails at failingKey.
inline void verifyDecoding(const RoundTrip& roundTrip, const Json& json,
                           const QString& failingKey) {
    try {
        const Json encoded = roundTrip(json);
        QVERIFY2(failingKey.isEmpty(), "decoded");
        QCOMPARE(QString::fromStdString(roundTrip(encoded).dump()),
                 QString::fromStdString(encoded.dump()));
    } catch (const DecodeError& error) {
        QCOMPARE(QString::fromStdString(error.path()), failingKey);
    }
}

} // namespace mh::test
