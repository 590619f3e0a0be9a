// The demo backend in-process, over real HTTP on 127.0.0.1.

#include "demo_backend.h"
#include "loopback_http.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <set>

using namespace mh;
using namespace mh::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray apiKey = QByteArrayLiteral("test-key-5f1c");
// Content of the file that lies beside the media folder. mediaFiles searches every reply for it,
// so a leak is caught even under an error status.
const QByteArray secretText = QByteArrayLiteral("outside the media folder");

// Creates missing parent folders first. It returns void because QVERIFY leaves the function with a
// bare return when the check fails.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// contains() has to come first: operator[] on a const object must not be used with a missing key.
bool isText(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_string();
}

// Accepts a key that is absent, null or of the wanted type, and rejects just a present value of
// another type. The type test is passed as a pointer to a Json predicate, so one helper serves
// both strings and integers.
bool isOptional(const Json& object, const char* key, bool (Json::*hasType)() const noexcept) {
    return !object.contains(key) || object[key].is_null() || (object[key].*hasType)();
}

} // namespace

// All cases share one backend, started in initTestCase, and what one case submits stays there for
// the later ones. The cases therefore keep apart by user id: submittedValuesAreKeptPerUser and
// badSubmissionIsRejectedWhole each use a name of their own. Qt Test runs each slot ending in
// _data before its namesake, which then runs once per row.
class TestDemoBackend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void apiKeyGate_data();
    void apiKeyGate();
    void assessmentListInEnvelope();
    void seedMatchesWireForm();
    void seedExercisesGrouping();
    void singleAssessment_data();
    void singleAssessment();
    void submittedValuesAreKeptPerUser();
    void badSubmissionIsRejectedWhole_data();
    void badSubmissionIsRejectedWhole();
    void mediaFiles_data();
    void mediaFiles();
    void mediaWithoutFolder();
    void missingMediaFolderFailsStart();
    void closesItsPortWhenDestroyed();

private:
    QUrl url(const QString& path, const QString& userId = {}) const;
    // Adds no key by itself, so apiKeyGate can decide exactly which headers go out.
    HttpReply get(const QString& path, const Headers& headers);
    HttpReply getWithKey(const QString& path, const QString& userId = {});
    HttpReply post(const QByteArray& body);
    Json assessments();

    // Members are destroyed in reverse order, so the network manager and the backend are gone
    // before this folder is removed from disk. Keep it declared first.
    QTemporaryDir m_root;
    std::unique_ptr<DemoBackend> m_backend;
    QNetworkAccessManager m_network;
};

QUrl TestDemoBackend::url(const QString& path, const QString& userId) const {
    QUrl result(m_backend->baseUrl() + path);
    // Null, not empty, means "no user": the default argument adds no query, whereas an empty
    // non-null id would send "user_id=". Skipping setQuery also matters for a path that already
    // carries a query, as one apiKeyGate row does, because setQuery would replace it.
    if (!userId.isNull())
        result.setQuery(QUrlQuery{{QStringLiteral("user_id"), userId}});
    return result;
}

HttpReply TestDemoBackend::get(const QString& path, const Headers& headers) {
    return httpRequest(m_network, "GET", url(path), headers);
}

HttpReply TestDemoBackend::getWithKey(const QString& path, const QString& userId) {
    return httpRequest(m_network, "GET", url(path, userId),
                       {{"authorization", "Apikey " + apiKey}});
}

// httpRequest labels the body as JSON only when there is one, so the "empty body" row goes out
// without that content type.
HttpReply TestDemoBackend::post(const QByteArray& body) {
    return httpRequest(m_network, "POST", url(QStringLiteral("/api/v1/assessment_values")),
                       {{"Authorization", "Apikey " + apiKey}}, body);
}

// Asks the server anew on each call. The result is returned by value because operator[] refers
// into a temporary document that dies at the end of the statement.
Json TestDemoBackend::assessments() {
    return getWithKey(QStringLiteral("/api/v1/assessments")).json()["result"];
}

