#pragma once
// The OpenGL ES 3.0 context the renderer draws with, made either on an SDL window that
// the app owns or headless through EGL, with no display, at a given size. It owns the GPU
// copies of meshes and textures (see GpuResources). Where no GL ES 3 can be made,
// creation returns null with the reason, and never crashes.
//
//     std::string error;
//     auto device = GraphicsDevice::CreateHeadless(540, 960, &error);
//     if (!device) ...  // error says why
//     world.AddService<Renderer>(*device);
//
// A windowed app creates its window with WindowFlags() after PrepareWindow(), then calls
// CreateForWindow. The device must outlive every renderer made on it. Capping the frame
// rate is the app's job.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GpuResources;

class GraphicsDevice {
  public:
    static std::unique_ptr<GraphicsDevice> CreateHeadless(int width, int height,
                                                          std::string* error = nullptr);
    static std::unique_ptr<GraphicsDevice> CreateForWindow(SDL_Window* window, std::string* error = nullptr);
    // Sets SDL's GL attributes (ES 3.0, depth, stencil); call before creating the window.
    static void PrepareWindow();
    // SDL window flags the window needs (OpenGL, high DPI).
    static uint32_t WindowFlags();

    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    bool headless() const;
    // Size of the picture in pixels: the headless size, or the window's drawable size.
    int width() const;
    int height() const;
    // Headless only: the size of the next frames. A window follows its own size.
    void Resize(int width, int height);
    // Windowed only: wait for the display between frames.
    void SetVSync(bool on);
    // GL_RENDERER and GL_VERSION, for logs.
    const std::string& description() const;
    // Largest multisample count the context supports.
    int maxSamples() const;

    // Makes this device's context the current one on this thread.
    void MakeCurrent();
    // Waits until everything drawn so far is finished, for measurements: the software
    // rasteriser otherwise runs on behind the caller.
    void Finish();
    // For the renderer: makes the context current, follows the window size and frees
    // the GPU copies of meshes and textures that are gone.
    void BeginFrame();
    // Shows the finished frame (a framebuffer of the given size) in the window.
    void Present(uint32_t framebuffer, int width, int height);
    GpuResources& resources();
    // Process-unique, never 0; names this device in GpuSlot.
    uint32_t id() const;

  private:
    struct Impl;
    explicit GraphicsDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
