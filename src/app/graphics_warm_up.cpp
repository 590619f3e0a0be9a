#include "app/graphics_warm_up.h"

#include <QOpenGLContext>
#include <QQuickWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace mh {

GraphicsWarmUp::GraphicsWarmUp() {
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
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
