// A long prescriptions list in a real window over a loopback backend: what it makes, the tile
// numbers far down and far along, and the place it keeps across an exercise.

#include "screens_fixture.h"
#include "list_views.h"

using namespace mh;
using namespace mh::test;

namespace {

constexpr int kSegments = 30;
constexpr int kPerSegment = 40;

// Exercise ids are 1000 * (segment + 1) + tile, from 0.
qint64 exerciseId(int segment, int tile) {
    return 1000 * (segment + 1) + tile;
}

void serveLongList(ScreensFixture& s) {
    Json list = Json::array();
    for (int segment = 0; segment < kSegments; ++segment) {
        Json exercises = Json::array();
        for (int tile = 0; tile < kPerSegment; ++tile) {
            const qint64 id = exerciseId(segment, tile);
            const Json exercise = prescribedExerciseJson(id, {{"exercise_image", ""}});
            exercises.push_back(exercise);
            s.backend.setResult("GET", "/api/v1/partner_exercises/" + QString::number(id),
                                exercise);
        }
        list.push_back({{"body_segment_id", segment + 1},
                        {"status", "RED"},
                        {"label", "Segment " + std::to_string(segment + 1)},
                        {"prescribed_execises", exercises}});
    }
    s.backend.setResult("GET", "/api/v1/body_segments/body_segment_exercises", list);
}

} // namespace

class TestPrescriptionsLongList : public QObject {
    Q_OBJECT

private slots:
    // 30 segments of 40 tiles: the list makes the segments in view and each row the tiles in
    // view. A tile far down and far along opens its own exercise at its playlist number, and
    // back finds the list and the row where they were.
    void aLongListMakesWhatIsInViewAndKeepsItsPlace() {
        ScreensFixture s;
        serveLongList(s);
        QVERIFY(s.open(QStringLiteral(R"("startingPage":"prescriptions")")));
        QTRY_VERIFY(!s.all("prescribedExerciseItem").isEmpty());
        QVERIFY(s.all("prescriptionSegmentLabel").size() < 10);
        QVERIFY(s.all("prescribedExerciseItem").size() < 60);

        QQuickItem* list = s.module.find(QStringLiteral("prescriptionsScroll"));
        QQuickItem* section = delegateInView(list, 20);
        QVERIFY(section);
        QCOMPARE(itemUnder(section, "prescriptionSegmentLabel")->property("text").toString(),
                 QStringLiteral("SEGMENT 21"));
        QQuickItem* row = itemUnder(section, "prescriptionSegmentRow");
        QQuickItem* tile = delegateInView(row, 35);
        QVERIFY(tile);
        QCOMPARE(tile->property("name").toString(),
                 QStringLiteral("Exercise %1").arg(exerciseId(20, 35)));
        QVERIFY(s.all("prescribedExerciseItem").size() < 60);
        const qreal down = list->property("contentY").toReal();
        const qreal along = row->property("contentX").toReal();
        QVERIFY(down > 3000 && along > 3000);

        QVERIFY(tapWhenStill(s, itemUnder(tile, "prescribedExerciseItem")));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("prescription"));
        QCOMPARE(s.topPage()->property("exerciseId").toLongLong(), exerciseId(20, 35));
        QCOMPARE(s.topPage()->property("index").toInt(), 20 * kPerSegment + 35);
        QVERIFY(tapWhenStill(s, "customBackButton"));
        QTRY_COMPARE(s.topRoute(), QStringLiteral("prescriptions"));
        s.waitForFrame();
        QCOMPARE(list->property("contentY").toReal(), down);
        QCOMPARE(row->property("contentX").toReal(), along);
    }
};

QTEST_MAIN(TestPrescriptionsLongList)
#include "tst_prescriptions_long_list.moc"
