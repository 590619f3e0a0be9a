/*
 * Runs the workout repository against a local HTTP backend and checks both directions: how replies
 * become results or exceptions, and what the requests look like. For the replies, each table row
 * names an operation; the name leads to a path, where the canned reply is placed, and to a
 * coroutine that calls the repository and turns its result into text. The other tests call the
 * repository directly and inspect the recorded requests. The container's keys carry the backend's
 * base URL and the API key, so they are set before any call is made.
 */
#include "await_task.h"
#include "test_backend.h"
#include "workout_json.h"

#include "features/workout/workout_repository.h"
#include "foundation/general_exception.h"
#include "host/module_keys_manager.h"

#include <QTest>

#include <functional>

using namespace mh;
using namespace mh::test;

namespace {

const QString equipmentPath = QStringLiteral("/api/v1/exercises/equipment");
const QString attributesPath = QStringLiteral("/api/v1/workout_templates/attributes");
const QString generatePath =
    QStringLiteral("/api/v1/workout_templates/generate_workout_from_attributes");
// The 12 is the template id that the getWorkout calls below pass; the two have to change together,
// or the reply sits on a path that is not requested.
const QString templatePath = QStringLiteral("/api/v1/workout_templates/12/generate_workout");
const QString listPath = QStringLiteral("/api/v1/workout_templates/list");

// Wraps a result in the success form that the repository unpacks.
CannedReply envelope(const Json& result) {
    return {.body = QByteArray::fromStdString(Json{{"success", true}, {"result", result}}.dump())};
}

// Sends the text as it stands, for replies that envelope() cannot form, such as refusals or a body
// that is not JSON.
CannedReply body(const char* text) {
    return {.body = QByteArray(text)};
}

void setKeys(Container& container, const QString& baseUrl, const QString& apiKey) {
    container.notifier(moduleKeysManagerProvider)
        .updateModuleKeys(
            {.apiKey = apiKey, .userId = QStringLiteral("u1"), .apiBaseUrl = baseUrl});
}

// Each operation run to its end; the text describes the result, so that one table covers all.
using Operation = std::function<QCoro::Task<QString>(IWorkoutRepository&)>;

// Takes the repository by reference across a suspension, so the caller has to keep it alive until
// the task has ended.
QCoro::Task<QString> equipmentCount(IWorkoutRepository& repository) {
    const std::vector<Equipment> list = co_await repository.fetchEquipment();
    co_return QString::number(list.size());
}
QCoro::Task<QString> firstDuration(IWorkoutRepository& repository) {
    const TemplateAttributes attributes = co_await repository.fetchTemplateAttributes();
    // Needs at least one duration in the reply; attributesJson() puts 15 first.
    co_return QString::number(attributes.duration.at(0));
}
QCoro::Task<QString> generatedName(IWorkoutRepository& repository) {
    const AttributeQuery query{{QStringLiteral("duration"), QStringLiteral("30")}};
    const Workout workout = co_await repository.getWorkoutFromAttributes(query);
    co_return workout.workoutTemplateBody.workoutName;
}
QCoro::Task<QString> templateWorkoutId(IWorkoutRepository& repository) {
    // A named local lives in the coroutine frame and so outlasts the suspended call, even if that
    // call only refers to it.
    const QString user = QStringLiteral("u1");
    const Workout workout = co_await repository.getWorkout(user, 12);
    co_return QString::number(workout.id);
}
QCoro::Task<QString> templateNames(IWorkoutRepository& repository) {
    const QString user = QStringLiteral("u1");
    const std::vector<WorkoutTemplate> list = co_await repository.getPregeneratedWorkouts(user);
    QStringList names;
    // Gives name/description/number of tags for each template, so a missing description and
    // missing tags stay visible: "Template 1//0".
    for (const WorkoutTemplate& t : list)
        names << t.name + QLatin1Char('/') + t.description + QLatin1Char('/') +
                     QString::number(t.tags.size());
    co_return names.join(QLatin1Char(','));
}

// Ties a call to the path it requests. If the two did not match, the canned reply would never
// reach the call.
struct Case {
    QString path;
    Operation run;
    QString name;
};

// The keys are the texts in the "operation" column. A misspelt one would yield a default Case with
// an empty function, and calling that throws std::bad_function_call.
QHash<QString, Case> operations() {
    return {
        {"fetchEquipment", {equipmentPath, equipmentCount, "fetchEquipment"}},
        {"fetchTemplateAttributes", {attributesPath, firstDuration, "fetchTemplateAttributes"}},
        {"getWorkoutFromAttributes", {generatePath, generatedName, "getWorkoutFromAttributes"}},
        {"getWorkout", {templatePath, templateWorkoutId, "getWorkout"}},
        {"getPregeneratedWorkouts", {listPath, templateNames, "getPregeneratedWorkouts"}},
    };
}

QList<std::pair<QString, QString>> queryOf(const ReceivedRequest& request) {
    // Decodes percent escapes, so that "u%201" compares as "u 1" and bracketed names read as they
    // were written.
    return request.query.queryItems(QUrl::FullyDecoded);
}

} // namespace

