#include "screens_fixture.h"

#include "demo_backend.h"

using namespace mh;
using namespace mh::test;

namespace {

QQuickItem* focused(ScreensFixture& s) {
    return s.module.window()->activeFocusItem();
}

// Presses Tab (or Shift+Tab) until the focus is on an item that `wanted` accepts, as a person
// looking for a control would; null when it is not reached within the page's controls.
template <typename Wanted>
QQuickItem* tabTo(ScreensFixture& s, Wanted wanted,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (!QTest::qWaitFor([&] { return !s.stackBusy(); }))
        return nullptr;
    s.waitForFrame();
    for (int presses = 0; presses < 40; ++presses) {
        QTest::keyClick(s.module.window(), Qt::Key_Tab, modifiers);
        QQuickItem* item = focused(s);
        if (item && wanted(item))
            return item;
    }
    return nullptr;
}

QQuickItem* tabTo(ScreensFixture& s, const QString& objectName) {
    return tabTo(s, [&](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* tabToRow(ScreensFixture& s, const QString& title) {
    return tabTo(s, [&](QQuickItem* item) {
        return item->objectName() == QLatin1String("assessmentListItem") &&
               item->property("title").toString() == title;
    });
}

bool isInside(const QQuickItem* item, const QObject* popup) {
    const auto* popupItem = popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
    for (; item && popupItem; item = item->parentItem())
        if (item == popupItem->parentItem())
            return true;
    return false;
}

} // namespace

// The module with the keyboard alone, in a real window over the demo backend.
class TestKeyboardWalk : public QObject {
    Q_OBJECT
private slots:
    void fromTheDirectoryThroughAnAssessmentBackToTheList() {
        DemoBackend demo({.apiKey = QStringLiteral("key")});
        ScreensFixture s;
        QVERIFY(s.open(R"("startingPage":"directory")", demo.baseUrl()));
        s.module.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(s.module.window()));

        // The directory: Tab reaches the cards in reading order, Return opens one.
        QQuickItem* prescriptions = tabTo(s, QStringLiteral("directoryPrescriptionsCard"));
        QVERIFY(prescriptions);
        QQuickItem* assessments = tabTo(
            s, [](QQuickItem* item) { return item->objectName() == "directoryAssessmentsCard"; },
            Qt::ShiftModifier);
        QVERIFY(assessments);
        QVERIFY(assessments->mapToScene({}).y() < prescriptions->mapToScene({}).y());
        QTest::keyClick(s.module.window(), Qt::Key_Return);
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("0/9 complete"));

        // A row of the list opens with Space.
        QVERIFY(tabToRow(s, QStringLiteral("Deep Squat")));
        QTest::keyClick(s.module.window(), Qt::Key_Space);
        QTRY_COMPARE(s.textOf("assessmentLabel"), QStringLiteral("DEEP SQUAT"));

        // A choice picked with Space, confirmed with Enter.
        QTRY_VERIFY(s.shows("multipleChoice"));
        QVERIFY(tabTo(s, QStringLiteral("multipleChoice")));
        QTest::keyClick(s.module.window(), Qt::Key_Space);
        QQuickItem* confirm = tabTo(s, QStringLiteral("assessmentConfirmButton"));
        QVERIFY(confirm);
        QTest::keyClick(s.module.window(), Qt::Key_Enter, Qt::KeypadModifier);

        // The "Complete" dialog takes the focus; its button leads back to the list.
        QTRY_VERIFY(s.opened("assessmentCompleteDialog"));
        QTRY_VERIFY(isInside(focused(s), s.object("assessmentCompleteDialog")));
        QVERIFY(tabTo(s, QStringLiteral("seeAllAssessmentsButton")));
        QTest::keyClick(s.module.window(), Qt::Key_Return);
        QTRY_COMPARE(s.topRoute(), QStringLiteral("assessments"));
        QTRY_COMPARE(s.textOf("assessmentCounter"), QStringLiteral("1/9 complete"));
        QCOMPARE(s.usage().assessmentsSubmitted, 1);
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"
