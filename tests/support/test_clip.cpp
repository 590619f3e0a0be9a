/*
 * Runs ffmpeg as a separate process to write a short H.264 test video, and returns its path, or an
 * empty string if ffmpeg is missing, fails or needs more than a minute.
 */
#include "test_clip.h"

#include <QProcess>
#include <QStandardPaths>

namespace mh::test {

QString makeClip(const QString& folder, double seconds) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return {};
    const QString path = folder + QStringLiteral("/clip.mp4");
    const QString pattern = QStringLiteral("testsrc=size=160x120:rate=25:duration=%1").arg(seconds);
    QProcess process;
    // With -y a second call in the same folder overwrites the first clip.
    process.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", pattern, "-c:v", "libx264",
                           "-pix_fmt", "yuv420p", "-movflags", "+faststart", path});
    return process.waitForFinished(60000) && process.exitCode() == 0 ? path : QString();
}

} // namespace mh::test
