#pragma once

#include <QMetaType>
#include <QPoint>

class QWindow;

// How a test's taps reach a window: a mouse click as on the desktop, or a finger as on a phone,
// where a touch goes through Qt Quick's touch handling before any mouse is made of it.
enum class Pointer { Mouse, Touch };
Q_DECLARE_METATYPE(Pointer)

void tapAt(QWindow* window, QPoint point, Pointer pointer);

// For a test that taps and has no rows of its own: a "pointer" column with a mouse and a
// touch row.
void addPointerRows();
