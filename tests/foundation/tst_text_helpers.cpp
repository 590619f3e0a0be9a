/*
 * Tests the small text functions that prepare strings for display: splitting at the {side} marker,
 * changing case, formatting seconds, composing a list entry from styled pieces, joining and
 * comparing lists, and printing records and enum values. Apart from the last test, each one is a
 * pair of slots, where the _data slot fills a table and its partner runs once per row. The rows
 * pin exact blanks and empty strings, so a change in spacing counts as a failure.
 */
#include "foundation/form_submission_status.h"
#include "foundation/list_text.h"
#include "foundation/string_extensions.h"
#include "foundation/text_lists.h"

#include <QTest>

using namespace mh;

namespace mh {
// Stands in the namespace of TextPiece so that argument-dependent lookup can find it when Qt Test
// prints a piece. The result is a heap string that the caller frees.
char* toString(const TextPiece& piece) {
    return QTest::toString(piece.toString());
}
} // namespace mh

using Pieces = std::vector<TextPiece>;
// Makes the vector known to Qt's meta-type system, so that a test table can hold it as a column
// and QFETCH can take it out again. The macro specialises a global template and therefore stands
// outside the namespaces.
Q_DECLARE_METATYPE(Pieces)

namespace {

TextPiece normal(const char* text) {
    return {.text = QString::fromUtf8(text)};
}
TextPiece highlighted(const char* text) {
    return {.text = QString::fromUtf8(text), .highlighted = true};
}

} // namespace

