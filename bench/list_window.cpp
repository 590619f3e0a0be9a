// The child of the list benchmark: the module on its assessments page, or the same rows in a bare
// ListView, both against the benchmark's backend. At the first frame that shows rows it writes
// "first-frame NS"; after WARMUP_MS it flicks the list up and down, and over MEASURE_MS counts
// frames, CPU time and peak memory, as the module shell's --probe does.
//   bench_list_window --probe WARMUP_MS,MEASURE_MS (--settings FILE | --bare BASE_URL)

#include "app/desktop_shell.h"
#include "child_runs.h"
#include "frame_probe.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)

namespace {

// Flicks the list one way until it reaches that end, then the other way.
void flickOnAndOn(QQuickItem* list) {
    auto* timer = new QTimer(list);
    auto down = std::make_shared<bool>(true);
    QObject::connect(timer, &QTimer::timeout, list, [list, down] {
        if (list->property("atYEnd").toBool())
            *down = false;
        else if (list->property("atYBeginning").toBool())
            *down = true;
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0),
                                  Q_ARG(qreal, *down ? -2500.0 : 2500.0));
    });
    timer->start(400);
}

// Probes the first frame that shows rows in the window's list ("assessmentsScroll") and flicks
// the list from the end of the warm-up. Looked for before each frame: the frame after rows came
// is the one that makes and shows them.
void probeWhenRowsShow(QQuickWindow* window, int warmupMs, int measureMs) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::afterAnimating, window, [=] {
        auto* list = window->findChild<QQuickItem*>("assessmentsScroll");
        if (!list || !list->isVisible() || list->property("count").toInt() == 0)
            return;
        QObject::disconnect(*connection);
        new mh::FrameProbe(window, warmupMs, measureMs); // the window owns it
        QTimer::singleShot(warmupMs, list, [list] { flickOnAndOn(list); });
    });
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg"); // as the module shell
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("movement-health"));
    const QStringList arguments = app.arguments();
    const QString settings = mh::bench::textArgument(arguments, QStringLiteral("--settings"), {});
    const QString bare = mh::bench::textArgument(arguments, QStringLiteral("--bare"), {});
    int warmupMs = 0;
    int measureMs = 0;
    if (!mh::FrameProbe::parse(mh::bench::textArgument(arguments, QStringLiteral("--probe"), {}),
                               warmupMs, measureMs) ||
        measureMs == 0 || settings.isEmpty() == bare.isEmpty()) {
        std::fprintf(stderr, "takes --probe WARMUP_MS,MEASURE_MS and --settings or --bare\n");
        return 2;
    }

    std::unique_ptr<mh::DesktopShell> shell;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    if (!settings.isEmpty()) {
        QFile file(settings);
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        shell = std::make_unique<mh::DesktopShell>();
        shell->sendSettings(QString::fromUtf8(file.readAll()));
        if (!shell->show())
            return 1;
        window = shell->window();
    } else {
        engine.setInitialProperties({{QStringLiteral("baseUrl"), bare}});
        engine.load(QUrl(QStringLiteral("qrc:/bench/BareListWindow.qml")));
        if (engine.rootObjects().isEmpty())
            return 1;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    }
    probeWhenRowsShow(window, warmupMs, measureMs);
    return app.exec();
}