class TestWorkoutRepository : public QObject {
    Q_OBJECT

    std::shared_ptr<IWorkoutRepository> repository(Container& container) {
        return container.read(workoutRepositoryProvider);
    }

private slots:
    void replies_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("result"); // empty: fails
        QTest::addColumn<QString>("message");

        const Json workout = workoutJson(8, Json::array({blockJson("Main", 2)}));
        QTest::newRow("no equipment") << "fetchEquipment" << envelope(Json::array()) << "0"
                                      << "";
        QTest::newRow("equipment")
            << "fetchEquipment"
            << envelope(Json::array({equipmentJson(1, "Band"), equipmentJson(2, "Dumbbell")}))
            << "2"
            << "";
        // The message gives the path to the faulty value, including the index of the entry in the
        // list.
        QTest::newRow("equipment entry without label")
            << "fetchEquipment" << envelope(Json::array({{{"id", 1}}})) << ""
            << "result[0].label: missing";
        QTest::newRow("attributes")
            << "fetchTemplateAttributes" << envelope(attributesJson()) << "15"
            << "";
        // Key names are case-sensitive: "modality" does not stand in for "Modality", and the first
        // missing key ends the reading.
        QTest::newRow("attributes with lower-case keys")
            << "fetchTemplateAttributes"
            << envelope({{"modality", Json::array()},
                         {"duration", Json::array()},
                         {"area_of_body", Json::array()}})
            << ""
            << "Modality: missing";
        QTest::newRow("generated")
            << "getWorkoutFromAttributes" << envelope(workout) << "lower body strength"
            << "";
        // Without an error_message the text falls back to the name of the operation.
        QTest::newRow("generation refused without message")
            << "getWorkoutFromAttributes" << body(R"({"success": false})") << ""
            << "Exception: Error getWorkoutFromAttributes";
        QTest::newRow("generation refused with message")
            << "getWorkoutFromAttributes"
            << body(R"({"success": false, "error_message": "No workout found"})") << ""
            << "Exception: No workout found";
        QTest::newRow("template workout") << "getWorkout" << envelope(workout) << "8"
                                          << "";
        // A null error_message counts as absent and gives the same fallback.
        QTest::newRow("template workout refused")
            << "getWorkout" << body(R"({"success": false, "error_message": null})") << ""
            << "Exception: Error getWorkout";
        // Only a boolean true counts as success. The text "true" is a refusal, and the empty
        // result is not read, or a missing field would be reported instead.
        QTest::newRow("template workout success as text")
            << "getWorkout" << body(R"({"success": "true", "result": {}})") << ""
            << "Exception: Error getWorkout";
        QTest::newRow("template workout status 404")
            << "getWorkout" << CannedReply{.status = 404, .body = "{}"} << ""
            << "GET /api/v1/workout_templates/12/generate_workout returned status 404";
        // Works on a copy, so the workout used by the other rows keeps its date.
        Json cueWithoutDate = workout;
        cueWithoutDate["workout_template_body"]["workout_blocks"][0]["exercises"][0]
                      ["exercise_data"]["exercise_cues"][0]
                          .erase("created_at");
        // Here the path starts at the workout itself, without the "result" prefix seen in the list
        // rows.
        QTest::newRow("workout with a cue without date")
            << "getWorkout" << envelope(cueWithoutDate) << ""
            << "workout_template_body.workout_blocks[0].exercises[0].exercise_data."
               "exercise_cues[0].created_at: missing";
        // Only the first template loses the two keys; the second shows the same fields filled in.
        QTest::newRow("templates without description and tags")
            << "getPregeneratedWorkouts"
            << envelope(Json::array(
                   {without(templateJson(1, Json::array({"a"})), {"description", "tags"}),
                    templateJson(2, Json::array({"a", "b"}))}))
            << "Template 1//0,Template 2/About template 2/2"
            << "";
        QTest::newRow("templates not a list")
            << "getPregeneratedWorkouts" << envelope(Json::object()) << ""
            << "result: expected an array";
        QTest::newRow("templates body not JSON")
            << "getPregeneratedWorkouts" << body("<html>") << ""
            << "GET /api/v1/workout_templates/list returned a body that is not JSON";
    }

    void replies() {
        QFETCH(QString, operation);
        QFETCH(CannedReply, reply);
        QFETCH(QString, result);
        QFETCH(QString, message);
        const Case op = operations().value(operation);
        TestBackend backend;
        backend.setReply("GET", op.path, reply);
        Container container;
        setKeys(container, backend.baseUrl(), QStringLiteral("key"));
        const auto repo = repository(container);

        // A row expects either a result or a message. An empty result means that the call has to
        // throw.
        try {
            QCOMPARE(awaitTask(op.run(*repo)), result);
            // An operation can succeed with an empty text, as templateNames does for an empty
            // list. That would pass the comparison above, so a row that expects a failure is
            // caught here.
            QVERIFY2(!result.isEmpty(), "no failure");
        } catch (const GeneralException& error) {
            QVERIFY2(result.isEmpty(), qPrintable(error.toString()));
            QCOMPARE(error.message(), message);
            // toString() adds its prefix even if the message already has one: "Exception: No
            // workout found" becomes "Exception: Exception: No workout found".
            QCOMPARE(error.toString(), "Exception: " + message);
        }
        // Exactly one request in failing rows too, so a refusal or a 404 is not retried.
        QCOMPARE(backend.requests().size(), 1);
        QCOMPARE(backend.requests().at(0).header("authorization"), QByteArray("Apikey key"));
    }

    void requestForms() {
        TestBackend backend;
        // No blocks are needed, as only the requests are looked at here.
        const Json workout = workoutJson(8, Json::array());
        backend.setReply("GET", generatePath, envelope(workout));
        backend.setReply("GET", templatePath, envelope(workout));
        backend.setReply("GET", listPath, envelope(Json::array()));
        Container container;
        setKeys(container, backend.baseUrl(), QStringLiteral("key"));
        const auto repo = repository(container);

        // The order is deliberately unsorted, with [5] before [2], so sorting or regrouping the
        // entries would show. The space and the brackets test the escaping.
        const AttributeQuery query{{"modality", "Strength"},
                                   {"duration", "30"},
                                   {"user_id", "u 1"},
                                   {"available_equipment[5]", "5"},
                                   {"available_equipment[2]", "2"}};
        awaitTask(repo->getWorkoutFromAttributes(query));
        awaitTask(repo->getWorkout(QStringLiteral("u1"), 12));
        awaitTask(repo->getPregeneratedWorkouts(QStringLiteral("u1")));
        awaitTask(
            repo->getPregeneratedWorkouts(QStringLiteral("u1"), QStringLiteral("recommended")));

        const QList<ReceivedRequest> requests = backend.requests();
        QCOMPARE(requests.size(), 4);
        QCOMPARE(queryOf(requests[0]), query); // unchanged, in its order
        QCOMPARE(requests[1].path, templatePath);
        QCOMPARE(queryOf(requests[1]), (QList<std::pair<QString, QString>>{{"user_id", "u1"}}));
        // Without a tag argument the tags entry is left out altogether, not sent empty.
        QCOMPARE(queryOf(requests[2]), (QList<std::pair<QString, QString>>{{"user_id", "u1"}}));
        QCOMPARE(queryOf(requests[3]),
                 (QList<std::pair<QString, QString>>{{"user_id", "u1"}, {"tags", "recommended"}}));
    }

    void eachRequestTakesTheCurrentKeys() {
        // Two backends with their own base URLs: the one that receives a request shows which keys
        // were used for it.
        TestBackend first;
        TestBackend second;
        first.setReply("GET", equipmentPath, envelope(Json::array()));
        second.setReply("GET", equipmentPath, envelope(Json::array()));
        Container container;
        setKeys(container, first.baseUrl(), QStringLiteral("old"));
        const auto repo = repository(container);
        awaitTask(repo->fetchEquipment());

        setKeys(container, second.baseUrl(), QStringLiteral("new"));
        // The repository object survives the change of keys, so it has to look them up for each
        // request rather than keep those it was created with.
        QCOMPARE(repository(container), repo); // kept for the run
        awaitTask(repo->fetchEquipment());

        // Still one: the second call went to the new address and not to both.
        QCOMPARE(first.requests().size(), 1);
        QCOMPARE(second.requests().size(), 1);
        QCOMPARE(second.requests().at(0).header("authorization"), QByteArray("Apikey new"));
    }
};

// Starts a QCoreApplication without a GUI, which supplies the event loop for the network replies.
// The moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestWorkoutRepository)
#include "tst_workout_repository.moc"
