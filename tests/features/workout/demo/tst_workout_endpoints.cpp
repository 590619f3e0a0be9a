// The workout endpoints of the demo backend over real HTTP on 127.0.0.1, read with the module's
// own records so that what the demo sends is what the module decodes.

#include "api/equipment.h"
#include "api/template_attributes.h"
#include "api/workout.h"
#include "api/workout_template.h"
#include "demo_backend.h"
#include "foundation/json_read.h"
#include "loopback_http.h"

#include <QSet>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace mh;
using namespace mh::test;

namespace {

// Kept as bytes for the header that get() builds; the backend's options take it as a QString.
const QByteArray apiKey = QByteArrayLiteral("wo-key-37");
const QString generatePath =
    QStringLiteral("/api/v1/workout_templates/generate_workout_from_attributes");

using Query = QList<std::pair<QString, QString>>;

// Seconds a workout takes in the player: each exercise with its coming-up count-down, and a
// phase screen per block.
qint64 playedSeconds(const Workout& workout) {
    // Two exercises of 30 seconds in a block repeated 3 times make a round of 37 + 37 = 74 and a
    // block of 6 + 74 * 3 = 228 seconds. The 7 is counted for each exercise in each round, the 6
    // once per block.
    qint64 total = 0;
    for (const WorkoutBlock& block : workout.workoutTemplateBody.workoutBlocks) {
        qint64 round = 0;
        for (const WorkoutExercise& exercise : block.workoutExercises)
            round += exercise.duration + 7;
        total += 6 + round * block.numberOfRepetitions;
    }
    return total;
}

// A set, because the generation test asks several times whether a tag is present.
QSet<QString> tags(const ExerciseData& data) {
    return QSet<QString>(data.tags.begin(), data.tags.end());
}

} // namespace

// Requests go through get(), and result() strips the reply down to its "result", which the
// module's own records then decode. One server answers all the tests, so they compare its replies
// with each other or with the seeded data and don't count on a fresh state. The refusal tests call
// get() directly, since they need the status.
class TestWorkoutEndpoints : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;
    // Made once in initTestCase() and kept until the test object goes, unlike a member set up for
    // each row.
    std::unique_ptr<DemoBackend> m_backend;

    // Query values are given as plain text, such as "Lower Body"; the URL classes encode the
    // space. Without the key the header is left out altogether, not sent empty.
    HttpReply get(const QString& path, const Query& query = {}, bool withKey = true) {
        QUrl url(m_backend->baseUrl() + path);
        QUrlQuery q;
        q.setQueryItems(query);
        url.setQuery(q);
        Headers headers;
        if (withKey)
            headers.push_back({"authorization", "Apikey " + apiKey});
        return httpRequest(m_network, "GET", url, headers);
    }
    // The "result" of a successful reply.
    Json result(const QString& path, const Query& query = {}) {
        const HttpReply reply = get(path, query);
        const Json body = reply.json();
        // This only warns, because QVERIFY can't be used in a function that returns a value. The
        // caller then gets whatever "result" holds, or null, and its decoding or its checks have
        // to fail the test.
        if (reply.status != 200 || body.value("success", false) != true)
            qWarning("%s: %d %s", qPrintable(path), reply.status, reply.body.constData());
        return body.value("result", Json());
    }
    // The query has no default here because the list is refused without a user_id.
    std::vector<WorkoutTemplate> templates(const Query& query) {
        return decodeList<WorkoutTemplate>(result("/api/v1/workout_templates/list", query),
                                           "result");
    }
    std::vector<Equipment> equipment() {
        return decodeList<Equipment>(result("/api/v1/exercises/equipment"), "result");
    }

    // Shared by the template and the generation tests. allowedEquipment holds labels, not ids, and
    // an empty set means no exercise may need any equipment. A failed check returns from this
    // function only: the test is marked as failed, but the caller runs on.
    void checkExercises(const Workout& workout, const QSet<QString>& allowedEquipment) {
        for (const WorkoutBlock& block : workout.workoutTemplateBody.workoutBlocks) {
            QVERIFY(!block.workoutExercises.empty());
            QVERIFY(block.numberOfRepetitions >= 1);
            for (const WorkoutExercise& exercise : block.workoutExercises) {
                const ExerciseData& data = exercise.exerciseData;
                // The id stands both on the entry and inside its exercise data, and the two must
                // agree.
                QCOMPARE(exercise.exerciseId, data.id);
                QVERIFY(exercise.duration > 0);
                // The links must be absolute and lead to this very server, so they are compared
                // with its base URL and not just with a path.
                for (const QString& url : {data.exerciseVideoUrl, data.exerciseImageUrl,
                                           data.exerciseAudioNameUrl, data.exerciseAudioCueUrl})
                    QVERIFY2(url.startsWith(m_backend->baseUrl() + "/media/workouts/"),
                             qPrintable(url));
                QVERIFY(!data.getExerciseCues().isEmpty());
                for (const Equipment& piece : data.exerciseEquipment)
                    QVERIFY2(allowedEquipment.contains(piece.label), qPrintable(piece.label));
            }
        }
    }

