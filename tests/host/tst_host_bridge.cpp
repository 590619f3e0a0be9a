/*
 * Plays the host app's part towards the module: settings go in through a result channel, and the
 * module keys, usage counters and outgoing messages are read back. A small fixture ties a
 * container to a callback channel, so a settings text travels from the channel into the
 * container's providers and an error text, or an empty one, comes back. Leaving the module sends
 * the counters the other way. The last two tests swap in the JSON lines channel over a buffer to
 * check framing, buffering and answers. In every setup with a channel, it is provided to the
 * container first and the method channel provider is read next, before any call is made.
 */
#include "host/callback_result_channel.h"
#include "host/json_lines_result_channel.h"
#include "host/method_channel_service.h"
#include "host/module_keys_manager.h"
#include "host/usage_data_manager.h"

#include <QBuffer>
#include <QTest>

using namespace mh;

namespace {

// A module with its channel, as the host app sees it.
struct Module {
    // Holds the state of one simulated module; the keys and counters are read from here and not
    // from the channel.
    Container container;
    CallbackResultChannel channel;
    // Messages from the module to the host in the order sent, each as the method name, a space and
    // the argument.
    QStringList sent;
    int pops = 0;

    // The callbacks capture this, so a Module has to stay where it was constructed. The channel is
    // provided before the method channel provider is read; the value of that read is dropped, as
    // it is done for what building the provider sets up.
    Module() {
        channel.onInvoke = [this](const QString& method, const QString& argument) {
            sent << method + QLatin1Char(' ') + argument;
        };
        channel.onPop = [this] { ++pops; };
        container.provide(resultChannelProvider, &channel);
        container.read(invokeMethodChannelProvider);
    }
    // Returns the error text the host would receive; an empty string means the settings were
    // taken.
    QString getResult(const QString& settings) {
        return channel.callFromHost(QStringLiteral("getResult"), settings);
    }
    // Returns a copy, so a record taken before a call can be compared with the one after it.
    ModuleKeys keys() { return container.read(moduleKeysManagerProvider); }
    UsageDataManager& usage() { return container.notifier(usageDataManagerProvider); }
};

// A JSON text of arrays nested depth deep around inner.
std::string nested(int depth, const std::string& inner = "1") {
    // For example, nested(2) gives [[1]]. The text is built by hand, so no JSON library has to
    // handle the depth before the code under test does.
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Going through Json escapes line breaks and tabs in the value, so the settings stay well-formed
// JSON and a refusal comes from the check on the value, not from the parser.
QString settingsWith(const char* key, const Json& value) {
    return QString::fromStdString(Json{{key, value}}.dump());
}

// Compared as text, so the order of the keys and the lack of spaces matter as much as the numbers.
const QString zeros = QStringLiteral(
    R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");

} // namespace

// The tests build their own container, and data-driven ones do so for each row, so settings and
// counters do not carry over from one case to the next.
class TestHostBridge : public QObject {
    Q_OBJECT
private slots:
    // Comparing with a default-built record alone would pass whatever the defaults were, so the
    // values a host sees without sending settings are spelled out as well.
    void defaultsBeforeAnySettings() {
        Module m;
        const ModuleKeys keys = m.keys();
        QCOMPARE(keys, ModuleKeys{});
        QCOMPARE(keys.startingPage, QStringLiteral("directory"));
        QCOMPARE(keys.primaryColor, QStringLiteral("#3E66B9"));
        QCOMPARE(keys.fontFamily, QStringLiteral("Volte"));
        QVERIFY(keys.apiKey.isEmpty() && keys.userId.isEmpty() && keys.apiBaseUrl.isEmpty());
        QCOMPARE(*keys.dashboardItems,
                 QStringList({"assessments", "prescriptions", "workout", "minis", "health-score"}));
    }

    // Each row sends first, unless it is empty, and then second. The fields named in field,
    // separated by commas, are then joined with a bar and compared with expected, so "minis|4"
    // means a starting page of minis and an assessment id of 4.
    void settingsAreApplied_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // The field "all" stands for the full list of names in the test below, and expected has to
        // follow that order. The colour comes back as sent, with no # put in front.
        QTest::newRow("all keys")
            << QString()
            << R"({"apiKey":"k","userId":"u","assessmentId":7,"primaryColor":"000000",)"
               R"("isAppBarTransparent":true,"fontFamily":"Inter","startingPage":"assessments",)"
               R"("apiBaseUrl":"base-url","reliefId":3,"workout_categories":[{"name":"a"}],)"
               R"("dashboard_items":["minis"],"theme":{"text_styles":{"body_large":{"size":20}},)"
               R"("colors":{"tavo_navy":"111111"}}})"
            << "all"
            << R"(k|u|7|000000|true|Inter|assessments|base-url|3|[{"name":"a"}]|minis|)"
               R"({"body_large":{"size":20}}|{"tavo_navy":"111111"})";
        // Two empty values joined give the single bar. These two keys are cleared when missing,
        // unlike the starting page and assessment id in the next row.
        QTest::newRow("missing api key and user id become empty")
            << R"({"apiKey":"k","userId":"u"})"
            << R"({})"
            << "apiKey,userId"
            << "|";
        QTest::newRow("missing starting page keeps the previous one")
            << R"({"startingPage":"minis","assessmentId":4})"
            << R"({})"
            << "startingPage,assessmentId"
            << "minis|4";
        // Leaving out the whole theme resets both maps to empty objects, while leaving out just
        // one part of a theme keeps that part, as the row on the missing colours shows.
        QTest::newRow("no theme empties both maps")
            << R"({"theme":{"colors":{"a":"000000"},"text_styles":{"b":{}}}})"
            << R"({})"
            << "colors,textStyles"
            << "{}|{}";
        QTest::newRow("null theme empties both maps") << R"({"theme":{"colors":{"a":"000000"}}})"
                                                      << R"({"theme":null})"
                                                      << "colors"
                                                      << "{}";
        // The theme is present here, so only the parts it names are replaced: the colours survive
        // from the first settings and the text styles change from {} to {"b":{}}.
        QTest::newRow("theme without colors keeps the previous colours")
            << R"({"theme":{"colors":{"a":"000000"},"text_styles":{}}})"
            << R"({"theme":{"text_styles":{"b":{}}}})"
            << "colors,textStyles"
            << R"({"a":"000000"}|{"b":{}})";
        // A missing list goes back to the five defaults and does not keep the earlier ["minis"].
        // An empty list, in the next row, is a choice of its own and is respected.
        QTest::newRow("no dashboard items restores the default five")
            << R"({"dashboard_items":["minis"]})"
            << R"({})"
            << "dashboardItems"
            << "assessments,prescriptions,workout,minis,health-score";
        QTest::newRow("empty dashboard items give an empty dashboard")
            << QString() << R"({"dashboard_items":[]})"
            << "dashboardItems"
            << "";
        QTest::newRow("unknown and repeated dashboard items are kept as sent")
            << QString() << R"({"dashboard_items":["x","minis","minis"]})"
            << "dashboardItems"
            << "x,minis,minis";
        // Null counts as missing and yields an empty list, which prints as [] and not as "none".
        QTest::newRow("no workout categories give an empty list")
            << R"({"workout_categories":[{}]})"
            << R"({"workout_categories":null})"
            << "workoutCategories"
            << "[]";
    }

    void settingsAreApplied() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        Module m;
        // An empty first means the row starts from the defaults; sending it would fail, since an
        // empty text is not JSON.
        if (!first.isEmpty())
            QCOMPARE(m.getResult(first), QString());
        QCOMPARE(m.getResult(second), QString());
        const ModuleKeys k = m.keys();
        // Prints an unset value as "none", so it can be told apart from an empty object or list.
        const auto json = [](const std::optional<Json>& v) {
            return v ? QString::fromStdString(v->dump()) : QStringLiteral("none");
        };
        const QMap<QString, QString> fields{
            {"apiKey", k.apiKey},
            {"userId", k.userId},
            {"assessmentId", k.assessmentId ? QString::number(*k.assessmentId) : "none"},
            {"primaryColor", k.primaryColor},
            {"isAppBarTransparent", k.isAppBarTransparent ? "true" : "false"},
            {"fontFamily", k.fontFamily},
            {"startingPage", k.startingPage},
            {"apiBaseUrl", k.apiBaseUrl},
            {"reliefId", k.reliefId ? QString::number(*k.reliefId) : "none"},
            {"workoutCategories", json(k.workoutCategories)},
            {"dashboardItems", k.dashboardItems->join(',')},
            {"textStyles", json(k.textStyles)},
            {"colors", json(k.colors)},
        };
        // The order is written out because a QMap iterates by sorted key, which would not match
        // the expected text.
        const QStringList names = field == "all" ? QStringList{"apiKey",
                                                               "userId",
                                                               "assessmentId",
                                                               "primaryColor",
                                                               "isAppBarTransparent",
                                                               "fontFamily",
                                                               "startingPage",
                                                               "apiBaseUrl",
                                                               "reliefId",
                                                               "workoutCategories",
                                                               "dashboardItems",
                                                               "textStyles",
                                                               "colors"}
                                                 : field.split(',');
        // A name that is not in the map yields an empty string and no error, so a misspelt field
        // in a row would look like an empty value.
        QStringList actual;
        for (const auto& name : names)
            actual << fields.value(name);
        QCOMPARE(actual.join('|'), expected);
    }

