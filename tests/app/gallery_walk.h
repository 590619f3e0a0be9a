#pragma once

#include "gallery.h"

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

// Fails the current row when its shot was not walked or the walk found anything of that kind
// on it: findings holds, per shot, whether it was inspected and the lists of what was found.
template <typename Findings>
void verifyNothingFound(const QHash<QString, Findings>& findings, QStringList Findings::*kind) {
    QFETCH(QString, shot);
    const auto found = findings.constFind(shot);
    QVERIFY2(found != findings.cend() && found->inspected, "the shot was not walked");
    const QStringList& list = (*found).*kind;
    QVERIFY2(list.isEmpty(), qPrintable(list.join(QLatin1Char('\n'))));
}

} // namespace mh::test
