/*
 * Checks the JSON readers mainly through one table. A row names a reader, the object to read and
 * the expected text; readers() turns the name into a function that gives its result as text, and
 * the test compares that, or the key path of the DecodeError. Success and failure thus share one
 * column. The tests after the table cover what a row cannot express: input that is not an object,
 * and lists that are lent or handed over.
 */
#include "foundation/json_read.h"

#include <QTest>

using namespace mh;

namespace {

// Its only key is required, so a bad element fails inside fromJson and the error path shows both
// the position and the key, as in "k[1].id".
struct Item {
    qint64 id = 0;
    static Item fromJson(const Json& json) { return {readInt(json, "id")}; }
};

// Which reader to run on {"k": value}; each gives its result as JSON text for comparison.
using Reader = std::function<std::string(const Json&)>;

// Built at the first call and kept for the whole run, so the returned reference stays valid. The
// names are the ones used in the first column of readers_data().
const QHash<QString, Reader>& readers() {
    static const QHash<QString, Reader> table{
        {"string", [](const Json& o) { return readString(o, "k").toStdString(); }},
        {"int", [](const Json& o) { return std::to_string(readInt(o, "k")); }},
        {"bool", [](const Json& o) { return std::string(readBool(o, "k") ? "true" : "false"); }},
        {"object", [](const Json& o) { return readObject(o, "k").dump(); }},
        {"strings",
         [](const Json& o) {
             // Every element is followed by a semicolon, so ["a", "b"] gives "a;b;" and the number
             // of elements can be seen in the text.
             std::string joined;
             for (const QString& s : readStringList(o, "k"))
                 joined += s.toStdString() + ';';
             return joined;
         }},
        {"items",
         [](const Json& o) {
             std::string joined;
             for (const Item& item : readList<Item>(o, "k"))
                 joined += std::to_string(item.id) + ';';
             return joined;
         }},
        {"optionalString",
         [](const Json& o) { return readOptionalString(o, "k", "dflt").toStdString(); }},
        {"nullableString",
         [](const Json& o) {
             // "none" stands for an absent value, which keeps it apart from an empty string.
             const auto v = readNullableString(o, "k");
             return v ? v->toStdString() : std::string("none");
         }},
        {"optionalInt", [](const Json& o) { return std::to_string(readOptionalInt(o, "k", 7)); }},
        {"nullableInt",
         [](const Json& o) {
             const auto v = readNullableInt(o, "k");
             return v ? std::to_string(*v) : std::string("none");
         }},
        {"optionalBool",
         [](const Json& o) {
             // The fallback is true, so a result of "true" for null shows that the fallback was
             // used and null was not read as false.
             return std::string(readOptionalBool(o, "k", true) ? "true" : "false");
         }},
    };
    return table;
}

} // namespace

class TestJsonRead : public QObject {
    Q_OBJECT

private slots:
    void readers_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("object");   // the JSON object read
        QTest::addColumn<QString>("expected"); // result, or "!" + the error's key path