    // The column is a QVariant and not a string because one row passes the number 42 in place of a
    // settings text.
    void invalidSettingsAreRejected_data() {
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("assessment id as text") << QVariant(R"({"assessmentId":"7"})");
        QTest::newRow("assessment id as real") << QVariant(R"({"assessmentId":7.5})");
        // The way the number is written decides, not its value: 7.0 is refused although it equals
        // a whole number.
        QTest::newRow("assessment id as whole real") << QVariant(R"({"assessmentId":7.0})");
        QTest::newRow("relief id as text") << QVariant(R"({"reliefId":"1"})");
        QTest::newRow("api key as number") << QVariant(R"({"apiKey":5})");
        QTest::newRow("switch as text") << QVariant(R"({"isAppBarTransparent":"yes"})");
        QTest::newRow("dashboard item not a text") << QVariant(R"({"dashboard_items":["a",1]})");
        QTest::newRow("dashboard items not a list") << QVariant(R"({"dashboard_items":"a"})");
        QTest::newRow("workout category not an object")
            << QVariant(R"({"workout_categories":[1]})");
        QTest::newRow("theme not an object") << QVariant(R"({"theme":"dark"})");
        QTest::newRow("colors not an object") << QVariant(R"({"theme":{"colors":[]}})");
        QTest::newRow("not JSON") << QVariant("{apiKey:");
        QTest::newRow("top level not an object") << QVariant("[1]");
        QTest::newRow("argument not a text") << QVariant(42);
        // Values that reach a request header or URL.
        QTest::newRow("api key with a line break")
            << QVariant(settingsWith("apiKey", "k\r\nHost: evil"));
        QTest::newRow("user id with a tab") << QVariant(settingsWith("userId", "u\t1"));
        QTest::newRow("base URL with a line break")
            << QVariant(settingsWith("apiBaseUrl", "http://a.test/\n"));
        // DEL lies above the control characters below U+0020, so a check of that low range alone
        // would let it through.
        QTest::newRow("api key with DEL") << QVariant(settingsWith("apiKey", "k\x7f"));
        QTest::newRow("api key with a next line (U+0085)")
            << QVariant(settingsWith("apiKey", "k\u0085Host: evil"));
        // The escape takes exactly four hex digits, so the value is u, U+2028 and then the digit
        // 1.
        QTest::newRow("user id with a line separator (U+2028)")
            << QVariant(settingsWith("userId", "u\u20281"));
        QTest::newRow("base URL with a paragraph separator (U+2029)")
            << QVariant(settingsWith("apiBaseUrl", "http://a.test/\u2029"));
        // Nested past the limit where any JSON is taken.
        const std::string deep = nested(20000);
        // This row and the three after it put the same 20000 levels at different places in the
        // settings, since each can hold nested JSON of its own.
        QTest::newRow("deep theme") << QVariant(QString::fromStdString("{\"theme\":" + deep + "}"));
        QTest::newRow("deep colors")
            << QVariant(QString::fromStdString("{\"theme\":{\"colors\":{\"a\":" + deep + "}}}"));
        QTest::newRow("deep text styles") << QVariant(
            QString::fromStdString("{\"theme\":{\"text_styles\":{\"a\":" + deep + "}}}"));
        QTest::newRow("deep workout category")
            << QVariant(QString::fromStdString("{\"workout_categories\":[{\"a\":" + deep + "}]}"));
    }