// Qt Test calls this before the other cases and does not run them if it fails. The layout matters:
// secret.txt sits one level above the media folder, so a single ".." that got through would reach
// it.
void TestDemoBackend::initTestCase() {
    QVERIFY(m_root.isValid());
    const QString media = m_root.filePath(QStringLiteral("media"));
    // The contents are plain words, not real media, so the types that mediaFiles expects, such as
    // video/mp4, cannot come from looking at the bytes.
    writeFile(media + QStringLiteral("/assessments/deep-squat.mp4"), "mp4 bytes");
    writeFile(media + QStringLiteral("/assessments/deep-squat.jpg"), "jpeg bytes");
    writeFile(media + QStringLiteral("/series/hip-knee-mobility.png"), "png bytes");
    writeFile(m_root.filePath(QStringLiteral("secret.txt")), secretText);
    // A link inside the folder whose target is outside. Its path holds no "..", so nothing but
    // resolving the link reveals that it leads out.
    QVERIFY(QFile::link(m_root.filePath(QStringLiteral("secret.txt")),
                        media + QStringLiteral("/assessments/link.txt")));
    // Started after the files are written, since the constructor throws when the media folder does
    // not exist.
    m_backend = std::make_unique<DemoBackend>(
        DemoBackendOptions{.apiKey = QString::fromLatin1(apiKey), .mediaFolder = media});
}

void TestDemoBackend::apiKeyGate_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("status");

    const QString list = QStringLiteral("/api/v1/assessments");
    const QByteArray good = "Apikey " + apiKey;
    QTest::newRow("no header") << list << QByteArray() << QByteArray() << 401;
    QTest::newRow("wrong key") << list << "Authorization"_ba
                               << "Apikey wrong"_ba << 401;
    // This row and the next catch a comparison that stops at the shorter string: one sends a
    // character too many, the other one too few.
    QTest::newRow("key with a tail") << list << "Authorization"_ba << good + "x" << 401;
    QTest::newRow("key cut short") << list << "Authorization"_ba << good.chopped(1) << 401;
    QTest::newRow("other scheme") << list << "Authorization"_ba
                                  << "Bearer " + apiKey << 401;
    QTest::newRow("key alone") << list << "Authorization"_ba << apiKey << 401;
    QTest::newRow("key in another header") << list << "X-Api-Key"_ba << good << 401;
    QTest::newRow("capitalised name") << list << "Authorization"_ba << good << 200;
    // HTTP header names are case-insensitive, and so is the authentication scheme in the row after
    // this one; the key itself gets no such row.
    QTest::newRow("lower-case name") << list << "authorization"_ba << good << 200;
    QTest::newRow("lower-case scheme") << list << "Authorization"_ba
                                       << "apikey " + apiKey << 200;
    // Together with the next row this fixes the order of checks: the key comes before the route.
    // Without a key an unknown path answers 401, and 404 is seen only by a caller who has one.
    QTest::newRow("unknown path, no key")
        << QStringLiteral("/api/v1/nothing") << QByteArray() << QByteArray() << 401;
    QTest::newRow("unknown path, key")
        << QStringLiteral("/api/v1/nothing") << "authorization"_ba << good << 404;
    QTest::newRow("one assessment, no key")
        << QStringLiteral("/api/v1/assessments/1") << QByteArray() << QByteArray() << 401;
    QTest::newRow("values, wrong key")
        << QStringLiteral("/api/v1/assessment_values?user_id=u") << "authorization"_ba
        << "Apikey nope"_ba << 401;
}

void TestDemoBackend::apiKeyGate() {
    QFETCH(QString, path);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, value);
    QFETCH(int, status);

    // A row with an empty header name sends no header at all, which is not the same as sending an
    // empty one.
    const auto reply = get(path, header.isEmpty() ? Headers{} : Headers{{header, value}});
    QCOMPARE(reply.status, status);
    // Holds for refusals and unknown paths too, so a client can decode each of these replies the
    // same way.
    QCOMPARE(reply.contentType, "application/json"_ba);
    if (status == 401) {
        QCOMPARE(text(reply.json()["success"]), text(Json(false)));
        QVERIFY(reply.json()["error_message"].is_string());
    }
}

