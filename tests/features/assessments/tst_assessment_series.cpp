/*
 * Checks the walk through a series of assessments, one question at a time, ending in a single post
 * of all answers. The series is looked up in the loaded list, so a test watches the list first and
 * then opens a series by id; otherwise reading the state throws AssessmentSeriesNotFound.
 * addAnswer stores a pick for the current question, confirmAnswer moves on or posts, and
 * setPreviousAssessment drops the answer of the question it leaves. A successful post counts one
 * submission and reloads the list, while the series keeps its own state.
 */
#include "assessments_fixture.h"

#include "features/assessments/assessment_series.h"

#include <QTest>

using namespace mh;
using namespace mh::test;

namespace {

using Press = AssessmentSeriesState::Press;

// Series ids, named after how many assessments the fixture puts into each series.
constexpr qint64 fourQuestions = 10;
constexpr qint64 oneQuestion = 20;
constexpr qint64 noQuestions = 30;

// An assessment belongs to a series through its assessment_series_id; the series entry itself does
// not list its members.
Json member(qint64 id, qint64 seriesId, const char* type = "Drop-down") {
    return assessmentJson(id, {{"assessment_series_id", seriesId}, {"assessment_type", type}});
}

// Series 10 asks assessments 1 to 4 (2 is multiple choice), series 20 asks 5, series 30 nothing.
class SeriesFixture : public AssessmentsFixture {
public:
    // Only sets up the replies and loads nothing, so a test can also open a series while the list
    // is missing. Series 30 is part of the category, but no assessment refers to it.
    SeriesFixture() {
        serveList(Json::array(
                      {member(1, fourQuestions), member(2, fourQuestions, "Multiple Choice"),
                       member(3, fourQuestions), member(4, fourQuestions), member(5, oneQuestion)}),
                  Json::array({categoryJson(
                      1, Json::array({serieJson(fourQuestions), serieJson(oneQuestion),
                                      serieJson(noQuestions)}))}));
    }

    // The id is stored first because series() and state() look up the provider by it. The listener
    // does nothing but keep the series state alive between calls.
    void open(qint64 seriesId) {
        id = seriesId;
        page = container.listen(assessmentSeriesProvider(id), [](const AssessmentSeriesState&) {});
    }

    AssessmentSeries& series() { return container.notifier(assessmentSeriesProvider(id)); }
    // Throws AssessmentSeriesNotFound when the series could not be built, whereas the actions on
    // series() can still be called.
    AssessmentSeriesState state() { return container.read(assessmentSeriesProvider(id)); }

    // Picks value for the current question and presses the button.
    void answer(const QString& value) {
        // The pick has to come first, as a press with nothing picked does nothing.
        series().addAnswer(value);
        series().confirmAnswer();
    }

    qint64 id = 0;
    // Left empty by the case that opens a series before the list is loaded.
    SubscriptionHandle listPage;
    SubscriptionHandle page;
};

} // namespace

class TestAssessmentSeries : public QObject {
    Q_OBJECT
private slots:
    // What a press does depends on the current pick and on how many questions are answered; the
    // label depends on the current pick and on the question's place. The two are therefore listed
    // separately.
    void pressPostsOnceEveryQuestionIsAnswered_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("answered"); // questions 1 to answered hold an answer
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("label");

