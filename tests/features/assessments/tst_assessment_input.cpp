/*
 * Checks how picks and confirmations on a single assessment turn into the map of values that is
 * posted. The first table reads hand-built AssessmentInputState values; the other tests drive the
 * notifier through InputFixture, which loads a watched list and then keeps the input state alive
 * with a listener. Picks go in through addAnswer, and confirmAnswer either moves a bilateral
 * assessment from left to right or posts. Results are read from the state, the recorded posts and
 * the submission count. The post ends asynchronously, so success and failure are waited for, while
 * inProgress is checked right after the call.
 */
#include "assessments_fixture.h"

#include "features/assessments/assessment_input.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

// The id 12 is the key in the expected value maps below, so the two must change together.
Assessment assessment(bool bilateral) {
    return Assessment::fromJson(assessmentJson(12, {{"is_bilateral", bilateral}}));
}

// The tables carry QStringList while the state keeps its answers in a std::vector, so expected
// lists are converted before they are compared.
std::vector<QString> texts(const QStringList& list) {
    return {list.begin(), list.end()};
}

// A single assessment opened from the list: the list stays watched below it.
class InputFixture : public AssessmentsFixture {
public:
    explicit InputFixture(bool bilateral)
        : subject(assessment(bilateral)) {
        // The replies have to be set up before the next line loads the list.
        serveList(Json::array({assessmentJson(12)}), Json::array());
        listHandle = watchLoadedList();
        // This listener stands for the open page: it keeps the input state alive. It is told of
        // changes but not of the starting value, so seen stays empty until something changes.
        holder = container.listen(assessmentInputProvider(subject),
                                  [this](const AssessmentInputState& s) { seen << s.status; });
    }

    AssessmentInput& input() { return container.notifier(assessmentInputProvider(subject)); }
    AssessmentInputState state() { return container.read(assessmentInputProvider(subject)); }
    FormSubmissionStatus status() { return state().status; }
    // Keeps the event loop running until the status matches, because the reply to a post arrives
    // through it. The this-> is needed, as the parameter hides the method of the same name.
    void waitForStatus(FormSubmissionStatus status) { QTRY_COMPARE(this->status(), status); }

    // Also serves as the provider's argument, so it must be initialised before the constructor
    // body listens.
    const Assessment subject;
    SubscriptionHandle listHandle;
    // Resetting this handle is how a test closes the page.
    SubscriptionHandle holder;
    QList<FormSubmissionStatus> seen; // status after each change
};

} // namespace

// The tests that need a container build their own InputFixture, so requests, counts and answers do
// not carry over from one to the next.
class TestAssessmentInput : public QObject {
    Q_OBJECT
private slots:
    void stateTellsSideButtonAndValues_data() {
        QTest::addColumn<bool>("bilateral");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("label"); // empty: no button
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("values");

        QTest::newRow("one-sided, nothing picked") << false << QStringList{} << "" << false << ""
                                                   << ""
                                                   << "assesment" << QByteArray("{}");
        QTest::newRow("one-sided, picked") << false << QStringList{"3"} << "3" << true << "Confirm"
                                           << ""
                                           << "assesment" << QByteArray(R"({"12":"3"})");
        QTest::newRow("left, nothing picked") << true << QStringList{} << "" << false << ""
                                              << "Left"
                                              << "assesment-left" << QByteArray("{}");
        // With just one answer the map holds plain text, even for a bilateral assessment; the left
        // and right pair appears once there are two answers.
        QTest::newRow("left, picked: one answer maps to that answer")
            << true << QStringList{"2"} << "2" << true << "Confirm Side"
            << "Left"
            << "assesment-left" << QByteArray(R"({"12":"2"})");
        // The side follows from the number of answers: exactly two mean the right side. The empty
        // second entry is the place kept for the right value, and the state is not valid until
        // something is picked there.
        QTest::newRow("right, nothing picked")
            << true << QStringList{"2", ""} << "" << false << ""
            << "Right"
            << "assesment-right" << QByteArray(R"({"12":{"left_value":"2","right_value":""}})");
        QTest::newRow("right, picked")
            << true << QStringList{"2", "4"} << "4" << true << "Confirm Values"
            << "Right"
            << "assesment-right" << QByteArray(R"({"12":{"left_value":"2","right_value":"4"}})");
        // Three answers count as the left side again. The state is still valid, since that depends
        // on the current answer "3", but the map comes out empty.
        QTest::newRow("more than two answers map to nothing")
            << true << QStringList{"1", "2", "3"} << "3" << true << "Confirm Side"
            << "Left"
            << "assesment-left" << QByteArray("{}");
    }
    void stateTellsSideButtonAndValues() {
        QFETCH(bool, bilateral);
        QFETCH(QStringList, answers);
        QFETCH(QString, answer);
        const AssessmentInputState state{
            .assessment = assessment(bilateral), .answers = texts(answers), .answer = answer};
        QTEST(state.isValid(), "valid");
        // A missing label becomes an empty string here, which is how the table marks that there is
        // no button.
        QTEST(state.confirmButtonLabel().value_or(QString()), "label");
        QTEST(state.sideLabel(), "side");
        QTEST(state.inputKey(), "key");
        QFETCH(QByteArray, values);
        QCOMPARE(jsonText(assessmentValuesJson(state.mapValues())), values);
    }

