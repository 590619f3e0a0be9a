// Every request the pages make, against every way the backend can fail: the page ends on its
// error screen (a post gives its button back), the process survives, and back still works.

#include "screens_fixture.h"

#include "api/http_transport.h"
#include "state/network_provider.h"

using namespace mh;
using namespace mh::test;

namespace {

const QString scorePath = QStringLiteral("/api/v1/movement_health/score");
const QString flagsPath = QStringLiteral("/api/v1/body_segments/user_body_flags");
const QString assessmentPath = assessmentsPath + QStringLiteral("/12");

// The last two groups matter to the test: assessments, values and dimensions are asked for when
// the list opens, while assessment and postValues need a list that has already loaded.
enum class Endpoint { assessments, values, dimensions, assessment, postValues, score, flags };
enum class Fault {
    status500,
    status404,
    status401,
    garbage,
    wrongShape,
    cutOff,
    reset,
    refused,
    noAnswer,
    trickle,
    tooLarge,
    deepNesting
};

struct Route {
    const char* name;
    QString method;
    QString path;
    bool envelope;         // the general client's {"success": true, "result": ...}
    QByteArray wrongShape; // valid JSON, but not what the decoder reads
};

// The row's method is part of the route because values and postValues share one path. Breaking the
// POST leaves the GET answering, so the list can still load before the post fails.
Route routeOf(Endpoint endpoint) {
    switch (endpoint) {
    case Endpoint::assessments:
        return {"assessments", "GET", assessmentsPath, false, R"({"result":{"id":12}})"};
    case Endpoint::values:
        return {"values", "GET", valuesPath, false, R"({"result":[{"id":"1"}]})"};
    case Endpoint::dimensions:
        return {"dimensions", "GET", dimensionsPath, false, R"({"result":[1]})"};
    case Endpoint::assessment:
        return {"one assessment", "GET", assessmentPath, false, R"({"result":{"id":12}})"};
    case Endpoint::postValues:
        return {"post values", "POST", valuesPath, false, R"({"result":{"unexpected":1}})"};
    case Endpoint::score:
        return {"health score", "GET", scorePath, true, R"({"success":true,"result":[1]})"};
    case Endpoint::flags:
        return {"body flags", "GET", flagsPath, true, R"({"success":true,"result":{"a":1}})"};
    }
    // The switch names each Endpoint and has no default, so a compiler can warn when a new one is
    // left out.
    Q_UNREACHABLE();
}

// Only faults listed here get rows. A new Fault needs an entry in this table as well as a case in
// breakRoute.
const std::pair<Fault, const char*> faults[] = {
    {Fault::status500, "500"},          {Fault::status404, "404"},
    {Fault::status401, "401"},          {Fault::garbage, "garbage body"},
    {Fault::wrongShape, "wrong shape"}, {Fault::cutOff, "cut off"},
    {Fault::reset, "connection reset"}, {Fault::refused, "refused"},
    {Fault::noAnswer, "no answer"},     {Fault::trickle, "trickling past the deadline"},
    {Fault::tooLarge, "too large"},     {Fault::deepNesting, "deep nesting"},
};

// The brackets are balanced, so this is well-formed JSON of about 200,000 bytes. Only its depth is
// unusual: a parser that recurses once per level would need 100,000 stack frames.
QByteArray deeplyNested(bool envelope) {
    const int depth = 100000;
    return QByteArray(envelope ? R"({"success":true,"result":)" : R"({"result":)") +
           QByteArray(depth, '[') + QByteArray(depth, ']') + '}';
}

// Makes route fail as fault says; refused is the whole backend going away (see below).
void breakRoute(TestBackend& backend, const Route& route, Fault fault) {
    // Called after the healthy replies are set, so the broken one is the last given for its method
    // and path.
    const auto reply = [&](CannedReply canned, Delivery delivery = Delivery::immediate) {
        backend.setReply(route.method, route.path, std::move(canned), delivery);
    };
    // The delivery faults send this well-formed empty list, so whatever goes wrong comes from the
    // delivery and not from the content.
    const QByteArray valid =
        route.envelope ? R"({"success":true,"result":[]})" : R"({"result":[]})";
    switch (fault) {
    case Fault::status500:
        return reply({.status = 500, .body = "down", .contentType = "text/plain"});
    case Fault::status404:
        return reply({.status = 404, .body = R"({"error":"not found"})"});
    case Fault::status401:
        return reply({.status = 401, .body = R"({"error":"wrong key"})"});
    case Fault::garbage:
        return reply({.body = QByteArray("<html>\x01\xff\xfe not JSON")});
    case Fault::wrongShape:
        return reply({.body = route.wrongShape});
    case Fault::cutOff:
        return reply({.body = valid}, Delivery::cutOffHalfWay);
    case Fault::reset:
        return reply({.body = valid}, Delivery::reset);
    case Fault::noAnswer:
        return reply({.body = valid}, Delivery::held);
    case Fault::trickle: // every byte well within the idle time-out, the whole far past it
        return reply({.body = valid}, Delivery::trickle);
    case Fault::tooLarge:
        // The padding alone is as long as the limit, so the body exceeds it by the length of
        // valid, 13 bytes without the envelope. Trailing spaces are legal JSON, which leaves the
        // size as the one reason to refuse it.
        return reply({.body = valid + QByteArray(HttpTransport::maxBodyBytes, ' ')},
                     Delivery::paced);
    case Fault::deepNesting:
        return reply({.body = deeplyNested(route.envelope)});
    // Nothing changes on the route itself; the test shuts the backend down later, since the pages
    // on the way to the request still need their answers.
    case Fault::refused:
        return;
    }
}

// A post is done once its status is 200: what the body holds is never read.
bool postSucceedsAnyway(Fault fault) {
    // These three arrive whole with a good status. tooLarge is not among them: its body breaks the
    // transport's size limit, so the post counts as failed although the content is valid.
    return fault == Fault::garbage || fault == Fault::wrongShape || fault == Fault::deepNesting;
}

} // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT
private slots:
    void everyRequestFailsSafely_data() {
        QTest::addColumn<Endpoint>("endpoint");
        QTest::addColumn<Fault>("fault");
        // Seven endpoints times twelve faults give 84 rows, named like "post values, cut off".
        for (Endpoint endpoint :
             {Endpoint::assessments, Endpoint::values, Endpoint::dimensions, Endpoint::assessment,
              Endpoint::postValues, Endpoint::score, Endpoint::flags})
            for (const auto& [fault, name] : faults)
                QTest::addRow("%s, %s", routeOf(endpoint).name, name) << endpoint << fault;
    }

    // Walks from the dashboard to the page that makes the request, along one of three paths: the
    // health score card, the assessment list, or a row of that list. Each path but the post ends
    // on the error screen and goes back one page.
    void everyRequestFailsSafely() {
        QFETCH(Endpoint, endpoint);
        QFETCH(Fault, fault);
        ScreensFixture s;
        // This time-out counts the time without any bytes and starts again when some arrive. It
        // ends a held reply quickly, but a trickled one never trips it and needs the overall
        // deadline.
        s.module.container.read(networkAccessManagerProvider)->setTransferTimeout(300);
        // The list holds assessment 12, the one that assessmentPath asks for.
        s.serveList(Json::array({s.assessment(12)}), Json::array({categoryJson(1, Json::array())}));
        s.backend.setReply("GET", scorePath,
                           {.body = R"({"success":true,"result":{"movement_health_score":50}})"});
        s.backend.setReply("GET", flagsPath, {.body = R"({"success":true,"result":[]})"});
        const Route route = routeOf(endpoint);
        breakRoute(s.backend, route, fault);
        // The backend is gone just before the request that the row is about.
        const auto beforeTheRequest = [&] {
            if (fault == Fault::refused)
                s.backend.shutDown();
        };
        QVERIFY(s.open(R"("startingPage":"movement-health-dashboard")"));
        QTRY_VERIFY(s.shows("dashboardTitle"));

        // Both requests belong to the health score page, so either one failing must bring up the
        // same error screen.
        if (endpoint == Endpoint::score || endpoint == Endpoint::flags) {
            beforeTheRequest();
            QVERIFY(tapWhenStill(s, "dashboardCard-health-score"));
            QTRY_VERIFY(s.shows("errorScreenMessage"));
            QVERIFY(tapWhenStill(s, "errorScreenGoBack"));
            QTRY_VERIFY(s.shows("dashboardTitle"));
            return;
        }
        // These two requests come after the list, so it has to load properly first.
        const bool onTheList = endpoint == Endpoint::assessment || endpoint == Endpoint::postValues;
        if (!onTheList)
            beforeTheRequest();
        // Opening the list sends its three requests, which is why a refused backend must be gone
        // before this tap.
        QVERIFY(tapWhenStill(s, "dashboardCard-assessments"));
        if (!onTheList) {
            QTRY_VERIFY(s.shows("errorScreenMessage"));
            // One failed request out of the three is enough to hide the list; no half-filled rows
            // may appear.
            QVERIFY(!s.shows("assessmentListItem"));
            QVERIFY(tapWhenStill(s, "errorScreenGoBack"));
            QTRY_VERIFY(s.shows("dashboardTitle"));
            return;
        }
        QTRY_VERIFY(s.shows("assessmentListItem"));
        if (endpoint == Endpoint::assessment)
            beforeTheRequest();
        // The tap asks for the single assessment. For the post it only opens the question, so the
        // backend must still be up here.
        QVERIFY(tapWhenStill(s, "assessmentListItem"));
        if (endpoint == Endpoint::assessment) {
            QTRY_VERIFY(s.shows("errorScreenMessage"));
            QVERIFY(tapWhenStill(s, "errorScreenGoBack"));
            QTRY_VERIFY(s.shows("assessmentListItem"));
            return;
        }
        QTRY_VERIFY(s.shows("dropDownValues"));
        s.waitForFrame();
        QVERIFY(tapWhenStill(s, s.all("panelHeader").value(0)));
        // The button gets this label once an option is picked, so waiting for it makes sure that
        // there is an answer to post.
        QTRY_COMPARE(s.textOf("assessmentConfirmButton"), QStringLiteral("Confirm"));
        beforeTheRequest();
        QVERIFY(tapWhenStill(s, "assessmentConfirmButton"));
        // Garbage, a wrong shape or deep nesting in the reply still ends in the "Complete" dialog.
        if (postSucceedsAnyway(fault)) {
            QTRY_VERIFY(s.shows("completeDialogTitle"));
            return;
        }
        // A failed post stays on the question instead of going to the error screen. The button is
        // there again, the submission is not counted, and the page's own back button leads to the
        // list.
        QTRY_VERIFY(s.shows("assessmentConfirmButton"));
        QVERIFY(!s.shows("assessmentSubmitting"));
        QVERIFY(!s.shows("completeDialogTitle"));
        QCOMPARE(s.usage().assessmentsSubmitted, 0);
        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_VERIFY(s.shows("assessmentListItem"));
    }
};

// The pages need a GUI application, which QTEST_MAIN creates. The .moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
