#pragma once

#include <QList>
#include <QProcess>
#include <QString>

namespace mh::test {

// Records what a sound server's default sink plays, from its monitor, with the server's own
// recording tool: a listener outside the process under test.
class SoundRecorder {
public:
    // server: the address a PrivateSoundServer gives.
    explicit SoundRecorder(const QString& server);
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // False when the tool is missing or no sound came from the monitor; why() tells.
    bool started() const { return m_started; }
    QString why() const { return m_why; }

    // The quiet stretches between loud sounds in what was recorded so far, in ms. Loud is a
    // 10 ms step reaching an eighth of full scale; the dips inside a word, shorter than 100 ms,
    // are no pause.
    QList<int> pausesMs();

private:
    QProcess m_process;
    QByteArray m_samples; // 16-bit mono, 8000 a second
    bool m_started = false;
    QString m_why;
};

} // namespace mh::test