    // Each step: "pick:<value>", "null", "confirm", or "side:<1 or 0>" for confirmSide and
    // whether it steps.
    void answersFollowThePicksAndConfirmations_data() {
        QTest::addColumn<bool>("bilateral");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("posted"); // empty: nothing is posted

        // An empty QByteArray in the last column selects the branch of the test that expects no
        // post.
        QTest::newRow("null is ignored")
            << false << QStringList{"null"} << QStringList{} << "" << QByteArray();
        QTest::newRow("one-sided: the last pick is the answer")
            << false << QStringList{"pick:1", "pick:3", "confirm"} << QStringList{"3"} << "3"
            << QByteArray(R"({"12":"3"})");
        QTest::newRow("null after a pick changes nothing")
            << false << QStringList{"pick:1", "null"} << QStringList{"1"} << "1" << QByteArray();
        QTest::newRow("confirm without a pick posts nothing")
            << false << QStringList{"confirm"} << QStringList{} << "" << QByteArray();
        // The pick gives {"2"}; confirming appends an empty right entry and clears the current
        // answer, giving {"2", ""} without a post.
        QTest::newRow("bilateral: first confirmation moves to the right side")
            << true << QStringList{"pick:2", "confirm"} << QStringList{"2", ""} << ""
            << QByteArray();
        QTest::newRow("bilateral: both sides are posted as text")
            << true << QStringList{"pick:2", "confirm", "pick:4", "confirm"}
            << QStringList{"2", "4"} << "4"
            << QByteArray(R"({"12":{"left_value":"2","right_value":"4"}})");
        // Before the side is confirmed, a pick overwrites the first entry, so the list stays at
        // one element and the side stays left.
        QTest::newRow("bilateral: a new left value replaces the old one")
            << true << QStringList{"pick:2", "pick:5"} << QStringList{"5"} << "5" << QByteArray();
        QTest::newRow("bilateral: a new right value replaces the old one")
            << true << QStringList{"pick:2", "confirm", "pick:4", "pick:6", "null"}
            << QStringList{"2", "6"} << "6" << QByteArray();
        // The second confirmation finds an empty current answer and does nothing, so the left
        // value is kept and no half-filled pair is sent.
        QTest::newRow("bilateral: nothing picked on the right side posts nothing")
            << true << QStringList{"pick:2", "confirm", "confirm"} << QStringList{"2", ""} << ""
            << QByteArray();
        // The side step alone, for screens that hand the values on themselves.
        QTest::newRow("side step: left to right, no post")
            << true << QStringList{"side:0", "pick:2", "side:1", "side:0", "pick:4", "side:0"}
            << QStringList{"2", "4"} << "4" << QByteArray();
        // confirmSide returns false here and leaves the pick "3" in place, as there is no right
        // side to move to.
        QTest::newRow("side step: a one-sided assessment has none")
            << false << QStringList{"pick:3", "side:0"} << QStringList{"3"} << "3" << QByteArray();
        // confirmSide leaves the state as a first confirmAnswer would, so the later confirmation
        // finds both values and posts them.
        QTest::newRow("side step, then confirming posts both sides")
            << true << QStringList{"pick:2", "side:1", "pick:4", "confirm"} << QStringList{"2", "4"}
            << "4" << QByteArray(R"({"12":{"left_value":"2","right_value":"4"}})");
    }
    // Plays the steps against a fresh notifier, then compares the state and what reached the
    // backend. The answers are compared before any waiting, so picks and side steps have to take
    // effect synchronously.
    void answersFollowThePicksAndConfirmations() {
        QFETCH(bool, bilateral);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        QFETCH(QString, answer);
        QFETCH(QByteArray, posted);

        InputFixture f(bilateral);
        for (const QString& step : steps) {
            // A side step is checked as it is played: confirmSide must return true exactly where
            // the step ends in 1. A pick drops the five characters of "pick:", so "pick:3" adds
            // "3".
            if (step == QLatin1String("confirm"))
                f.input().confirmAnswer();
            else if (step.startsWith(QLatin1String("side:")))
                QCOMPARE(f.input().confirmSide(), step.endsWith(QLatin1Char('1')));
            else if (step == QLatin1String("null"))
                f.input().addAnswer(QVariant::fromValue(nullptr));
            else
                f.input().addAnswer(step.mid(5));
        }
        QCOMPARE(f.state().answers, texts(answers));
        QCOMPARE(f.state().answer, answer);

        if (posted.isEmpty()) {
            // Gives a mistaken post time to arrive; checking at once could pass before the request
            // was sent.
            QTest::qWait(50);
            QVERIFY(f.posts().isEmpty());
            QCOMPARE(f.status(), FormSubmissionStatus::initial);
            return;
        }
        f.waitForStatus(FormSubmissionStatus::success);
        QCOMPARE(f.posts().size(), 1);
        // The expected body is an array with one object, which pairs the user id with the value
        // map. Both sides go through jsonText, so the spacing of the literals does not matter.
        QCOMPARE(
            jsonText(f.posts().constFirst()),
            jsonText(Json::array(
                {{{"user_id", "u1"}, {"assessment_values", Json::parse(posted.toStdString())}}})));
    }

