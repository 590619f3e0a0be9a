/*
 * Checks that JSON parsing refuses text nested past maxJsonDepth, and that its errors carry the
 * name the caller gave the value but none of its content. Each test runs once per row of the _data
 * slot that shares its name, and nested() builds the texts of an exact depth for both.
 */
#include "foundation/json_parse.h"

#include <QTest>

using namespace mh;

namespace {

// Even levels are arrays and odd ones objects, and the second loop closes them in reverse order:
// depth 3 gives [{"k":[1]}], depth 0 gives inner alone.
std::string nested(int depth, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += i % 2 ? "{\"k\":" : "[";
    text += inner;
    for (int i = depth - 1; i >= 0; --i)
        text += i % 2 ? "}" : "]";
    return text;
}

} // namespace

class TestJsonParse : public QObject {
    Q_OBJECT
private slots:
    void depthIsLimited_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("flat") << QByteArray("{\"a\":[1,2,{\"b\":null}]}") << true;
        QTest::newRow("at the limit") << QByteArray::fromStdString(nested(maxJsonDepth)) << true;
        QTest::newRow("one past the limit")
            << QByteArray::fromStdString(nested(maxJsonDepth + 1)) << false;
        QTest::newRow("a hundred thousand deep")
            << QByteArray::fromStdString(nested(100000)) << false;
        // Brackets inside strings, escaped quotes included, open nothing.
        QTest::newRow("brackets in a string")
            << QByteArray::fromStdString(nested(maxJsonDepth, "\"" + std::string(500, '[') + "\""))
            << true;
        // The string begins with an escaped quote and ends with an escaped backslash. A scanner
        // that took that first quote for the end of the string would count the 100 braces.
        QTest::newRow("escaped quote in a string")
            << QByteArray::fromStdString(
                   nested(maxJsonDepth, "\"\\\"" + std::string(100, '{') + "\\\\\""))
            << true;
        // The string ends after its escaped backslash: the bracket after it counts.
        QTest::newRow("escaped backslash ends a string")
            << QByteArray::fromStdString(nested(maxJsonDepth - 1, "[\"\\\\\",[1]]")) << false;
        // Depth is what is open at one time: the outer array plus maxJsonDepth - 1 levels just
        // meets the limit, although almost twice as many brackets are opened in total.
        QTest::newRow("siblings do not add up")
            << QByteArray::fromStdString("[" + nested(maxJsonDepth - 1) + "," +
                                         nested(maxJsonDepth - 1) + "]")
            << true;
    }

    void depthIsLimited() {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        try {
            const Json value = parseJson(text.toStdString(), "body");
            QVERIFY2(accepted, "deeper than the limit, or not JSON, but parsed");
            QVERIFY(!value.is_discarded());
            const Json copy = value; // copying recurses: bounded by the limit
            QVERIFY(copy == value);
        } catch (const DecodeError& error) {
            QVERIFY2(!accepted, error.what());
            // The path is the name handed to parseJson, so a caller can tell which value was
            // refused.
            QCOMPARE(error.path(), std::string("body"));
        }
    }

    // The error names the value and the problem, never a piece of the text.
    void errorsHoldNoneOfTheText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("cut off") << QByteArray("{\"apiKey\":\"s3cret-key");
        QTest::newRow("bad token") << QByteArray("{\"apiKey\":\"s3cret-key\", oops}");
        // Reaches the depth error only while maxJsonDepth is below 200.
        QTest::newRow("too deep") << QByteArray::fromStdString(nested(200, "\"s3cret-key\""));
        QTest::newRow("empty") << QByteArray();
    }

    void errorsHoldNoneOfTheText() {
        QFETCH(QByteArray, text);
        try {
            parseJson(text.toStdString(), "settings");
            QFAIL("parsed");
        } catch (const DecodeError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.startsWith("settings: "), error.what());
            QVERIFY2(!message.contains("s3cret"), error.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestJsonParse)
#include "tst_json_parse.moc"
