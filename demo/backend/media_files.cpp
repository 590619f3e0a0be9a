/*
 * Turns a relative path into a file's bytes or an error reply. The folder is made canonical once,
 * at construction. Each path is then judged twice, first as plain text and then, with links
 * resolved, against that canonical folder. File contents are not kept, so each reply reads its
 * file anew.
 */
#include "media_files.h"

#include "json_reply.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <stdexcept>

namespace mh {

namespace {

// Compares whole segments: "a/../b" is refused, while "a..b/c" passes.
bool staysInside(const QString& relativePath) {
    if (relativePath.startsWith(QLatin1Char('/')) || relativePath.contains(QLatin1Char('\\')) ||
        relativePath.contains(QChar(0)))
        return false;
    const auto segments = relativePath.split(QLatin1Char('/'));
    return !segments.contains(QStringLiteral(".."));
}

QHttpServerResponse missing() {
    return errorReply(QHttpServerResponse::StatusCode::NotFound, QStringLiteral("no such file"));
}

} // namespace

MediaFiles::MediaFiles(const QString& folder)
    : m_folder(folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath()) {
    // canonicalFilePath() gives an empty text for a path that does not exist, and isDir() is then
    // false, so that case throws too.
    if (!folder.isEmpty() && !QFileInfo(m_folder).isDir())
        throw std::runtime_error("media folder " + folder.toStdString() + " is not a folder");
}

QHttpServerResponse MediaFiles::reply(const QString& relativePath) const {
    if (!staysInside(relativePath))
        return errorReply(QHttpServerResponse::StatusCode::Forbidden,
                          QStringLiteral("path leaves the media folder"));
    if (m_folder.isEmpty())
        return missing();
    const QFileInfo file(QDir(m_folder).filePath(relativePath));
    const QString resolved = file.canonicalFilePath(); // empty when the file does not exist
    if (resolved.isEmpty() || !file.isFile())
        return missing();
    // The added slash matters: with the folder "/srv/media", a bare prefix test would let
    // "/srv/media2/x" through.
    if (!resolved.startsWith(m_folder + QLatin1Char('/')))
        return errorReply(QHttpServerResponse::StatusCode::Forbidden,
                          QStringLiteral("path leaves the media folder"));
    QFile content(resolved);
    if (!content.open(QIODevice::ReadOnly))
        return missing();
    const auto type = QMimeDatabase().mimeTypeForFile(resolved, QMimeDatabase::MatchExtension);
    return QHttpServerResponse(type.name().toUtf8(), content.readAll());
}

} // namespace mh
