#include "gallery_walk.h"

#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace mh;
using namespace mh::test;

// Every screen of the gallery, laid out in a window of one phone's size (MH_GALLERY_SIZE,
// "WIDTHxHEIGHT", 375x812 unless set): nothing to tap lies where no finger reaches it, and no text
// is drawn over another.

namespace {

// Less than this is rounding, not overlap.
constexpr qreal kSlack = 1.0;

QString describe(const QQuickItem* item) {
    static const QRegularExpression generated(QStringLiteral("_QML(TYPE)?_\\d+$"));
    const QString own = QString::fromLatin1(item->metaObject()->className()).remove(generated);
    QString name = item->objectName();
    // The nearest name up the tree tells where an anonymous element sits.
    for (const QQuickItem* up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
        if (!up->objectName().isEmpty())
            name = QStringLiteral("in ") + up->objectName();
    return name.isEmpty() ? own : own + QLatin1Char(' ') + name;
}

QString text(const QRectF& rect) {
    return QStringLiteral("(%1, %2 %3 x %4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

bool takesTaps(const QQuickItem* item) {
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled();
    const auto children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

bool isFlickable(const QQuickItem* item) {
    return item->inherits("QQuickFlickable") && item->property("interactive").toBool();
}

// Where a child of a scrolling area can be brought into view: its whole content.
QRectF scrollableExtent(const QQuickItem* flickable) {
    const auto* content = flickable->property("contentItem").value<QQuickItem*>();
    const QRectF extent(
        flickable->property("originX").toReal(), flickable->property("originY").toReal(),
        std::max(flickable->property("contentWidth").toReal(), flickable->width()),
        std::max(flickable->property("contentHeight").toReal(), flickable->height()));
    return content ? content->mapRectToScene(extent) : QRectF();
}

// The part of the item's drawn text, in the item's own coordinates.
QRectF paintedText(const QQuickItem* item) {
    const qreal width = item->property("contentWidth").toReal();
    const qreal height = item->property("contentHeight").toReal();
    const int horizontal = item->property("horizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    qreal x = 0;
    if (horizontal & Qt::AlignRight)
        x = item->width() - width;
    else if (horizontal & Qt::AlignHCenter)
        x = (item->width() - width) / 2;
    qreal y = 0;
    if (vertical & Qt::AlignBottom)
        y = item->height() - height;
    else if (vertical & Qt::AlignVCenter)
        y = (item->height() - height) / 2;
    return {x, y, width, height};
}

struct ShownText {
    const QQuickItem* item;
    QRectF rect;                // in the window, as far as it is not clipped away
    const QQuickItem* layer;    // the page or the popup it is drawn in
    const QQuickItem* scroller; // the nearest area that scrolls it, or none
};

// Whether the area's content is larger than the area, so that it moves.
bool scrolls(const QQuickItem* flickable) {
    return flickable->property("contentHeight").toReal() > flickable->height() + kSlack ||
           flickable->property("contentWidth").toReal() > flickable->width() + kSlack;
}

struct Findings {
    QStringList outside;
    QStringList overlapping;
    bool inspected = false;
};

struct Walk {
    QRectF window;
    Findings& found;
    QList<ShownText> texts;

    // reach: where a control here may lie and still be tapped (scrolling brings it there);
    // shown: what of the window the clipping items above leave visible.
    void visit(QQuickItem* item, QRectF reach, QRectF shown, const QQuickItem* layer,
               const QQuickItem* scroller) {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        if (item->inherits("QQuickPopupItem"))
            layer = item;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->isEnabled() && (takesTaps(item) || isFlickable(item)) && rect.width() > 0 &&
            rect.height() > 0 && !reach.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(rect))
            found.outside.append(describe(item) + QLatin1Char(' ') + text(rect) +
                                 QStringLiteral(" beyond ") + text(reach));
        if (item->inherits("QQuickText") &&
            !item->property("text").toString().trimmed().isEmpty()) {
            QRectF painted = item->mapRectToScene(paintedText(item));
            if (item->clip())
                painted &= rect;
            painted &= shown;
            if (painted.width() > kSlack && painted.height() > kSlack)
                texts.append({item, painted, layer, scroller});
        }
        if (item->clip())
            shown &= rect;
        // Its content scrolls into it, and it was itself checked against the reach above.
        if (isFlickable(item)) {
            reach = scrollableExtent(item);
            if (scrolls(item))
                scroller = item;
        }
        const auto children = item->childItems();
        for (QQuickItem* child : children)
            visit(child, reach, shown, layer, scroller);
    }

    static bool inside(const QQuickItem* item, const QQuickItem* ancestor) {
        for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
            if (up == ancestor)
                return true;
        return false;
    }

    void compareTexts() {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const ShownText& a = texts[i];
                const ShownText& b = texts[j];
                // What scrolls under a floating header or button moves out from under it.
                if (a.layer != b.layer || a.scroller != b.scroller || inside(a.item, b.item) ||
                    inside(b.item, a.item))
                    continue;
                const QRectF common = a.rect & b.rect;
                if (common.width() > kSlack && common.height() > kSlack)
                    found.overlapping.append(
                        QStringLiteral("\"%1\" %2 and \"%3\" %4")
                            .arg(a.item->property("text").toString().left(40), text(a.rect),
                                 b.item->property("text").toString().left(40), text(b.rect)));
            }
        }
    }
};

QSize windowSize() {
    const QString asked = qEnvironmentVariable("MH_GALLERY_SIZE", QStringLiteral("375x812"));
    const QStringList parts = asked.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

} // namespace

class GalleryLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noControlLiesOutsideTheWindow_data() { galleryShotRows(); }
    void noControlLiesOutsideTheWindow();
    void noTwoTextsOverlap_data() { galleryShotRows(); }
    void noTwoTextsOverlap();

private:
    QHash<QString, Findings> m_findings;
};

void GalleryLayoutTest::initTestCase() {
    const QSize size = windowSize();
    QVERIFY2(size.isValid() && !size.isEmpty(), "MH_GALLERY_SIZE is WIDTHxHEIGHT");
    Gallery gallery(galleryShots(), [&](const GalleryShot& shot, QQuickWindow& window) {
        Findings& found = m_findings[shot.file];
        found.inspected = true;
        const QRectF whole(QPointF(0, 0), window.size());
        QCOMPARE(window.size(), size);
        Walk walk{whole, found, {}};
        walk.visit(window.contentItem(), whole, whole, window.contentItem(), nullptr);
        walk.compareTexts();
    });
    gallery.setWindowSize(size);
    QVERIFY2(walkGallery(gallery), "a screen of the gallery did not load");
}

void GalleryLayoutTest::noControlLiesOutsideTheWindow() {
    verifyNothingFound(m_findings, &Findings::outside);
}

void GalleryLayoutTest::noTwoTextsOverlap() {
    verifyNothingFound(m_findings, &Findings::overlapping);
}

QTEST_MAIN(GalleryLayoutTest)
#include "tst_gallery_layout.moc"