void TestDemoBackend::assessmentListInEnvelope() {
    const auto reply = getWithKey(QStringLiteral("/api/v1/assessments"));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.contentType, "application/json"_ba);
    const Json json = reply.json();
    // Checked before the lookups below, because operator[] with a key throws on a const value that
    // is not an object.
    QVERIFY(json.is_object());
    QVERIFY(json["result"].is_array());
    // The suffix makes the literal unsigned, to match what size() returns.
    QCOMPARE(json["result"].size(), 12u);
    // UTF-8 on the wire, not escapes.
    QVERIFY(reply.body.contains(QStringLiteral("\"Étirement du mollet\"").toUtf8()));
    for (const Json& assessment : json["result"]) {
        for (const char* key : {"assessment_thumbnail", "assessment_video"}) {
            // An entry without the key counts as empty and passes. One that has it must give an
            // absolute URL on this very backend, port included.
            const auto media = QString::fromStdString(assessment.value(key, std::string()));
            QVERIFY2(media.isEmpty() || media.startsWith(m_backend->baseUrl() + "/media/"),
                     qPrintable(media));
        }
    }
}

// The module's decoding is strict: one malformed seed entry would fail the whole list.
void TestDemoBackend::seedMatchesWireForm() {
    // Used in two directions: each entry's type must be in this set, and at the end the types seen
    // must equal it, so a seed that stops using one of the four fails as well.
    const std::set<std::string> types{"Drop-down", "Video-Slider", "Multiple Choice",
                                      "Discrete slider"};
    std::set<std::string> typesSeen;
    QSet<qint64> ids;
    for (const Json& a : assessments()) {
        // The start of the entry's JSON serves as the failure message, which tells which entry is
        // at fault; the optional fields append their key to it.
        const auto name = QByteArray::fromStdString(a.dump()).left(60);
        QVERIFY2(a["id"].is_number_integer() && a["partner_id"].is_number_integer(), name);
        QVERIFY2(isText(a, "label") && isText(a, "description") && isText(a, "assessment_type"),
                 name);
        QVERIFY2(types.contains(a["assessment_type"].get<std::string>()), name);
        QVERIFY2(a["is_bilateral"].is_boolean() && a["cues"].is_array() &&
                     a["available_assessment_values"].is_array(),
                 name);
        for (const char* key : {"assessment_thumbnail", "assessment_video", "assessment_question",
                                "answering_directions"})
            QVERIFY2(isOptional(a, key, &Json::is_string), name + key);
        for (const char* key : {"assessment_series_id", "assessment_category_id",
                                "sub_assessment_order", "primary_assessment_id"})
            QVERIFY2(isOptional(a, key, &Json::is_number_integer), name + key);
        for (const Json& cue : a["cues"])
            QVERIFY2(cue.is_string(), name);
        for (const Json& v : a["available_assessment_values"]) {
            // The last condition ties each answer to the assessment that contains it; an answer
            // copied from another entry with its old assessment_id fails here.
            QVERIFY2(v["id"].is_number_integer() && isText(v, "description") &&
                         isText(v, "value") && v["assessment_id"] == a["id"],
                     name);
            QVERIFY2(isOptional(v, "assessment_value_image", &Json::is_string), name);
        }
        typesSeen.insert(a["assessment_type"].get<std::string>());
        ids.insert(a["id"].get<qint64>());
    }
    QVERIFY(typesSeen == types);
    // The set drops duplicates, so two entries sharing an id would leave 11. With 12 entries in
    // the list, this proves the ids distinct.
    QCOMPARE(ids.size(), 12);

    // Copied rather than bound to a reference: operator[] points into the document that json()
    // returned, and that is gone after this statement.
    const Json dimensions =
        getWithKey(QStringLiteral("/api/v1/assessments_dimensions")).json()["result"];
    QVERIFY(dimensions["assessment_series"].is_array());
    QVERIFY(dimensions["assessment_categories"].is_array());
    for (const Json& category : dimensions["assessment_categories"]) {
        QVERIFY(category["id"].is_number_integer() && isText(category, "name"));
        for (const Json& serie : category["assessment_series"])
            QVERIFY(serie["id"].is_number_integer() && isText(serie, "name") &&
                    isText(serie, "description") && isText(serie, "thumbnail_url"));
    }
}

