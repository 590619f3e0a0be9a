#include "app/graphics_warm_up.h"

#include <QOpenGLContext>
#include <QQuickWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace mh {

bool quickDrawsWithOpenGL() {
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return false;
    // The graphics API says OpenGL even when a scene graph backend of its own (software,
    // OpenVG) is asked for, in the application or in the environment, in this order; such a
    // backend draws without any context.
    QString backend = QQuickWindow::sceneGraphBackend();
    if (backend.isEmpty())
        backend = qEnvironmentVariable("QMLSCENE_DEVICE");
    if (backend.isEmpty())
        backend = qEnvironmentVariable("QT_QUICK_BACKEND");
    return backend.isEmpty() || backend == QLatin1String("rhi");
}

GraphicsWarmUp::GraphicsWarmUp() {
    if (!quickDrawsWithOpenGL())
        return;
    m_thread = std::thread([] {
        {
            QOpenGLContext context;
            context.create(); // a failure here is the window's to report
        }
#ifdef __GLIBC__
        // The driver's start-up scratch is freed here, in this thread's own heap, which nothing
        // allocates from again: without a trim its pages (2 MiB on a desktop) stay resident.
        malloc_trim(0);
#endif
    });
}

GraphicsWarmUp::~GraphicsWarmUp() {
    wait();
}

void GraphicsWarmUp::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace mh