private slots:
    void initTestCase() {
        m_backend = std::make_unique<DemoBackend>(
            DemoBackendOptions{.apiKey = QString::fromLatin1(apiKey)});
    }

    // Template 1 has to exist in the demo data, because its path is also used below with the key.
    void everyEndpointNeedsTheKey_data() {
        QTest::addColumn<QString>("path");
        for (const char* path :
             {"/api/v1/exercises/equipment", "/api/v1/workout_templates/attributes",
              "/api/v1/workout_templates/list", "/api/v1/workout_templates/1/generate_workout",
              "/api/v1/workout_templates/generate_workout_from_attributes"})
            QTest::newRow(path) << path;
    }

    // One query with both a user and a duration goes to all the paths, so a missing parameter
    // can't be the reason for the refusal: the status must be 401, not 400.
    void everyEndpointNeedsTheKey() {
        QFETCH(QString, path);
        QCOMPARE(get(path, {{"user_id", "u1"}, {"duration", "20"}}, false).status, 401);
    }

    // The generation rows choose pieces by the ids 2, 3 and 4, so the list has to offer at least
    // that many.
    void equipmentAndAttributes() {
        const std::vector<Equipment> pieces = equipment();
        QVERIFY(pieces.size() >= 4);
        const TemplateAttributes attributes =
            TemplateAttributes::fromJson(result("/api/v1/workout_templates/attributes"));
        QVERIFY(!attributes.modality.empty());
        QVERIFY(!attributes.duration.empty());
        QVERIFY(!attributes.areaOfBody.empty());
    }

    // The count is tied to the demo's seed: adding or removing a template means changing the 12.
    // The recommended ones must be some but not all, so a server that ignored the tag filter would
    // fail here.
    void templatesAndTags() {
        const std::vector<WorkoutTemplate> all = templates({{"user_id", "u1"}});
        QCOMPARE(all.size(), size_t(12));
        const std::vector<WorkoutTemplate> recommended =
            templates({{"user_id", "u1"}, {"tags", "recommended"}});
        QVERIFY(!recommended.empty());
        QVERIFY(recommended.size() < all.size());
        for (const WorkoutTemplate& t : recommended)
            QVERIFY(std::find(t.tags.begin(), t.tags.end(), "recommended") != t.tags.end());
        QSet<qint64> ids;
        for (const WorkoutTemplate& t : all) {
            ids.insert(t.id);
            QVERIFY(!t.tags.empty());
            QVERIFY(!t.description.isEmpty());
            QVERIFY(t.linkToImage.startsWith(m_backend->baseUrl() + "/media/workouts/"));
        }
        // The set drops duplicates, so it is as large as the list only when each id occurs once.
        QCOMPARE(ids.size(), qsizetype(all.size()));
        QCOMPARE(get("/api/v1/workout_templates/list").status, 400); // no user
    }

    // Generates a workout from each listed template and holds it against what the list promised:
    // name, duration, modality, area, number of exercises and equipment.
    void everyTemplateGeneratesItsWorkout() {
        // Templates name their equipment by id while exercises carry labels, so this map joins the
        // two.
        QHash<qint64, QString> labels;
        for (const Equipment& piece : equipment())
            labels.insert(piece.id, piece.label);
        for (const WorkoutTemplate& t : templates({{"user_id", "u1"}})) {
            const Workout workout = Workout::fromJson(
                result(QStringLiteral("/api/v1/workout_templates/%1/generate_workout").arg(t.id),
                       {{"user_id", "u1"}}));
            const WorkoutTemplateBody& body = workout.workoutTemplateBody;
            QCOMPARE(body.workoutName, t.name);
            QCOMPARE(body.workoutDuration, t.duration);
            QCOMPARE(body.workoutModality, t.modality);
            QCOMPARE(body.workoutAreaOfBody, t.areaOfBody);
            // Entries are counted once per block, whatever its repetitions: a block of 4 exercises
            // done 3 times adds 4, not 12.
            qint64 entries = 0;
            for (const WorkoutBlock& block : body.workoutBlocks)
                entries += qint64(block.workoutExercises.size());
            QCOMPARE(entries, t.numExercises);
            QSet<QString> allowed;
            for (qint64 id : t.equipmentNeeded)
                allowed.insert(labels.value(id));
            checkExercises(workout, allowed);
        }
    }

    // Chosen equipment is sent as a key with the id in brackets and the same id as its value. The
    // second column lists the labels of those pieces, the only ones the workout may then use.
    void generation_data() {
        QTest::addColumn<Query>("query");
        QTest::addColumn<QStringList>("equipment");
        QTest::newRow("30 min lower body strength, dumbbell and kettlebell")
            << Query{{"duration", "30"},
                     {"area_of_body", "Lower Body"},
                     {"modality", "Strength"},
                     {"user_id", "u1"},
                     {"available_equipment[2]", "2"},
                     {"available_equipment[3]", "3"}}
            << QStringList{"Dumbbell", "Kettlebell"};
        // With no equipment sent the allowed list is empty, so a single exercise that needs a
        // piece fails the row.
        QTest::newRow("10 min upper body cardio, nothing at hand")
            << Query{{"duration", "10"},
                     {"area_of_body", "Upper Body"},
                     {"modality", "Cardio"},
                     {"user_id", "u1"}}
            << QStringList{};
        QTest::newRow("45 min full body mobility on a mat")
            << Query{{"duration", "45"},
                     {"area_of_body", "Full Body"},
                     {"modality", "Mobility"},
                     {"user_id", "u1"},
                     {"available_equipment[4]", "4"}}
            << QStringList{"Yoga Mat"};
        // The modality is left out, which has to give a workout all the same, and the test then
        // skips its checks on the focus.
        QTest::newRow("20 min core, any focus") << Query{{"duration", "20"},
                                                         {"area_of_body", "Core"},
                                                         {"user_id", "u1"},
                                                         {"available_equipment[4]", "4"}}
                                                << QStringList{"Yoga Mat"};
    }

    void generation() {
        QFETCH(Query, query);
        QFETCH(QStringList, equipment);
        const Workout workout = Workout::fromJson(result(generatePath, query));
        const WorkoutTemplateBody& body = workout.workoutTemplateBody;
        // The row's query is read back by key to get the expected values. A key that was not sent
        // reads as an empty string, which is how the missing modality is recognised below.
        const QUrlQuery sent = [&] {
            QUrlQuery q;
            q.setQueryItems(query);
            return q;
        }();
        const qint64 minutes = sent.queryItemValue("duration").toLongLong();
        const QString area = sent.queryItemValue("area_of_body");
        const QString modality = sent.queryItemValue("modality");
        QCOMPARE(body.workoutDuration, minutes);
        QCOMPARE(body.workoutAreaOfBody, area);
        if (!modality.isEmpty())
            QCOMPARE(body.workoutModality, modality);
        QVERIFY(!body.workoutDescription.isEmpty());
        // The required pieces need only be among the chosen ones; a workout may leave some of them
        // unused.
        for (const QString& label : body.requiredEquipmentLabels)
            QVERIFY2(equipment.contains(label), qPrintable(label));
        checkExercises(workout, QSet<QString>(equipment.begin(), equipment.end()));

        // The main exercises serve the area and the focus; the blocks fill the chosen length.
        bool main = false;
        for (const WorkoutBlock& block : body.workoutBlocks) {
            for (const WorkoutExercise& exercise : block.workoutExercises) {
                // Exercises of other types are passed over here, so they may serve another area or
                // focus; checkExercises() has already covered their equipment and media.
                if (exercise.exerciseType != "main")
                    continue;
                main = true;
                const QSet<QString> t = tags(exercise.exerciseData);
                // Full Body works both ways: as the chosen area it accepts any exercise, and as a
                // tag it fits any chosen area.
                QVERIFY(area == "Full Body" || t.contains(area) || t.contains("Full Body"));
                QVERIFY(modality.isEmpty() || t.contains(modality));
            }
        }
        // Without this a workout that had no main exercise would pass the loop above unchecked.
        QVERIFY(main);
        const qint64 played = playedSeconds(workout);
        // The played time may differ by a fifth of the chosen length, but by 2 minutes at least.
        // For 10 minutes both give 120 seconds, so 480 to 720 pass; for 45 minutes the fifth is
        // 540, so 2160 to 3240 pass.
        QVERIFY2(qAbs(played - minutes * 60) <= qMax<qint64>(120, minutes * 60 / 5),
                 qPrintable(QString::number(played)));
    }

    // Only the duration differs between the three requests, so a change in the number of rounds
    // comes from the length alone. The comparison is strict: equal totals for 10 and 20 minutes
    // would fail.
    void longerSessionsRepeatMore() {
        const auto repetitions = [&](const char* minutes) {
            const Workout w =
                Workout::fromJson(result(generatePath, {{"duration", minutes},
                                                        {"area_of_body", "Lower Body"},
                                                        {"modality", "Cardio"},
                                                        {"user_id", "u1"}}));
            // Repetitions are added up over all blocks, so it doesn't matter which block the extra
            // rounds go to.
            qint64 total = 0;
            for (const WorkoutBlock& block : w.workoutTemplateBody.workoutBlocks)
                total += block.numberOfRepetitions;
            return total;
        };
        QVERIFY(repetitions("45") > repetitions("20"));
        QVERIFY(repetitions("20") > repetitions("10"));
    }

    // A sound request that nothing fits is answered with status 200 and success false, not with an
    // error status. The whole body is compared, so the message is part of what the module can rely
    // on.
    void noMatchIsNoSuccess() {
        const HttpReply reply = get(generatePath, {{"duration", "10"},
                                                   {"area_of_body", "Core"},
                                                   {"modality", "Strength"},
                                                   {"user_id", "u1"}});
        QCOMPARE(reply.status, 200);
        QCOMPARE(text(reply.json()),
                 text({{"success", false},
                       {"error_message", "no workout matches the selected attributes"}}));
    }

    void badRequests_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Query>("query");
        QTest::addColumn<int>("status");
        QTest::newRow("no user") << generatePath << Query{{"duration", "10"}} << 400;
        QTest::newRow("no duration") << generatePath << Query{{"user_id", "u1"}} << 400;
        QTest::newRow("duration as words")
            << generatePath << Query{{"duration", "ten"}, {"user_id", "u1"}} << 400;
        QTest::newRow("duration 0")
            << generatePath << Query{{"duration", "0"}, {"user_id", "u1"}} << 400;
        // The id in the brackets and the value have to be the same; 2 against 3 is refused even
        // though both are known pieces.
        QTest::newRow("equipment id and value differ")
            << generatePath
            << Query{{"duration", "10"}, {"user_id", "u1"}, {"available_equipment[2]", "3"}} << 400;
        // Key and value agree here, so it is the missing number that gets the request refused.
        QTest::newRow("equipment key malformed")
            << generatePath
            << Query{{"duration", "10"}, {"user_id", "u1"}, {"available_equipment[x]", "x"}} << 400;
        // Well formed, with key and value in agreement, but no piece has the id 99.
        QTest::newRow("unknown equipment")
            << generatePath
            << Query{{"duration", "10"}, {"user_id", "u1"}, {"available_equipment[99]", "99"}}
            << 400;
        // The 404 in the path is a template id that doesn't exist. The user is given, so only the
        // template can be at fault.
        QTest::newRow("unknown template")
            << "/api/v1/workout_templates/404/generate_workout" << Query{{"user_id", "u1"}} << 404;
        // Template 1 exists, so the 400 comes from the missing user.
        QTest::newRow("template without user")
            << "/api/v1/workout_templates/1/generate_workout" << Query{} << 400;
    }

    // The default is true, so a refusal that leaves out "success" fails as well.
    void badRequests() {
        QFETCH(QString, path);
        QFETCH(Query, query);
        QFETCH(int, status);
        const HttpReply reply = get(path, query);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json().value("success", true), false);
    }

    // Same template and same user twice: the id belongs to the generated workout, not to its
    // template, and it must grow from one request to the next.
    void eachWorkoutHasItsOwnId() {
        const Query query{{"user_id", "u1"}};
        const qint64 first =
            Workout::fromJson(result("/api/v1/workout_templates/1/generate_workout", query)).id;
        const qint64 second =
            Workout::fromJson(result("/api/v1/workout_templates/1/generate_workout", query)).id;
        QVERIFY(second > first);
    }
};

QTEST_GUILESS_MAIN(TestWorkoutEndpoints)
#include "tst_workout_endpoints.moc"