// What the module's grouping needs to show all its cases.
void TestDemoBackend::seedExercisesGrouping() {
    const Json list = assessments();
    int twoSidedWithMarker = 0;
    int withoutThumbnail = 0;
    for (const Json& a : list) {
        // Only entries that are both two-sided and carry the marker count; a marker in a one-sided
        // question is not counted.
        if (a["is_bilateral"].get<bool>() &&
            a.value("assessment_question", std::string()).find("{side}") != std::string::npos)
            ++twoSidedWithMarker;
        if (a.value("assessment_thumbnail", std::string()).empty())
            ++withoutThumbnail;
    }
    QVERIFY(twoSidedWithMarker >= 3);
    // The three series members checked below have no thumbnail either, so in a passing run this
    // count is 3 to 5.
    QVERIFY(withoutThumbnail >= 1 && withoutThumbnail < 6);

    const Json categories = getWithKey(QStringLiteral("/api/v1/assessments_dimensions"))
                                .json()["result"]["assessment_categories"];
    QCOMPARE(categories.size(), 2u);
    // The order of categories is part of the check: the first must have no series and the second
    // exactly one. An empty category is thus a wanted case, not a gap in the seed.
    QVERIFY(categories[0]["assessment_series"].empty());
    QCOMPARE(categories[1]["assessment_series"].size(), 1u);
    const Json serie = categories[1]["assessment_series"][0];
    int members = 0;
    for (const Json& a : list) {
        // An assessment outside any series gives null here, which never equals an integer id, so
        // it is passed over without a separate test.
        if (a.value("assessment_series_id", Json()) == serie["id"]) {
            ++members;
            // A member with a thumbnail would also be listed as a single entry.
            QVERIFY(a.value("assessment_thumbnail", std::string()).empty());
        }
    }
    QCOMPARE(members, 3);
}

void TestDemoBackend::singleAssessment_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("status");

    QTest::newRow("known") << QStringLiteral("3") << 200;
    // 12 is the highest id in a list of 12, so this row guards the upper end; 0 guards the lower
    // end.
    QTest::newRow("last") << QStringLiteral("12") << 200;
    QTest::newRow("unknown") << QStringLiteral("99") << 404;
    QTest::newRow("zero") << QStringLiteral("0") << 404;
    QTest::newRow("negative") << QStringLiteral("-3") << 404;
    // An id that is not a number is answered like an unknown one, with 404 rather than 400.
    QTest::newRow("not a number") << QStringLiteral("abc") << 404;
}

void TestDemoBackend::singleAssessment() {
    QFETCH(QString, id);
    QFETCH(int, status);

    const auto reply = getWithKey(QStringLiteral("/api/v1/assessments/") + id);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.contentType, "application/json"_ba);
    // Comparing the dumped text also checks the type: an id sent back as a string would read "3"
    // with its quotes and differ from the number 3.
    if (status == 200)
        QCOMPARE(text(reply.json()["result"]["id"]), text(Json(id.toLongLong())));
    else
        QCOMPARE(text(reply.json()["success"]), text(Json(false)));
}