    // An undefined value in QML arrives as an invalid QVariant, unlike null, which arrives as one
    // holding nullptr. Both must leave the state equal to a fresh one, and listeners must not be
    // told of a change.
    void undefinedFromQmlIsIgnoredLikeNull() {
        InputFixture f(false);
        f.input().addAnswer(QVariant());
        QCOMPARE(f.state(), AssessmentInputState{.assessment = f.subject});
        QVERIFY(f.seen.isEmpty());
    }

    // inProgress at once; then success, the list reloads and one submission is counted, in
    // this order.
    void successReloadsTheListAndCountsOneSubmission() {
        InputFixture f(false);
        // Three listeners write into this one list, so it records the order across providers. Two
        // of them add the submission count at that moment, which shows whether counting had
        // already happened.
        QList<QString> order;
        auto statusOrder = f.container.listen(
            assessmentInputProvider(f.subject), [&](const AssessmentInputState& s) {
                if (s.status == FormSubmissionStatus::success)
                    order << QStringLiteral("success, submitted %1").arg(f.submissions());
            });
        auto listOrder =
            f.container.listen(assessmentsProvider, [&](const AssessmentsFixture::List& l) {
                if (l.isLoading())
                    order << QStringLiteral("list reloads, submitted %1").arg(f.submissions());
            });
        auto usageOrder = f.container.listen(usageDataManagerProvider, [&](const UsageData& u) {
            order << QStringLiteral("submitted %1").arg(u.assessmentsSubmitted);
        });

        f.input().addAnswer(QStringLiteral("3"));
        f.input().confirmAnswer();
        // No event loop has run since the confirmation, so the status must change inside
        // confirmAnswer itself. This is what lets the page block a second press at once.
        QCOMPARE(f.status(), FormSubmissionStatus::inProgress);
        f.waitForStatus(FormSubmissionStatus::success);
        // The count is still 0 in the first two entries, so success is shown first, the reload
        // starts next and the submission is counted last.
        QCOMPARE(order, (QList<QString>{"success, submitted 0", "list reloads, submitted 0",
                                        "submitted 1"}));
        // One request comes from the first load in the fixture and one from the reload.
        QTRY_COMPARE(f.requestsTo("GET", dimensionsPath), 2);
        QTRY_VERIFY(!f.list().isLoading());
        QCOMPARE(f.submissions(), 1);
        // The leading initial comes from addAnswer: it changed the answers but not the status, and
        // the listener notes the status after every change.
        QCOMPARE(f.seen, (QList<FormSubmissionStatus>{FormSubmissionStatus::initial,
                                                      FormSubmissionStatus::inProgress,
                                                      FormSubmissionStatus::success}));
    }

