#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace mh::test {

// A small clip of moving test pattern in the module's own format, made with ffmpeg in folder;
// empty when ffmpeg with libx264 is missing.
inline QString makeClip(const QString& folder, double seconds) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return {};
    const QString path = folder + QStringLiteral("/clip.mp4");
    QProcess process;
    process.start(ffmpeg,
                  {"-v", "error", "-y", "-f", "lavfi", "-i",
                   QStringLiteral("testsrc=size=160x120:rate=25:duration=%1").arg(seconds), "-c:v",
                   "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart", path});
    return process.waitForFinished(60000) && process.exitCode() == 0 ? path : QString();
}

} // namespace mh::test
