#pragma once
// The game's resizable, HiDPI-aware portrait window: SDL video with an OpenGL ES 3
// context, and its events turned into fingers and keys. The mouse acts as a finger;
// WASD and the arrow keys drive the stick.
#include <memory>
#include <string>

#include "app/Options.h"

struct SDL_Window;

namespace engine {
class GraphicsDevice;
class Input;
}  // namespace engine

namespace app {

class Window {
  public:
    // Null with a one-line reason when there is no display or no GL ES 3.
    static std::unique_ptr<Window> Create(const Options& options, std::string& error);
    ~Window();

    // Hands the events since the last call to the input; false once the player closed
    // the window (or the process was asked to stop).
    bool PumpEvents(engine::Input& input);
    engine::GraphicsDevice& device() { return *device_; }
    // Size of the picture in pixels (the drawable, not the window's points).
    int pixelWidth() const;
    int pixelHeight() const;

  private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::GraphicsDevice> device_;
    bool mouseDown_ = false;
};

// Set by SIGINT and SIGTERM; the frame loop ends cleanly when it is.
bool StopRequested();
void InstallStopSignals();

}  // namespace app