// Runs as one sequence in which each step builds on the store left by the last: nothing yet, three
// answers, one of them replaced, then lookups under other names.
void TestDemoBackend::submittedValuesAreKeptPerUser() {
    // The name goes out in a JSON body but comes back through a URL query. The accented letter,
    // the spaces and the plus sign make the two match only if the query is decoded exactly; a plus
    // read as a space would look up another user.
    const QString user = QStringLiteral("Zoë + 2");
    const QString values = QStringLiteral("/api/v1/assessment_values");
    // A user nobody has heard of gets an empty list, not an error.
    QCOMPARE(text(getWithKey(values, user).json()["result"]), text(Json::array()));

    // 1 is two-sided; 10 is a two-sided series member, which a series posts as one value.
    const Json body = Json::array(
        {{{"user_id", user.toStdString()},
          {"assessment_values",
           {{"1", {{"left_value", "2"}, {"right_value", "4"}}}, {"2", "3"}, {"10", "1"}}}}});
    QCOMPARE(post(QByteArray::fromStdString(body.dump())).status, 200);

    const Json stored = getWithKey(values, user).json()["result"];
    // One submission becomes one record per assessment, expected in the order 1, 2, 10. Sorting
    // the ids as text would put 10 before 2.
    QCOMPARE(stored.size(), 3u);
    QCOMPARE(text(stored[0]["assessment_id"]), text(Json(1)));
    QCOMPARE(text(stored[0]["left_value"]), text(Json("2")));
    QCOMPARE(text(stored[0]["right_value"]), text(Json("4")));
    // Each record has all three answer fields, and the unused ones are null: a two-sided answer
    // leaves "value" null, a single answer leaves the sides null.
    QCOMPARE(text(stored[0]["value"]), text(Json(nullptr)));
    QCOMPARE(text(stored[1]["assessment_id"]), text(Json(2)));
    QCOMPARE(text(stored[1]["value"]), text(Json("3")));
    QCOMPARE(text(stored[1]["left_value"]), text(Json(nullptr)));
    // This is assessment 10: although two-sided, it was posted with a single value, which must be
    // accepted and stored as such.
    QCOMPARE(text(stored[2]["value"]), text(Json("1")));
    for (const Json& value : stored) {
        QCOMPARE(text(value["user_id"]), text(Json(user.toStdString())));
        QCOMPARE(text(value["partner_id"]), text(Json(1)));
        QVERIFY(value["id"].is_number_integer() && value["tavo_user_id"].is_number_integer());
    }
    QVERIFY(stored[0]["id"] != stored[1]["id"]);

    // Answering again replaces the earlier answer instead of adding a second one.
    const Json again =
        Json::array({{{"user_id", user.toStdString()}, {"assessment_values", {{"2", "1"}}}}});
    QCOMPARE(post(QByteArray::fromStdString(again.dump())).status, 200);
    const Json replaced = getWithKey(values, user).json()["result"];
    // The second post named only assessment 2, so the answers to 1 and 10 must survive it. A store
    // that replaced the user's whole set would return 1 record here.
    QCOMPARE(replaced.size(), 3u);
    QCOMPARE(text(replaced[1]["assessment_id"]), text(Json(2)));
    QCOMPARE(text(replaced[1]["value"]), text(Json("1")));

    // "Zoë" is the beginning of the stored name, so this fails if users are matched by prefix.
    QCOMPARE(text(getWithKey(values, QStringLiteral("Zoë")).json()["result"]), text(Json::array()));
    QCOMPARE(text(getWithKey(values, QStringLiteral("someone else")).json()["result"]),
             text(Json::array()));
    // Leaving out the user is a client error, in contrast to the unknown user above who gets an
    // empty list.
    QCOMPARE(getWithKey(values).status, 400);
}

