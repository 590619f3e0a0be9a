#pragma once

#include "app/gallery.h"

#include <QEventLoop>
#include <QHash>
#include <QTest>
#include <QTimer>

namespace mh::test {

// Runs the gallery to its end, each shot handed to its inspector once laid out; false when a
// screen did not load or the walk took longer than four minutes.
inline bool walkGallery(Gallery& gallery) {
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&gallery, &Gallery::finished, &loop, [&](bool loaded) {
        ok = loaded;
        loop.quit();
    });
    QTimer::singleShot(0, &gallery, &Gallery::start);
    QTimer::singleShot(240'000, &loop, &QEventLoop::quit);
    loop.exec();
    return ok;
}

// A test table of one row per shot of the gallery, in the column "shot".
inline void galleryShotRows() {
    QTest::addColumn<QString>("shot");
    for (const GalleryShot& shot : galleryShots())
        QTest::newRow(qPrintable(shot.file)) << shot.file;
}

// What the walk found on the shot of the current row; an empty record when it was not walked.
template <typename Findings> const Findings& findingsOfRow(const QHash<QString, Findings>& all) {
    QFETCH(QString, shot);
    static const Findings none;
    auto found = all.constFind(shot);
    return found == all.cend() ? none : *found;
}

// Fails the current row when its shot was not walked or the walk found anything on it.
inline void verifyNothingFound(bool inspected, const QStringList& findings) {
    QVERIFY(inspected);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
}

} // namespace mh::test