        QTest::newRow("string") << "string"
                                << R"({"k": "Étirement"})"
                                << "Étirement";
        QTest::newRow("string given a number") << "string"
                                               << R"({"k": 1})"
                                               << "!k";
        QTest::newRow("string missing") << "string"
                                        << R"({"j": "x"})"
                                        << "!k";
        // For a required key null is no better than no key at all. Only the optional and nullable
        // readers accept it.
        QTest::newRow("string null is missing") << "string"
                                                << R"({"k": null})"
                                                << "!k";
        QTest::newRow("int") << "int"
                             << R"({"k": -12})"
                             << "-12";
        // 8589934592 is 2 to the power 33; cut to 32 bits it would become 0.
        QTest::newRow("int past 32 bits") << "int"
                                          << R"({"k": 8589934592})"
                                          << "8589934592";
        // A number written with a decimal point is refused even when its value is whole.
        QTest::newRow("int given 1.0") << "int"
                                       << R"({"k": 1.0})"
                                       << "!k";
        QTest::newRow("int given text") << "int"
                                        << R"({"k": "1"})"
                                        << "!k";
        // This is 2 to the power 64 minus 1, while a qint64 ends at 9223372036854775807. A plain
        // conversion would turn it into -1, so the reader has to check the range.
        QTest::newRow("int past qint64") << "int"
                                         << R"({"k": 18446744073709551615})"
                                         << "!k";
        QTest::newRow("bool") << "bool"
                              << R"({"k": false})"
                              << "false";
        // Numbers do not stand in for a bool, not even 0 and 1.
        QTest::newRow("bool given 0") << "bool"
                                      << R"({"k": 0})"
                                      << "!k";
        QTest::newRow("object") << "object"
                                << R"({"k": {"a": 1}})"
                                << R"({"a":1})";
        QTest::newRow("object given array") << "object"
                                            << R"({"k": []})"
                                            << "!k";
        QTest::newRow("strings") << "strings"
                                 << R"({"k": ["a", "b"]})"
                                 << "a;b;";
        // Positions count from zero, so the second element is k[1].
        QTest::newRow("strings with a number") << "strings"
                                               << R"({"k": ["a", 2]})"
                                               << "!k[1]";
        QTest::newRow("strings given text") << "strings"
                                            << R"({"k": "a"})"
                                            << "!k";
        QTest::newRow("items") << "items"
                               << R"({"k": [{"id": 1}, {"id": 2}]})"
                               << "1;2;";
        // The first item is good, yet no partial list comes back: 2.5 is not an integer and the
        // whole read fails.
        QTest::newRow("items: one bad fails all") << "items"
                                                  << R"({"k": [{"id": 1}, {"id": 2.5}]})"
                                                  << "!k[1].id";
        // The path names "id" although the element is a plain 3, because the failure comes from
        // looking for that key in it.
        QTest::newRow("items element not an object") << "items"
                                                     << R"({"k": [{"id": 1}, 3]})"
                                                     << "!k[1].id";
        QTest::newRow("optional string missing") << "optionalString"
                                                 << R"({})"
                                                 << "dflt";
        QTest::newRow("optional string null") << "optionalString"
                                              << R"({"k": null})"
                                              << "dflt";
        // An empty string is a value like any other, so the fallback is not used.
        QTest::newRow("optional string present") << "optionalString"
                                                 << R"({"k": ""})"
                                                 << "";
        // The fallback is for a missing or null key only. A wrong type still fails, so a changed
        // reply is not hidden behind a default.
        QTest::newRow("optional string wrong type") << "optionalString"
                                                    << R"({"k": 3})"
                                                    << "!k";
        QTest::newRow("nullable string null") << "nullableString"
                                              << R"({"k": null})"
                                              << "none";
        QTest::newRow("nullable string") << "nullableString"
                                         << R"({"k": "v"})"
                                         << "v";
        QTest::newRow("optional int missing") << "optionalInt"
                                              << R"({})"
                                              << "7";
        QTest::newRow("optional int given 2.0") << "optionalInt"
                                                << R"({"k": 2.0})"
                                                << "!k";
        QTest::newRow("nullable int missing") << "nullableInt"
                                              << R"({})"
                                              << "none";
        // Zero is a value and must not be taken for "none".
        QTest::newRow("nullable int") << "nullableInt"
                                      << R"({"k": 0})"
                                      << "0";
        QTest::newRow("optional bool null") << "optionalBool"
                                            << R"({"k": null})"
                                            << "true";
        QTest::newRow("optional bool given text") << "optionalBool"
                                                  << R"({"k": "false"})"
                                                  << "!k";
    }

    void readers() {
        QFETCH(QString, reader);
        QFETCH(QString, object);
        QFETCH(QString, expected);
        const Json json = Json::parse(object.toStdString());
        try {
            // The leading :: picks the table function, since inside the class the plain name means
            // this slot. A name missing from the table gives an empty function, and calling that
            // throws something other than DecodeError, so a misspelt row cannot pass.
            const std::string result = ::readers().value(reader)(json);
            QCOMPARE(QString::fromStdString(result), expected);
        } catch (const DecodeError& error) {
            QCOMPARE(QStringLiteral("!") + QString::fromStdString(error.path()), expected);
            // The message starts with the key so that a failed reply can be traced.
            QVERIFY(QString::fromUtf8(error.what()).startsWith(expected.mid(1) + ": "));
        }
    }

    void readingFromANonObjectFails() {
        QVERIFY_THROWS_EXCEPTION(DecodeError, readString(Json::array(), "k"));
        // The optional reader fails too: its fallback covers a missing key in an object, not input
        // that is no object.
        QVERIFY_THROWS_EXCEPTION(DecodeError, readOptionalInt(Json("text"), "k"));
    }

    void decodeListRejectsANonArray() {
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeList<Item>(Json::object(), "result"));
        // An empty array is valid and gives no items; only the wrong type is an error.
        QCOMPARE(decodeList<Item>(Json::array(), "result").size(), size_t(0));
    }

    // An array handed over is freed element by element as it is decoded; one lent stays whole.
    void decodeListFreesOnlyAnArrayHandedOver() {
        // Each inner pair of braces is a list of key and value, so the elements become the objects
        // {"id": 1} and {"id": 2}.
        const Json whole = Json::array({{{"id", 1}}, {{"id", 2}}});
        Json lent = whole;
        QCOMPARE(decodeList<Item>(lent, "result").size(), size_t(2));
        // Compared with the untouched original, so a change to any element would show.
        QVERIFY(lent == whole);

        Json given = whole;
        const std::vector<Item> items = decodeList<Item>(std::move(given), "result");
        QCOMPARE(items.size(), size_t(2));
        QCOMPARE(items[1].id, 2);
        // Looks at the moved-from value on purpose. The array keeps its two places, but each
        // element was taken out as it was decoded and has left null behind.
        QVERIFY(given == Json::array({nullptr, nullptr})); // NOLINT(bugprone-use-after-move)
    }

    void decodeListOfAnArrayHandedOverNamesTheBadElement() {
        try {
            // The temporary array is handed over, so the first element is already freed when the
            // second fails. The position in the path must still count from the start of the array,
            // after the name given as the second argument.
            decodeList<Item>(Json::array({{{"id", 1}}, {{"id", "two"}}}), "result");
            QFAIL("no error");
        } catch (const DecodeError& error) {
            QCOMPARE(QString::fromStdString(error.path()), QStringLiteral("result[1].id"));
        }
    }
};

// The readers need no window, so the test runs on a core application.
QTEST_GUILESS_MAIN(TestJsonRead)
#include "tst_json_read.moc"
