#pragma once

#include <QHttpServerResponse>
#include <QString>

namespace mh {

// Serves the files of one media folder. A path may never leave the folder: "..", absolute
// paths and links that resolve outside it are refused (403); a file that is not there is 404.
class MediaFiles {
public:
    // An empty folder name serves nothing (every file is missing). Throws std::runtime_error
    // when a folder is named that does not exist.
    explicit MediaFiles(const QString& folder);

    // relativePath: the decoded URL path after "/media/".
    QHttpServerResponse reply(const QString& relativePath) const;

private:
    QString m_folder; // canonical, empty when there is none
};

} // namespace mh