class TestTextHelpers : public QObject {
    Q_OBJECT

private slots:
    // A text without a marker comes back as one element, even when it is empty. A text with a
    // marker gives exactly three: what stands before it, the marker itself, and the whole rest.
    void controlledSplit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no marker") << "Reach arm" << QStringList{"Reach arm"};
        QTest::newRow("empty") << "" << QStringList{""};
        QTest::newRow("one marker")
            << "Reach {side} arm" << QStringList{"Reach ", "{side}", " arm"};
        QTest::newRow("only the first marker splits")
            << "a{side}b{side}c" << QStringList{"a", "{side}", "b{side}c"};
        // The outer parts are kept although they are empty, so the marker stays at index 1.
        QTest::newRow("marker at both ends") << "{side}" << QStringList{"", "{side}", ""};
        QTest::newRow("broken marker") << "a{side b" << QStringList{"a{side b"};
    }

    void controlledSplit() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The qualifier is needed: inside the class the plain name finds this test slot, not the
        // function under test.
        QCOMPARE(mh::controlledSplit(text), expected);
    }

    void capitalizedAndTitleCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("capitalized");
        QTest::addColumn<QString>("titleCase");
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("mixed case") << "hELLO"
                                    << "Hello"
                                    << "Hello";
        QTest::newRow("one letter") << "a"
                                    << "A"
                                    << "A";
        QTest::newRow("two words") << "lower BACK"
                                   << "Lower back"
                                   << "Lower Back";
        // Capitalizing touches the first character only, which is a blank here, so no letter is
        // raised and the rest is lowered. Title case raises the letter after each blank and
        // shrinks a run of blanks to one, at the ends too.
        QTest::newRow("runs of blanks, kept at the ends") << "  lower   BACK "
                                                          << "  lower   back "
                                                          << " Lower Back ";
        QTest::newRow("blank only") << " "
                                    << " "
                                    << " ";
        // Accented letters must change case like any others, both the first letter and those that
        // are lowered.
        QTest::newRow("non-ASCII") << "ébène ÉTÉ"
                                   << "Ébène été"
                                   << "Ébène Été";
        QTest::newRow("hyphen is not a blank") << "left-SIDE"
                                               << "Left-side"
                                               << "Left-side";
    }

    void capitalizedAndTitleCase() {
        QFETCH(QString, text);
        QFETCH(QString, capitalized);
        QFETCH(QString, titleCase);
        QCOMPARE(toCapitalized(text), capitalized);
        QCOMPARE(toTitleCase(text), titleCase);
    }

    // Minutes are whole sixties and seconds take two digits: 75 is 1 times 60 plus 15, so 1:15.
    // There is no hour part, and anything below zero is shown as zero.
    void minutesFormat_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "0:00";
        QTest::newRow("5") << 5 << "0:05";
        QTest::newRow("59") << 59 << "0:59";
        QTest::newRow("60") << 60 << "1:00";
        QTest::newRow("75") << 75 << "1:15";
        QTest::newRow("3599") << 3599 << "59:59";
        QTest::newRow("3600, minutes not wrapped") << 3600 << "60:00";
        QTest::newRow("negative shows zero") << -5 << "0:00";
    }

    void minutesFormat() {
        QFETCH(int, seconds);
        QFETCH(QString, expected);
        QCOMPARE(toMinutesFormat(seconds), expected);
    }

    // A marker is replaced by two pieces, the highlighted side and a plain Side, whether or not
    // the item is bilateral. Without a marker those two pieces are added at the end, and only for
    // a bilateral item. The blank before each word belongs to the piece, so the pieces can be
    // joined as they are.
    void listText_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<bool>("isBilateral");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Pieces>("expected");

        QTest::newRow("marker filled in")
            << "Left" << true << "Reach {side} arm"
            << Pieces{normal("Reach "), highlighted(" Left"), normal(" Side"), normal(" arm")};
        QTest::newRow("marker filled in when not bilateral")
            << "Left" << false << "Reach {side} arm"
            << Pieces{normal("Reach "), highlighted(" Left"), normal(" Side"), normal(" arm")};
        QTest::newRow("bilateral without marker")
            << "Right" << true << "Squat depth"
            << Pieces{normal("Squat depth"), highlighted(" Right"), normal(" Side")};
        QTest::newRow("one-sided without marker")
            << "Right" << false << "Squat depth" << Pieces{normal("Squat depth")};
        QTest::newRow("empty pieces skipped")
            << "Left" << false << "{side}" << Pieces{highlighted(" Left"), normal(" Side")};
        // Split at its first marker, the text is a, {side} and b{side}c. The last part still holds
        // a marker, so the side pieces take its place as a whole, and b and c are lost.
        QTest::newRow("second marker drops the rest of its piece")
            << "Right" << false << "a{side}b{side}c"
            << Pieces{normal("a"), highlighted(" Right"), normal(" Side"), highlighted(" Right"),
                      normal(" Side")};
        // An empty side still yields its highlighted piece, which then holds just the leading
        // blank.
        QTest::newRow("no side yet")
            << "" << true << "Squat depth"
            << Pieces{normal("Squat depth"), highlighted(" "), normal(" Side")};
    }

    void listText() {
        QFETCH(QString, side);
        QFETCH(bool, isBilateral);
        QFETCH(QString, text);
        QFETCH(Pieces, expected);
        QCOMPARE(generateListText(side, isBilateral, text), expected);
    }

    // Breaks go between elements, so a list of n has n - 1 of them and an empty last element
    // leaves a trailing break. An empty list reads None rather than an empty string.
    void breakLines_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QStringList{} << "None";
        QTest::newRow("one element") << QStringList{"Dumbbell"} << "Dumbbell";
        QTest::newRow("three") << QStringList{"Dumbbell", "Mat", "Band"} << "Dumbbell\nMat\nBand";
        QTest::newRow("empty element kept") << QStringList{"Mat", ""} << "Mat\n";
    }

    void breakLines() {
        QFETCH(QStringList, list);
        QFETCH(QString, expected);
        QCOMPARE(addBreakLinesToList(list), expected);
    }

    // Elements match only when they are equal to the letter, and an empty list on either side
    // shares nothing.
    void sharedElements_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("expected");
        QTest::newRow("one shared")
            << QStringList{"core", "legs"} << QStringList{"arms", "legs"} << true;
        QTest::newRow("none shared") << QStringList{"core"} << QStringList{"legs"} << false;
        QTest::newRow("first empty") << QStringList{} << QStringList{"legs"} << false;
        QTest::newRow("second empty") << QStringList{"legs"} << QStringList{} << false;
        QTest::newRow("case matters") << QStringList{"Legs"} << QStringList{"legs"} << false;
    }

    void sharedElements() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, expected);
        QCOMPARE(elementsAppearInBothList(first, second), expected);
    }

    // Fields are printed in the order of the field() calls, and an enum value is written with its
    // type name before it.
    void submissionStatusText() {
        const QString text = RecordText("State")
                                 .field("status", FormSubmissionStatus::inProgress)
                                 .field("after", FormSubmissionStatus::failure)
                                 .done();
        QCOMPARE(text, QStringLiteral("State(status: FormSubmissionStatus.inProgress, "
                                      "after: FormSubmissionStatus.failure)"));
        QVERIFY(qHash(FormSubmissionStatus::initial) != qHash(FormSubmissionStatus::success));
    }
};

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"
