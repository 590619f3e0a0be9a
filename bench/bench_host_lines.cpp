// One long host line fed to the channel in the 4 KiB pieces the desktop shell reads: a 10 MB
// settings line, and a 50 MB one past the line cap.

#include "host/json_lines_result_channel.h"

#include <QBuffer>
#include <QTest>

using namespace mh;

class BenchHostLines : public QObject {
    Q_OBJECT
private slots:
    void longLine_data() {
        QTest::addColumn<qsizetype>("megabytes");
        QTest::newRow("10 MB") << qsizetype(10);
        QTest::newRow("50 MB") << qsizetype(50);
    }

    void longLine() {
        QFETCH(qsizetype, megabytes);
        const QByteArray line = "{\"method\":\"getResult\",\"argument\":\"" +
                                QByteArray(megabytes * 1000 * 1000, 'x') + "\"}\n";
        QBENCHMARK {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            JsonLinesResultChannel channel(&out);
            for (qsizetype at = 0; at < line.size(); at += 4096)
                channel.feed(line.mid(at, 4096));
            QCOMPARE(out.data().count('\n'), 1); // one answer, whatever it says
        }
    }
};

QTEST_GUILESS_MAIN(BenchHostLines)
#include "bench_host_lines.moc"