// Where a row gives a usable user id it is "rejected", since the test then looks up that user to
// see whether anything was kept.
void TestDemoBackend::badSubmissionIsRejectedWhole_data() {
    QTest::addColumn<QByteArray>("body");

    // Wraps the given text in an otherwise valid submission, so the fault lies in the values
    // alone. With {} for values, the body is [{"user_id": "rejected", "assessment_values": {}}].
    const auto row = [](const char* name, const char* values) {
        QTest::newRow(name) << QByteArray(R"([{"user_id": "rejected", "assessment_values": )") +
                                   values + "}]";
    };
    QTest::newRow("not JSON") << "[{"_ba;
    QTest::newRow("empty body") << QByteArray();
    QTest::newRow("object, not array")
        << R"({"user_id": "rejected", "assessment_values": {"2": "1"}})"_ba;
    QTest::newRow("empty array") << "[]"_ba;
    // The first element would be accepted alone, so the refusal must come from the second one
    // being there.
    QTest::newRow("two elements")
        << R"([{"user_id": "rejected", "assessment_values": {"2": "1"}}, {}])"_ba;
    QTest::newRow("no user") << R"([{"assessment_values": {"2": "1"}}])"_ba;
    QTest::newRow("empty user") << R"([{"user_id": "", "assessment_values": {"2": "1"}}])"_ba;
    QTest::newRow("numeric user") << R"([{"user_id": 7, "assessment_values": {"2": "1"}}])"_ba;
    row("values not an object", R"(["1"])");
    row("no values", "{}");
    row("unknown assessment", R"({"99": "1"})");
    // Converted leniently, "02" would become 2, a known assessment, and the answer would be
    // stored.
    row("id not in plain decimal", R"({"02": "1"})");
    row("id not a number", R"({"two": "1"})");
    row("number instead of text", R"({"2": 1})");
    row("empty answer", R"({"2": ""})");
    // Assessment 2 takes one answer and 1 takes two, so this row and the three after it cover the
    // wrong shape for each kind.
    row("sides for a one-sided test", R"({"2": {"left_value": "1", "right_value": "2"}})");
    row("right side missing", R"({"1": {"left_value": "1"}})");
    row("extra side member", R"({"1": {"left_value": "1", "right_value": "2", "x": "3"}})");
    row("numeric side", R"({"1": {"left_value": "1", "right_value": 2}})");
    // The point of the whole test: the answer to 2 is valid and comes first. If answers were
    // stored while being checked, it would remain after 99 is refused.
    row("good answer before a bad one", R"({"2": "1", "99": "1"})");
    // The brackets balance, so this is well-formed JSON with 100000 arrays inside one another. The
    // server has to survive that depth and still answer with an ordinary 400.
    QTest::newRow("nested past the limit")
        << "[{\"user_id\": \"rejected\", \"assessment_values\": {\"2\": " +
               QByteArray(100000, '[') + QByteArray(100000, ']') + "}}]";
}

void TestDemoBackend::badSubmissionIsRejectedWhole() {
    QFETCH(QByteArray, body);

    const auto reply = post(body);
    QCOMPARE(reply.status, 400);
    QCOMPARE(text(reply.json()["success"]), text(Json(false)));
    QVERIFY(!reply.json()["error_message"].get<std::string>().empty());
    // The status alone would not show a partial write, so the store is read back. All rows use the
    // same backend, so an answer that slipped in during one row would make later rows fail too.
    QCOMPARE(
        text(getWithKey(QStringLiteral("/api/v1/assessment_values"), QStringLiteral("rejected"))
                 .json()["result"]),
        text(Json::array()));
}

