#include "app/graphics_warm_up.h"

#include <QOpenGLContext>
#include <QQuickWindow>

namespace mh {

GraphicsWarmUp::GraphicsWarmUp() {
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    m_thread = std::thread([] {
        QOpenGLContext context;
        context.create(); // a failure here is the window's to report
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
