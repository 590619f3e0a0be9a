#include "sound_recorder.h"

#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace mh::test {

namespace {

constexpr int kRate = 8000;
constexpr int kStepMs = 10;
constexpr int kStepSamples = kRate * kStepMs / 1000;
constexpr int kLoud = 32768 / 8;
constexpr int kShortestPauseMs = 100;

} // namespace

SoundRecorder::SoundRecorder(const QString& server) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (program.isEmpty()) {
        m_why = QStringLiteral("parec is not installed");
        return;
    }
    // A latency of a second: the sink plays in pieces no longer than its listeners ask for (two
    // seconds with none), and one asking for less would hide what a sink holds.
    m_process.start(program,
                    {QStringLiteral("--server=") + server,
                     QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(kRate),
                     QStringLiteral("--latency-msec=1000"), QStringLiteral("--raw")});
    // The monitor of an idle sink still sends silence: the first bytes say it records.
    if (!m_process.waitForReadyRead(10000)) {
        m_why = QStringLiteral("parec recorded nothing: ") +
                QString::fromLocal8Bit(m_process.readAllStandardError());
        return;
    }
    m_started = true;
}

SoundRecorder::~SoundRecorder() {
    m_process.kill();
    m_process.waitForFinished(1000);
}

QList<int> SoundRecorder::pausesMs() {
    m_samples += m_process.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(m_samples.constData());
    const qsizetype steps = m_samples.size() / 2 / kStepSamples;
    QList<int> pauses;
    qsizetype lastLoud = -1;
    for (qsizetype step = 0; step < steps; ++step) {
        const qint16* begin = samples + step * kStepSamples;
        const bool loud = std::any_of(begin, begin + kStepSamples, [](qint16 sample) {
            return std::abs(int(qFromLittleEndian(sample))) >= kLoud;
        });
        if (!loud)
            continue;
        const int quietMs = int(step - lastLoud - 1) * kStepMs;
        if (lastLoud >= 0 && quietMs >= kShortestPauseMs)
            pauses.append(quietMs);
        lastLoud = step;
    }
    return pauses;
}

} // namespace mh::test
