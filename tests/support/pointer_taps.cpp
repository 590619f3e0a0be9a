#include "pointer_taps.h"

#include <QTest>

void tapAt(QWindow* window, QPoint point, Pointer pointer) {
    if (pointer == Pointer::Mouse) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
        return;
    }
    // One device for the whole run: Qt keeps every device it was told of.
    static QPointingDevice* const finger = QTest::createTouchDevice();
    QTest::touchEvent(window, finger).press(0, point);
    QTest::touchEvent(window, finger).release(0, point);
}

void addPointerRows() {
    QTest::addColumn<Pointer>("pointer");
    QTest::newRow("mouse") << Pointer::Mouse;
    QTest::newRow("touch") << Pointer::Touch;
}