        QTest::newRow("nothing picked") << 1 << 0 << "" << int(Press::nothing) << "";
        QTest::newRow("picked, more to come") << 1 << 1 << "a" << int(Press::next) << "Continue";
        QTest::newRow("last question") << 3 << 3 << "c" << int(Press::submit) << "Complete";
        // All three answers are there, so the press submits even from question 2, while the label
        // still says Continue because this is not the last question.
        QTest::newRow("all answered, on an earlier question")
            << 2 << 3 << "b" << int(Press::submit) << "Continue";
        // An empty current pick outweighs the complete answers: there is no button and a press
        // does nothing.
        QTest::newRow("all answered, nothing shown as picked")
            << 2 << 3 << "" << int(Press::nothing) << "";
    }
    void pressPostsOnceEveryQuestionIsAnswered() {
        QFETCH(int, number);
        QFETCH(int, answered);
        QFETCH(QString, current);
        AssessmentSeriesState state{
            .totalQuestions = 3, .currentNumberQuestion = number, .currentAnswerQuestion = current};
        // The answer text does not matter here, only that there are as many entries as questions
        // answered.
        for (int i = 1; i <= answered; ++i)
            state.answers.insert(i, QStringLiteral("x"));
        QTEST(int(state.press()), "press");
        QTEST(state.buttonLabel().value_or(QString()), "label");
        // Validity looks at the number of answers alone, so it holds in the last row even though a
        // press would do nothing there.
        QCOMPARE(state.isValid(), answered == 3);
        QCOMPARE(state.questionHeader(), QStringLiteral("QUESTION %1/3").arg(number));
    }

    // Three ways to have no series: no list to search, an id the list does not contain, and a
    // series that is listed but has no questions to ask.
    void missingSeriesIsAnErrorThatIgnoresEveryAction_data() {
        QTest::addColumn<bool>("listLoaded");
        QTest::addColumn<qint64>("seriesId");
        QTest::newRow("list not loaded") << false << fourQuestions;
        QTest::newRow("not in the list") << true << qint64(99);
        QTest::newRow("no member assessments") << true << noQuestions;
    }
    void missingSeriesIsAnErrorThatIgnoresEveryAction() {
        QFETCH(bool, listLoaded);
        QFETCH(qint64, seriesId);
        SeriesFixture f;
        if (listLoaded)
            f.listPage = f.watchLoadedList();
        // Drops the requests made by loading the list, so the check at the end sees just what the
        // series itself sends.
        f.backend.clearRequests();
        f.open(seriesId);
        // The error appears when the state is read. The actions below must return without throwing
        // and leave that error in place.
        QVERIFY_THROWS_EXCEPTION(AssessmentSeriesNotFound, f.state());

        f.answer(QStringLiteral("1"));
        f.series().setNextAssessment();
        f.series().setPreviousAssessment();
        f.series().submitAnswers();
        QVERIFY_THROWS_EXCEPTION(AssessmentSeriesNotFound, f.state());
        QTest::qWait(50);
        QVERIFY(f.backend.requests().isEmpty()); // no post, and the list is not fetched for it
    }

    void walkingThroughPostsEveryAnswerOnce() {
        SeriesFixture f;
        f.listPage = f.watchLoadedList();
        f.open(fourQuestions);
        QCOMPARE(f.state().questionHeader(), QStringLiteral("QUESTION 1/4"));
        QCOMPARE(f.state().buttonLabel(), std::nullopt);
        QCOMPARE(f.state().currentAssessment.id, 1);

        // Gathers the header after each of three presses, which lead from question 1 to question
        // 4.
        QStringList headers;
        for (const char* value : {"a", "b", "c"}) {
            f.answer(QString::fromLatin1(value));
            headers << f.state().questionHeader();
        }
        QCOMPARE(headers, (QStringList{"QUESTION 2/4", "QUESTION 3/4", "QUESTION 4/4"}));
        f.series().addAnswer(QStringLiteral("d"));
        QCOMPARE(f.state().buttonLabel(), QStringLiteral("Complete"));
        f.series().setNextAssessment(); // never past the last question
        QCOMPARE(f.state().currentNumberQuestion, 4);
        // The fourth answer is stored but not yet confirmed; picking alone must not post.
        QVERIFY(f.posts().isEmpty());

        // Four of four questions are answered now, so this press submits instead of moving on.
        f.series().confirmAnswer();
        QCOMPARE(f.state().status, FormSubmissionStatus::inProgress);
        QTRY_COMPARE(f.state().status, FormSubmissionStatus::success);
        QCOMPARE(f.posts().size(), 1);
        // One post carries all four answers, keyed by assessment id. In this series the ids 1 to 4
        // happen to equal the question numbers.
        QCOMPARE(jsonText(f.posts().constFirst()),
                 jsonText(Json::array(
                     {{{"user_id", "u1"},
                       {"assessment_values", {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}}}}})));
        QCOMPARE(f.submissions(), 1);
        // Waits for the reload to start and then to finish, so that the checks after it run
        // against a list that was replaced.
        QTRY_COMPARE(f.requestsTo("GET", dimensionsPath), 2);
        QTRY_VERIFY(!f.list().isLoading());
        // The list reloaded under it; the series stays as it is.
        QCOMPARE(f.state().status, FormSubmissionStatus::success);
        QCOMPARE(f.state().currentNumberQuestion, 4);
    }

    void aSeriesOfOnePostsAtTheFirstPress() {
        SeriesFixture f;
        f.listPage = f.watchLoadedList();
        f.open(oneQuestion);
        QCOMPARE(f.state().questionHeader(), QStringLiteral("QUESTION 1/1"));
        f.series().addAnswer(QStringLiteral("7"));
        QCOMPARE(f.state().buttonLabel(), QStringLiteral("Complete"));
        f.series().confirmAnswer();
        QTRY_COMPARE(f.state().status, FormSubmissionStatus::success);
        // The key is the assessment id 5, not the question number 1, which tells the two apart.
        QCOMPARE(jsonText(f.posts().constFirst()[0]["assessment_values"]),
                 QByteArray(R"({"5":"7"})"));
    }

    // Going back from question 3 turns {1: a, 2: b, 3: c} into {1: a, 2: b}. The question returned
    // to keeps its answer, so it can be confirmed again without a new pick.
    void goingBackDropsTheAnswerOfTheQuestionLeft() {
        SeriesFixture f;
        f.listPage = f.watchLoadedList();
        f.open(fourQuestions);
        f.answer(QStringLiteral("a"));
        f.answer(QStringLiteral("b")); // question 2 is the multiple-choice one
        f.series().addAnswer(QStringLiteral("c"));
        QCOMPARE(f.state().currentNumberQuestion, 3);

        f.series().setPreviousAssessment();
        AssessmentSeriesState back = f.state();
        QCOMPARE(back.questionHeader(), QStringLiteral("QUESTION 2/4"));
        QCOMPARE(back.currentAssessment.assessmentType, AssessmentType::multipleChoice);
        QCOMPARE(back.currentAnswerQuestion, QStringLiteral("b")); // shown picked, button at once
        QCOMPARE(back.buttonLabel(), QStringLiteral("Continue"));
        QCOMPARE(back.answers, (QMap<qint64, QString>{{1, "a"}, {2, "b"}}));

        // Question 2 still shows "b", so a press moves on at once. Question 3 then appears empty,
        // because its answer was dropped on the way back.
        f.series().confirmAnswer();
        QCOMPARE(f.state().currentNumberQuestion, 3);
        QCOMPARE(f.state().currentAnswerQuestion, QString());
        QCOMPARE(f.state().buttonLabel(), std::nullopt);

        // Leaving an unanswered question drops nothing.
        f.series().setPreviousAssessment();
        // This second step leaves question 2, which does hold an answer, so "b" is dropped and
        // just the answer of question 1 remains.
        f.series().setPreviousAssessment();
        QCOMPARE(f.state().answers, (QMap<qint64, QString>{{1, "a"}}));
        QCOMPARE(f.state().currentAnswerQuestion, QStringLiteral("a"));
        f.series().setPreviousAssessment(); // question 1: nothing before it
        QCOMPARE(f.state().currentNumberQuestion, 1);
        // On the first question there is no step to make, so its answer must not be dropped
        // either.
        QCOMPARE(f.state().answers, (QMap<qint64, QString>{{1, "a"}}));
    }

    void nullIsIgnoredAndAnAnswerCanBeChanged() {
        SeriesFixture f;
        f.listPage = f.watchLoadedList();
        f.open(fourQuestions);
        f.series().addAnswer(QVariant::fromValue(nullptr));
        f.series().addAnswer(QVariant());
        // Compared with a start state built from the same series in the loaded list, so any trace
        // left by the two ignored calls would show.
        QCOMPARE(f.state(), AssessmentSeriesState::start(f.list().value()[0].assessmentInfos[0]));
        f.series().addAnswer(QStringLiteral("a"));
        // The entry is stored under the assessment id, so a second pick replaces "a" instead of
        // adding another entry.
        f.series().addAnswer(QStringLiteral("z"));
        QCOMPARE(f.state().answers, (QMap<qint64, QString>{{1, "z"}}));
        QCOMPARE(f.state().currentAnswerQuestion, QStringLiteral("z"));
    }

    void failedPostKeepsTheAnswersAndCanBeSentAgain() {
        SeriesFixture f;
        f.listPage = f.watchLoadedList();
        // The first post gets an error and the second succeeds; the sequence must be in place
        // before the answer below posts.
        f.backend.setReplySequence("POST", valuesPath, {serverError, resultReply(Json::array())});
        f.open(oneQuestion);
        f.answer(QStringLiteral("7"));
        QTRY_COMPARE(f.state().status, FormSubmissionStatus::failure);
        QCOMPARE(f.state().answers, (QMap<qint64, QString>{{5, "7"}}));
        QCOMPARE(f.state().buttonLabel(), QStringLiteral("Complete"));
        QTest::qWait(50);
        QCOMPARE(f.submissions(), 0);
        // Just the first load was requested: a failed post must not reload the list.
        QCOMPARE(f.requestsTo("GET", dimensionsPath), 1);

        f.series().confirmAnswer();
        // Ignored because the status is already inProgress. The two posts counted below are the
        // failed one and a single retry.
        f.series().confirmAnswer(); // while the first one is under way
        QTRY_COMPARE(f.state().status, FormSubmissionStatus::success);
        QCOMPARE(f.posts().size(), 2);
        // The retry must send the same map, which shows that the failure left the stored answers
        // untouched.
        QCOMPARE(jsonText(f.posts()[1]), jsonText(f.posts()[0]));
        QCOMPARE(f.submissions(), 1);
    }
};

// The event loop of a core application is what lets the QTRY checks above see replies arrive.
QTEST_GUILESS_MAIN(TestAssessmentSeries)
#include "tst_assessment_series.moc"
