// The child of the exercise benchmark: the module on its prescriptions page, against the
// benchmark's backend. It taps the list's exercises in turn, as a user does, leaves each playing
// for OPEN_MS, taps back, and a third of that later writes "closed N", at which the benchmark
// samples its memory. What fails it says on standard output too, "failed: WHY": the module's
// media chatter fills standard error.
//   bench_exercise_window --settings FILE --exercises N --open-ms MS

#include "app/desktop_shell.h"
#include "child_runs.h"
#include "pointer_taps.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)

namespace {

constexpr int kStepTimeoutMs = 15000; // a page's data and its push, on a loaded machine

// The visible items of that name whose middle lies in the window: a list makes a few of its
// delegates ahead, outside its view.
void collectVisible(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found) {
    if (!item->isVisible())
        return;
    const QPointF middle = item->mapToScene({item->width() / 2, item->height() / 2});
    if (item->objectName() == objectName && item->window() &&
        QRectF(QPointF(0, 0), item->window()->size()).contains(middle))
        found << item;
    for (QQuickItem* child : item->childItems())
        collectVisible(child, objectName, found);
}

class ModuleWindow {
public:
    explicit ModuleWindow(QQuickWindow* window)
        : m_window(window) {}

    // The top page of the module's stack once it has come to rest on that route, else null.
    QQuickItem* restingPage(const QString& route) const {
        QObject* app = m_window->findChild<QObject*>(QStringLiteral("moduleApp"));
        QObject* stack = app ? app->property("stack").value<QObject*>() : nullptr;
        if (!stack || stack->property("busy").toBool())
            return nullptr;
        auto* page = stack->property("currentItem").value<QQuickItem*>();
        return page && page->property("routeName").toString() == route ? page : nullptr;
    }

    // Taps the index-th (modulo their number) visible item of that name on the route's page
    // once it rests and shows one.
    bool tap(const QString& route, const QString& objectName, int index) {
        QList<QQuickItem*> items;
        const bool shown = QTest::qWaitFor(
            [&] {
                items.clear();
                if (QQuickItem* page = restingPage(route))
                    collectVisible(page, objectName, items);
                return !items.isEmpty();
            },
            kStepTimeoutMs);
        if (!shown) {
            std::printf("failed: no %s on the %s page\n", qPrintable(objectName),
                        qPrintable(route));
            return false;
        }
        QTest::qWait(50); // laid out
        QQuickItem* item = items[index % items.size()];
        tapAt(m_window, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint(),
              Pointer::Mouse);
        return true;
    }

    bool reaches(const QString& route) const {
        if (QTest::qWaitFor([&] { return restingPage(route) != nullptr; }, kStepTimeoutMs))
            return true;
        std::printf("failed: the %s page did not come\n", qPrintable(route));
        return false;
    }

private:
    QQuickWindow* m_window;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg"); // as the module shell
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("movement-health"));
    const QStringList arguments = app.arguments();
    QFile settings(mh::bench::textArgument(arguments, QStringLiteral("--settings"), {}));
    const int exercises = mh::bench::intArgument(arguments, QStringLiteral("--exercises"), 0);
    const int openMs = mh::bench::intArgument(arguments, QStringLiteral("--open-ms"), 0);
    if (!settings.open(QIODevice::ReadOnly) || exercises <= 0 || openMs <= 0) {
        std::fprintf(stderr, "takes --settings FILE, --exercises N and --open-ms MS\n");
        return 2;
    }

    mh::DesktopShell shell;
    shell.sendSettings(QString::fromUtf8(settings.readAll()));
    if (!shell.show())
        return 1;
    ModuleWindow module(shell.window());
    const QString list = QStringLiteral("prescriptions");
    const QString exercise = QStringLiteral("prescription");
    for (int n = 0; n < exercises; ++n) {
        if (!module.tap(list, QStringLiteral("prescribedExerciseItem"), n) ||
            !module.reaches(exercise))
            return 1;
        QTest::qWait(openMs);
        if (!module.tap(exercise, QStringLiteral("customBackButton"), 0) || !module.reaches(list))
            return 1;
        QTest::qWait(openMs / 3);
        std::printf("closed %d\n", n + 1);
        std::fflush(stdout);
    }
    return 0;
}