    void failureKeepsTheAnswersAndTheSameMapIsPostedAgain() {
        InputFixture f(true);
        // The replies are used in order: the first post fails and the second succeeds.
        f.backend.setReplySequence("POST", valuesPath, {serverError, resultReply(Json::array())});
        f.input().addAnswer(QStringLiteral("2"));
        // This confirmation just moves to the right side; the first post comes from the next one,
        // after "4" is picked.
        f.input().confirmAnswer();
        f.input().addAnswer(QStringLiteral("4"));
        const AssessmentInputState before = f.state();

        f.input().confirmAnswer();
        f.waitForStatus(FormSubmissionStatus::failure);
        // Comparing with the earlier state, changed in its status alone, proves that both answers
        // and the current pick survive the failure.
        QCOMPARE(f.state(), before.copyWith({.status = FormSubmissionStatus::failure}));
        // A wrongly counted submission or a wrongly started reload would need the event loop to
        // show up, so it runs for a while before the checks.
        QTest::qWait(50);
        QCOMPARE(f.submissions(), 0);
        QCOMPARE(f.requestsTo("GET", assessmentsPath), 1); // the list was not reloaded
        QVERIFY(f.state().confirmButtonLabel());

        f.input().confirmAnswer();
        QCOMPARE(f.status(), FormSubmissionStatus::inProgress);
        f.waitForStatus(FormSubmissionStatus::success);
        const QList<Json> posts = f.posts();
        QCOMPARE(posts.size(), 2);
        QCOMPARE(jsonText(posts[1]), jsonText(posts[0]));
        // Two posts were sent but one succeeded, and successes are what is counted.
        QCOMPARE(f.submissions(), 1);
    }

    void aSecondConfirmationWhilePostingIsIgnored() {
        InputFixture f(false);
        // The reply is held back so that the first post is surely still under way when the second
        // confirmation comes.
        f.backend.setReply("POST", valuesPath, resultReply(Json::array()), Delivery::held);
        f.input().addAnswer(QStringLiteral("3"));
        f.input().confirmAnswer();
        f.input().confirmAnswer();
        QTRY_COMPARE(f.backend.heldCount(), 1);
        // The first request is already held; this wait leaves room for a second one to show up
        // before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(f.backend.heldCount(), 1);
        f.backend.releaseHeld();
        f.waitForStatus(FormSubmissionStatus::success);
        QCOMPARE(f.posts().size(), 1);
        QCOMPARE(f.submissions(), 1);
    }

    // The answers reached the backend: the list and the counters must show it, also when the
    // page was closed during the post.
    void aPostThatEndsAfterThePageClosedStillCounts() {
        InputFixture f(false);
        f.backend.setReply("POST", valuesPath, resultReply(Json::array()), Delivery::held);
        f.input().addAnswer(QStringLiteral("3"));
        f.input().confirmAnswer();
        QTRY_COMPARE(f.backend.heldCount(), 1);
        // Without its listener the input state is discarded once settle has run, as the next check
        // confirms. The reply then arrives when that state no longer exists.
        f.holder.reset();
        settle();
        QVERIFY(!f.container.exists(assessmentInputProvider(f.subject)));

        f.backend.releaseHeld();
        // Counting and reloading therefore must not depend on the input state still being there.
        QTRY_COMPARE(f.submissions(), 1);
        QTRY_COMPARE(f.requestsTo("GET", assessmentsPath), 2);
        // Opening the assessment again starts afresh.
        QCOMPARE(f.state(), AssessmentInputState{.assessment = f.subject});
    }

    // The provider's argument is compared as a whole record, not by id. A copy with the same id 12
    // but another flag gets a state of its own, with no answers, and the pick "3" stays with the
    // first record.
    void holdersAreKeptApartByTheWholeRecord() {
        InputFixture f(false);
        QCOMPARE(f.state().assessment, f.subject); // the whole record, not a moved-from copy
        f.input().addAnswer(QStringLiteral("3"));
        const Assessment completed = f.subject.copyWith(true);
        QCOMPARE(f.container.read(assessmentInputProvider(completed)).answers,
                 std::vector<QString>{});
        QCOMPARE(f.state().answers, std::vector<QString>{"3"});
    }
};

// A core application is enough, as the tests need an event loop but no windows. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAssessmentInput)
#include "tst_assessment_input.moc"
