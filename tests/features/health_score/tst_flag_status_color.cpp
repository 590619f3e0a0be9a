/*
 * Checks that flagStatusColor maps exactly RED, YELLOW and GREEN to their own ARGB values and
 * gives opaque black for the other inputs tried.
 */
#include "features/health_score/flag_status_color.h"

#include <QTest>

using namespace mh;

class TestFlagStatusColor : public QObject {
    Q_OBJECT
private slots:
    void statusColor_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<quint32>("color");
        QTest::newRow("red") << "RED" << 0xFFF05449u;
        QTest::newRow("yellow") << "YELLOW" << 0xFFF1E643u;
        QTest::newRow("green") << "GREEN" << 0xFF38BFA7u;
        QTest::newRow("lower case") << "red" << 0xFF000000u;
        QTest::newRow("mixed case") << "Green" << 0xFF000000u;
        // The leading space counts: a status is not trimmed before matching, so this one gets
        // black just like an unknown word.
        QTest::newRow("padded") << " RED" << 0xFF000000u;
        QTest::newRow("unknown") << "BLUE" << 0xFF000000u;
        QTest::newRow("empty") << "" << 0xFF000000u;
    }

    void statusColor() {
        QFETCH(QString, status);
        QFETCH(quint32, color);
        QCOMPARE(flagStatusColor(status), color);
    }
};

QTEST_GUILESS_MAIN(TestFlagStatusColor)
#include "tst_flag_status_color.moc"
