/*
 * Opens the SDL window with its graphics device and, once a frame, drains SDL's event queue into
 * the engine's input. Window points and touch fractions are turned into drawable pixels with the
 * origin at the bottom left before they are passed on. The stop signals only set a flag, which
 * each pump reads at its start and its end to tell the frame loop whether to go on.
 */
#include "app/Window.h"

#include <SDL.h>

#include <csignal>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"

namespace app {
namespace {

// This is the type a signal handler may portably write, and volatile makes the loop read it anew.
// The handler does nothing but set it, since little else is allowed in one.
volatile std::sig_atomic_t stopRequested = 0;
void OnStopSignal(int) {
    stopRequested = 1;
}

// On false `key` is left unset, so callers must test the result before reading it.
bool KeyOf(SDL_Keycode code, engine::Key& key) {
    switch (code) {
        case SDLK_w:
        case SDLK_UP:
            key = engine::Key::Up;
            return true;
        case SDLK_s:
        case SDLK_DOWN:
            key = engine::Key::Down;
            return true;
        case SDLK_a:
        case SDLK_LEFT:
            key = engine::Key::Left;
            return true;
        case SDLK_d:
        case SDLK_RIGHT:
            key = engine::Key::Right;
            return true;
        case SDLK_e:
            key = engine::Key::E;
            return true;
        case SDLK_ESCAPE:
            key = engine::Key::Escape;
            return true;
        case SDLK_RETURN:
            key = engine::Key::Enter;
            return true;
        case SDLK_BACKSPACE:
            key = engine::Key::Backspace;
            return true;
        default:
            return false;
    }
}

// Touches are numbered from 1 in PumpEvents, so the mouse never shares a finger with one.
constexpr int kMouseFinger = 0;

}  // namespace

bool StopRequested() {
    return stopRequested != 0;
}

// Replaces the default action, which would end the process on the spot, with a request that the
// frame loop notices.
void InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

std::unique_ptr<Window> Window::Create(const Options& options, std::string& error) {
    // Real touches must not also arrive as mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL quietly falls back to drawing off screen when there is no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        error = "no display: set DISPLAY (or use sunvale-playtest, which needs none)";
        return nullptr;
    }
    engine::GraphicsDevice::PrepareWindow();
    // From here on a failed return destroys this object, and its destructor closes whatever was
    // opened, so the failure paths below need no cleanup of their own.
    std::unique_ptr<Window> window(new Window());
    window->window_ =
        SDL_CreateWindow("Sunvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, engine::GraphicsDevice::WindowFlags() | SDL_WINDOW_RESIZABLE);
    if (!window->window_) {
        error = std::string("the window cannot be made: ") + SDL_GetError();
        return nullptr;
    }
    window->device_ = engine::GraphicsDevice::CreateForWindow(window->window_, &error);
    if (!window->device_) return nullptr;
    SDL_StartTextInput();
    return window;
}

Window::~Window() {
    // The device goes first because it was created for this window. Left to the member's own
    // destruction it would outlive both the window and SDL's video system.
    device_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::pixelWidth() const {
    return device_->width();
}
int Window::pixelHeight() const {
    return device_->height();
}

bool Window::PumpEvents(engine::Input& input) {
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // On a HiDPI screen a window of 400 points may have 800 pixels, so scaleX is 2 and a click at
    // x 150 lands on pixel 300.
    const float scaleX = w / static_cast<float>(pointsW), scaleY = h / static_cast<float>(pointsH);
    // Sizes are passed on at every pump, before any event, so positions after a resize are
    // measured against the new picture.
    input.SetScreenSize(pixelWidth(), pixelHeight());
    engine::Camera::SetScreenSize({w, h});
    // Screen positions have their origin at the bottom left.
    auto mouse = [&](int x, int y) { return engine::Vec2(x * scaleX, h - y * scaleY); };
    bool running = !StopRequested();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop carries on after a quit, so the events still queued reach the input
                // too.
                running = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                input.FingerDown(kMouseFinger, mouse(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held; a hovering mouse is not a
                // finger on the screen.
                if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                input.FingerMove(kMouseFinger, mouse(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = false;
                input.FingerUp(kMouseFinger, mouse(event.button.x, event.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The low 16 bits plus one give 1 to 65536, which keeps 0 free for the mouse. An
                // id of 0x10002 becomes finger 3.
                const int finger = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF);
                // SDL gives touch positions as fractions of the window, so they are multiplied by
                // the pixel size and not by the point scale. A y of 0.25 on a 1600 pixel picture
                // becomes 1200.
                const engine::Vec2 at{event.tfinger.x * w, h - event.tfinger.y * h};
                if (event.type == SDL_FINGERDOWN)
                    input.FingerDown(finger, at);
                else if (event.type == SDL_FINGERMOTION)
                    input.FingerMove(finger, at);
                else
                    input.FingerUp(finger, at);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                engine::Key key;
                // Auto-repeat is dropped, so a held key gives one press and one release.
                if (!event.key.repeat && KeyOf(event.key.keysym.sym, key))
                    input.KeyChanged(key, event.type == SDL_KEYDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                input.Scrolled(event.wheel.preciseY);
                break;
            case SDL_TEXTINPUT:
                input.TextTyped(event.text.text);
                break;
            default:
                break;
        }
    }
    // Asked again because a signal may have come while the queue was being drained.
    return running && !StopRequested();
}

}  // namespace app