// The refusals follow one rule: a target that stays inside the folder but names no file gives 404,
// and one that leads outside gives 403, even though secret.txt really exists there.
void TestDemoBackend::mediaFiles_data() {
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");

    QTest::newRow("video") << "/media/assessments/deep-squat.mp4"_ba << 200 << "mp4 bytes"_ba
                           << "video/mp4"_ba;
    QTest::newRow("picture") << "/media/assessments/deep-squat.jpg"_ba << 200 << "jpeg bytes"_ba
                             << "image/jpeg"_ba;
    QTest::newRow("nested picture")
        << "/media/series/hip-knee-mobility.png"_ba << 200 << "png bytes"_ba
        << "image/png"_ba;
    QTest::newRow("missing") << "/media/assessments/none.mp4"_ba << 404 << QByteArray()
                             << "application/json"_ba;
    // The folder exists, yet it is answered like a missing file; no listing is produced.
    QTest::newRow("folder") << "/media/assessments"_ba << 404 << QByteArray()
                            << "application/json"_ba;
    QTest::newRow("dot-dot") << "/media/../secret.txt"_ba << 403 << QByteArray()
                             << "application/json"_ba;
    // The first ".." only returns to the media folder and the second one leaves it, so looking at
    // the start of the path is not enough.
    QTest::newRow("deeper dot-dot")
        << "/media/assessments/../../secret.txt"_ba << 403 << QByteArray() << "application/json"_ba;
    // %2e%2e decodes to "..", so the check has to see the decoded path.
    QTest::newRow("encoded dot-dot")
        << "/media/%2e%2e/secret.txt"_ba << 403 << QByteArray() << "application/json"_ba;
    // Split at slashes before decoding, this is one harmless-looking name; decoded, it is
    // assessments/../../secret.txt.
    QTest::newRow("encoded slashes") << "/media/assessments%2f..%2f..%2fsecret.txt"_ba << 403
                                     << QByteArray() << "application/json"_ba;
    // The file path begins with a slash, so the target starts with "/media//". Joining it
    // carelessly to the folder could yield the absolute path itself.
    QTest::newRow("absolute path")
        << "/media/" + QFile::encodeName(m_root.filePath(QStringLiteral("secret.txt"))) << 403
        << QByteArray() << "application/json"_ba;
    QTest::newRow("link leading out")
        << "/media/assessments/link.txt"_ba << 403 << QByteArray() << "application/json"_ba;
}

void TestDemoBackend::mediaFiles() {
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);

    // Sent without a key, and raw, so that ".." reaches the server untouched.
    const auto reply = rawGet(m_backend->port(), target);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.contentType, contentType);
    // Checked for every row, refusals included, because an error reply could carry the file's text
    // as well.
    QVERIFY(!reply.body.contains(secretText));
    // Error texts are not compared; those rows leave the expected body empty.
    if (status == 200)
        QCOMPARE(reply.body, body);
}

// Without a media folder every file is simply missing, but a path with ".." is still refused with
// 403, so the path is judged even when there is nothing to serve.
void TestDemoBackend::mediaWithoutFolder() {
    const DemoBackend bare({.apiKey = QStringLiteral("k")});
    QCOMPARE(rawGet(bare.port(), "/media/assessments/deep-squat.mp4").status, 404);
    QCOMPARE(rawGet(bare.port(), "/media/../secret.txt").status, 403);
}

// A folder that is named but does not exist stops the constructor, unlike a folder left out, which
// mediaWithoutFolder shows to be allowed. A mistyped path thus fails at the start instead of as a
// 404 for each file.
void TestDemoBackend::missingMediaFolderFailsStart() {
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        DemoBackend({.apiKey = QStringLiteral("k"),
                     .mediaFolder = m_root.filePath(QStringLiteral("no-such-folder"))}));
}

void TestDemoBackend::closesItsPortWhenDestroyed() {
    auto backend = std::make_unique<DemoBackend>(DemoBackendOptions{.apiKey = "k"});
    const quint16 port = backend->port();
    // The shared backend is still running, so two instances must be able to listen side by side on
    // different ports.
    QVERIFY(port != 0 && port != m_backend->port());
    // Shows that the port answers while the backend lives; without this, the refusal below would
    // prove nothing about the destructor.
    QCOMPARE(rawGet(port, "/media/x").status, 404);
    backend.reset();
    QVERIFY(refusesConnections(port));
}

// Needs no display, but still supplies the application object and event loop on which the network
// classes and the in-process server depend.
QTEST_GUILESS_MAIN(TestDemoBackend)
#include "tst_demo_backend.moc"