    // Good settings go in first, so a refused call that changed even one field would show against
    // the snapshot.
    void invalidSettingsAreRejected() {
        QFETCH(QVariant, argument);
        Module m;
        QCOMPARE(m.getResult(R"({"apiKey":"k","userId":"u","startingPage":"minis"})"), QString());
        const ModuleKeys before = m.keys();
        // Raises a counter so that the reset can be seen: the counters end at zero even though the
        // settings are refused, while the keys stay as they were.
        m.usage().incrementAssessmentsStarted();

        // Calls the channel directly because the fixture's helper takes only a string.
        const QString error = m.channel.callFromHost("getResult", argument);
        QVERIFY2(!error.isEmpty(), "the host must receive an error");
        QCOMPARE(m.keys(), before);
        QCOMPARE(m.container.read(usageDataManagerProvider), UsageData{});
    }

    // Most limits are tested as a pair, the largest size that is taken and one more. The refused
    // key is the prefix expected in the error.
    void whatTheHostCanMakeLargeIsBounded_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("refusedKey"); // empty when the settings are taken
        const auto list = [](int count, const Json& entry) {
            return Json(std::vector<Json>(size_t(count), entry));
        };
        // The running number keeps the keys distinct; repeated keys would collapse into one entry
        // and the map would fall short of count.
        const auto map = [](int count) {
            Json entries = Json::object();
            for (int i = 0; i < count; ++i)
                entries["key_" + std::to_string(i)] = "000000";
            return entries;
        };
        const Json category = {{"name", "Strength"}, {"tags", {"strength"}}};
        QTest::newRow("100 categories")
            << settingsWith("workout_categories", list(100, category)) << "";
        QTest::newRow("101 categories")
            << settingsWith("workout_categories", list(101, category)) << "workout_categories";
        QTest::newRow("50 dashboard items")
            << settingsWith("dashboard_items", list(50, "minis")) << "";
        QTest::newRow("51 dashboard items")
            << settingsWith("dashboard_items", list(51, "minis")) << "dashboard_items";
        QTest::newRow("500 colours") << settingsWith("theme", {{"colors", map(500)}}) << "";
        QTest::newRow("501 colours") << settingsWith("theme", {{"colors", map(501)}}) << "colors";
        QTest::newRow("501 text styles")
            << settingsWith("theme", {{"text_styles", map(501)}}) << "text_styles";
        const qsizetype mebibyte = 1024 * 1024;
        // The settings text around an empty value, {"fontFamily":""}, is 17 characters. Filling it
        // with 1048576 - 17 = 1048559 letters makes the whole text exactly 1 MiB, and one letter
        // more goes past it. The letters are ASCII, so characters and bytes agree.
        const QString framing = settingsWith("fontFamily", "");
        QTest::newRow("settings of 1 MiB")
            << settingsWith("fontFamily", std::string(mebibyte - framing.size(), 'a')) << "";
        // The size of the whole text is what is refused, so the error names "settings" and not the
        // font family.
        QTest::newRow("settings past 1 MiB")
            << settingsWith("fontFamily", std::string(mebibyte - framing.size() + 1, 'a'))
            << "settings";
    }

    void whatTheHostCanMakeLargeIsBounded() {
        QFETCH(QString, settings);
        QFETCH(QString, refusedKey);
        Module m;
        // An error starts with the key, a colon and a space. Only its first 200 characters are
        // printed on failure, to keep the test output short.
        const QString error = m.getResult(settings);
        if (refusedKey.isEmpty())
            QCOMPARE(error, QString());
        else
            QVERIFY2(error.startsWith(refusedKey + ": "), qPrintable(error.left(200)));
    }

    // The host learns which key is wrong and why, but never sees the text it sent back.
    void errorsNameTheKeyNotTheContent_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("named");
        // Text that cannot be parsed has no key to blame, so this row and the next expect
        // "settings"; the last two rows parse and are refused at a particular key.
        QTest::newRow("cut off") << "{\"apiKey\":\"s3cret-key"
                                 << "settings";
        QTest::newRow("bad token") << "{\"apiKey\":\"s3cret-key\",}"
                                   << "settings";
        QTest::newRow("line break in the key") << settingsWith("apiKey", "s3cret\n") << "apiKey";
        QTest::newRow("wrong type") << settingsWith("userId", Json::array({"s3cret"})) << "userId";
    }

    void errorsNameTheKeyNotTheContent() {
        QFETCH(QString, settings);
        QFETCH(QString, named);
        Module m;
        const QString error = m.getResult(settings);
        QVERIFY2(error.startsWith(named + ": "), qPrintable(error));
        QVERIFY2(!error.contains("s3cret"), qPrintable(error));
    }

    // The argument is a valid settings text, so only the method name can be the reason nothing
    // changes. An unknown method gives no error, and unlike getResult it leaves the counter at 1.
    void otherMethodsChangeNothing() {
        Module m;
        m.usage().incrementAssessmentsStarted();
        QCOMPARE(m.channel.callFromHost("somethingElse", R"({"apiKey":"k"})"), QString());
        QCOMPARE(m.keys(), ModuleKeys{});
        QCOMPARE(m.container.read(usageDataManagerProvider).assessmentsStarted, 1);
    }

    void getResultResetsTheCounters() {
        Module m;
        m.usage().incrementAssessmentsStarted();
        m.usage().incrementAssessmentsSubmitted();
        m.usage().incrementWorkoutsStarted();
        m.usage().incrementWorkoutsCompleted();
        // The fields are in the order started, submitted, viewed, workouts started, workouts
        // completed; no call raises the third, so it stays 0.
        QCOMPARE(m.container.read(usageDataManagerProvider), (UsageData{1, 1, 0, 1, 1}));
        m.getResult("{}");
        QCOMPARE(m.container.read(usageDataManagerProvider), UsageData{});
    }

    // Both calls leave the same values, yet the listener has to run for each. A count of 2 also
    // shows that it is not called at the moment of subscribing.
    void updateReplacesTheRecordEvenWhenEqual() {
        Module m;
        int wholeRecord = 0;
        auto handle = m.container.listen(moduleKeysManagerProvider,
                                         [&](const ModuleKeys&) { ++wholeRecord; });
        m.getResult("{}");
        m.getResult("{}");
        QCOMPARE(wholeRecord, 2);
    }

    void exitSendsTheCountersAndPops() {
        Module m;
        exitSDK(m.container);
        // Comparing the whole list proves that leaving sends exactly one message, even when
        // nothing was counted.
        QCOMPARE(m.sent, QStringList{"receiveResult " + zeros});
        QCOMPARE(m.pops, 1);

        m.usage().incrementAssessmentsStarted();
        m.usage().incrementAssessmentsSubmitted();
        exitSDK(m.container);
        // The comma after each number ends it, so a count of 10 would not pass for 1.
        QVERIFY(m.sent.last().contains(R"("assessmentsStarted":1,"assessmentsSubmitted":1,)"));
        // Leaving reports the counters without clearing them; it is the next getResult that starts
        // them again from zero.
        QCOMPARE(m.container.read(usageDataManagerProvider).assessmentsStarted, 1);
    }

    // There is nothing to compare: the test passes when the call returns normally without a
    // channel.
    void exitWithoutAHostStillLeaves() {
        Container container; // no channel was handed in
        exitSDK(container);
    }

    void usageDataForms() {
        // The non-zero counts all differ, so two fields swapped in the text would be noticed.
        const UsageData u{1, 2, 0, 3, 4};
        QCOMPARE(u.toString(), QStringLiteral("UsageData(assessmentsStarted: 1, "
                                              "assessmentsSubmitted: 2, exercisesViewed: 0, "
                                              "workoutsStarted: 3, workoutsCompleted: 4)"));
        QCOMPARE(UsageData{}.toJson(), zeros);
        QCOMPARE(u.copyWith({.workoutsStarted = 9}).workoutsStarted, 9);
    }

    void moduleKeysAreValues() {
        const ModuleKeys a;
        ModuleKeys b = a.copyWith({.colors = Json{{"tavo_navy", "#111111"}}});
        QVERIFY(a != b);
        // An empty change set keeps every field, including the colours set just before.
        QCOMPARE(b.copyWith({}), b);
        // Built separately from b, so equality has to come from the contents and not from shared
        // storage. Equal records must also hash alike, or lookups in a hash container would miss
        // them.
        ModuleKeys c = a.copyWith({.colors = Json{{"tavo_navy", "#111111"}}});
        QCOMPARE(b, c);
        QCOMPARE(qHash(b), qHash(c));
        // The text form leaves out the API key and the user id, so printing a record does not
        // reveal them.
        const ModuleKeys secret = a.copyWith({.apiKey = "s3cret", .userId = "user-42"});
        QVERIFY(!secret.toString().contains("s3cret"));
        QVERIFY(!secret.toString().contains("user-42"));
    }

    void jsonLinesProtocol() {
        // The channel keeps a pointer to this buffer and writes its answers there, so the buffer
        // is opened first and declared before the channel, which makes it outlive the channel.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        JsonLinesResultChannel channel(&out);
        Container container;
        container.provide(resultChannelProvider, &channel);
        container.read(invokeMethodChannelProvider);

        // Settings texts travel as JSON strings inside the line; built here to keep quotes plain.
        const auto call = [](const Json& settings) {
            return QByteArray::fromStdString(
                Json{{"method", "getResult"}, {"argument", settings.dump()}}.dump());
        };
        const QByteArray valid = call({{"apiKey", "k"}});
        // The first line is complete and refused for its 7.5. The next 20 bytes are the start of a
        // line without its line break, so the channel has to hold them until the rest arrives.
        channel.feed(call({{"assessmentId", 7.5}}) + '\n' + valid.left(20));
        // Completes the split line, then adds one that is not JSON and one that is the host's
        // reply to receiveResult. The reply carries no error and is not answered.
        channel.feed(valid.mid(20) + "\nnot json\n" +
                     Json{{"reply", "receiveResult"}, {"error", nullptr}}.dump().c_str() + '\n');
        exitSDK(container);

        // Four lines are written, each ended by a line break, so the split gives five pieces with
        // the last one empty: the refusal, the acceptance, the parse error and the outgoing call.
        const QList<QByteArray> lines = out.data().split('\n');
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].startsWith("{\"reply\":\"getResult\",\"error\":\""));
        QCOMPARE(lines[1], QByteArray(R"({"reply":"getResult","error":null})"));
        // The reply is null because a line that cannot be parsed names no method to answer.
        QVERIFY(lines[2].startsWith("{\"reply\":null,\"error\":\""));
        QCOMPARE(lines[3],
                 QByteArray::fromStdString(
                     Json{{"method", "receiveResult"}, {"argument", zeros.toStdString()}}.dump()));
        // The refused first line did not stop the valid one after it from being applied.
        QCOMPARE(container.read(moduleKeysManagerProvider).apiKey, QStringLiteral("k"));
    }

    // Lines nested past the limit, or longer than the cap, are answered with an error; the
    // channel then goes on with the next line.
    void hostileLinesAreAnsweredAndSkipped() {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        JsonLinesResultChannel channel(&out);
        Container container;
        container.provide(resultChannelProvider, &channel);
        container.read(invokeMethodChannelProvider);
        const QByteArray valid = QByteArray::fromStdString(
            Json{{"method", "getResult"}, {"argument", "{\"apiKey\":\"k\"}"}}.dump());

        channel.feed(QByteArray::fromStdString(
            "{\"method\":\"getResult\",\"argument\":" + nested(20000) + "}\n"));
        // Over the cap, in pieces as a pipe delivers it.
        const QByteArray piece(1024 * 1024, 'x');
        // Runs from 0 to 16 MiB inclusive in steps of 1 MiB, so 17 pieces go in without a line
        // break and the cap of 16777216 bytes is passed by the last.
        for (qsizetype sent = 0; sent <= JsonLinesResultChannel::maxLineBytes; sent += piece.size())
            channel.feed(piece);
        // The line break ends the overlong line, and the valid line follows in the same call, so
        // the channel must stop skipping exactly there.
        channel.feed("x\n" + valid + '\n');

        const QList<QByteArray> lines = out.data().split('\n');
        // Three answers and the empty piece after the last line break: the overlong line is
        // answered once, however many pieces it came in.
        QCOMPARE(lines.size(), 4);
        QVERIFY(Json::parse(lines[0].toStdString())["reply"].is_null());
        QVERIFY(lines[0].contains("nested deeper than 64"));
        QVERIFY(lines[1].contains("a line may hold at most 16777216 bytes"));
        QCOMPARE(lines[2], QByteArray(R"({"reply":"getResult","error":null})"));
        QCOMPARE(container.read(moduleKeysManagerProvider).apiKey, QStringLiteral("k"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestHostBridge)
#include "tst_host_bridge.moc"
