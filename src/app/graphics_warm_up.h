#pragma once

#include <thread>

namespace mh {

// Whether the windows of Qt Quick will draw with an OpenGL context.
bool quickDrawsWithOpenGL();

// Loads the graphics driver on a thread of its own while the module's QML loads and its first
// page is built. On a desktop the first OpenGL context of a process costs about as much as
// building the page (the driver and its shader compiler are loaded and relocated), and a window
// creates one the moment it is made: made after the page, the window finds the driver loaded.
// Nothing starts when Qt Quick will not draw with OpenGL.
class GraphicsWarmUp {
public:
    GraphicsWarmUp();
    ~GraphicsWarmUp();
    GraphicsWarmUp(const GraphicsWarmUp&) = delete;
    GraphicsWarmUp& operator=(const GraphicsWarmUp&) = delete;

    // Returns once the driver is loaded. Call it before the first window is made, so that the
    // two never talk to the driver at once.
    void wait();

private:
    std::thread m_thread;
};

} // namespace mh
