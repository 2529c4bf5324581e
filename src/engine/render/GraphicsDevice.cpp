/*
 * Opens an OpenGL ES 3 context, either through EGL with no window or through SDL on a given
 * window, and ties its lifetime to a GpuResources and a live device id. Creation runs an Open
 * step, then Inspect, and only then the constructor, which assigns the id; a failure at either
 * step goes through Close, which copes with a half-opened Impl. In a frame, BeginFrame makes the
 * context current and frees returned handles, and Present copies the finished picture to the
 * window.
 */
#include "engine/render/GraphicsDevice.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/GpuResources.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

// Freed memory above this stays with the process. Without it the software rasteriser's
// large per-frame buffers go back to the system and come again each frame, which was
// measured to triple the frame time.
constexpr int kTrimThresholdBytes = 512 << 20;
constexpr int kMaxHeadlessSize = 8192;

// Starts at 1 because an id of 0 marks an Impl that never became a device. Ids count up and are
// not handed out again when a device closes, so a slot left from a closed device does not match a
// newer one.
uint32_t nextDeviceId = 1;
int liveDevices = 0;

// EGL hands out one display per platform, shared by every device on it, and terminating
// it ends every context on it: so it is terminated only when its last user goes.
std::vector<std::pair<EGLDisplay, int>> displayUsers;

void UseDisplay(EGLDisplay display) {
    for (auto& [known, users] : displayUsers)
        if (known == display) {
            ++users;
            return;
        }
    displayUsers.emplace_back(display, 1);
}

void ReleaseDisplay(EGLDisplay display) {
    for (auto it = displayUsers.begin(); it != displayUsers.end(); ++it)
        if (it->first == display) {
            // With two headless devices on one display the count is 2: closing the first leaves 1
            // and the display running, closing the second terminates it.
            if (--it->second == 0) {
                displayUsers.erase(it);
                eglTerminate(display);
            }
            return;
        }
}

// Logs the reason, stores it when the caller gave a place for it, and returns false so that a
// failing step can report and leave in one statement.
bool Fail(std::string* error, const std::string& reason) {
    log::Error("No graphics device: {}", reason);
    if (error) *error = reason;
    return false;
}

std::string EglErrorName(EGLint code) {
    switch (code) {
        case EGL_NOT_INITIALIZED:
            return "EGL_NOT_INITIALIZED";
        case EGL_BAD_ACCESS:
            return "EGL_BAD_ACCESS";
        case EGL_BAD_ALLOC:
            return "EGL_BAD_ALLOC";
        case EGL_BAD_ATTRIBUTE:
            return "EGL_BAD_ATTRIBUTE";
        case EGL_BAD_CONFIG:
            return "EGL_BAD_CONFIG";
        case EGL_BAD_CONTEXT:
            return "EGL_BAD_CONTEXT";
        case EGL_BAD_DISPLAY:
            return "EGL_BAD_DISPLAY";
        case EGL_BAD_MATCH:
            return "EGL_BAD_MATCH";
        case EGL_BAD_PARAMETER:
            return "EGL_BAD_PARAMETER";
        case EGL_BAD_SURFACE:
            return "EGL_BAD_SURFACE";
        default:
            return fmt::format("EGL error 0x{:x}", code);
    }
}

// Compares whole space-separated words, since a plain substring search would find EGL_KHR_image
// inside EGL_KHR_image_base. A null list, which eglQueryString returns on failure, counts as
// having no extensions.
bool HasExtension(const char* list, std::string_view name) {
    if (!list) return false;
    std::string_view all(list);
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find(' ', start);
        if (end == std::string_view::npos) end = all.size();
        if (all.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// Close goes by which of these members are set, so a handle must be stored as soon as it is made
// and reset when it is given up.
struct GraphicsDevice::Impl {
    uint32_t id = 0;
    bool headless = true;
    int width = 0, height = 0;
    std::string description;
    int maxSamples = 1;

    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;  // a 1x1 pbuffer where surfaceless contexts are missing

    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;

    std::unique_ptr<GpuResources> resources;

    void MakeCurrent() {
        if (headless)
            eglMakeCurrent(display, surface, surface, context);
        else
            SDL_GL_MakeCurrent(window, glContext);
    }

    bool OpenHeadless(int w, int h, std::string* error) {
        if (w <= 0 || h <= 0 || w > kMaxHeadlessSize || h > kMaxHeadlessSize)
            return Fail(error, fmt::format("headless size {}x{} is outside 1..{}", w, h, kMaxHeadlessSize));
        width = w;
        height = h;
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // The surfaceless platform needs no display server. If it is missing or yields no display,
        // the default one is tried.
        if (getPlatformDisplay && HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
            display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY) return Fail(error, "EGL has no display (is libegl-mesa0 installed?)");
        EGLint major = 0, minor = 0;
        if (!eglInitialize(display, &major, &minor)) {
            // Reset so that Close does not release a display that was never counted.
            display = EGL_NO_DISPLAY;
            return Fail(error, "EGL would not initialise: " + EglErrorName(eglGetError()));
        }
        // Counted as soon as the display is initialised: the failures below leave it set, and
        // Close then takes this use back.
        UseDisplay(display);
        if (!eglBindAPI(EGL_OPENGL_ES_API)) return Fail(error, "EGL cannot bind OpenGL ES");
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0)
            return Fail(error, "EGL offers no OpenGL ES 3 configuration");
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                            EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        if (context == EGL_NO_CONTEXT)
            return Fail(error, "EGL cannot create an OpenGL ES 3.0 context: " + EglErrorName(eglGetError()));
        // With the extension, surface stays EGL_NO_SURFACE and the context can be made current
        // without one. The pbuffer is only there to satisfy eglMakeCurrent, so 1x1 will do
        // whatever the device's size is.
        if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
            const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
            if (surface == EGL_NO_SURFACE) return Fail(error, "EGL cannot create a pbuffer surface");
        }
        if (!eglMakeCurrent(display, surface, surface, context))
            return Fail(error, "EGL cannot make the context current: " + EglErrorName(eglGetError()));
        return true;
    }

    bool OpenWindow(SDL_Window* sdlWindow, std::string* error) {
        if (!sdlWindow) return Fail(error, "no window was given");
        // SDL can only create a GL context on a window made with this flag, so the cause is named
        // here before SDL refuses it.
        if (!(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_OPENGL))
            return Fail(
                error, "the window was not created with SDL_WINDOW_OPENGL (see GraphicsDevice::WindowFlags)");
        headless = false;
        window = sdlWindow;
        // SDL's GL attributes are global and may have been changed since the window was made, so
        // they are set again just before the context is created.
        PrepareWindow();
        glContext = SDL_GL_CreateContext(window);
        if (!glContext)
            return Fail(error, std::string("SDL cannot create an OpenGL ES 3.0 context: ") + SDL_GetError());
        if (SDL_GL_MakeCurrent(window, glContext) != 0)
            return Fail(error, std::string("SDL cannot make the context current: ") + SDL_GetError());
        // Taken in pixels, which on a high-DPI display can be more than the window's size in
        // screen units.
        SDL_GL_GetDrawableSize(window, &width, &height);
        return true;
    }

    // After the context is current: checks what it is and how much it can do.
    bool Inspect(std::string* error) {
        // glGetString returns null when no usable context is current, so this also tests that the
        // Open step worked.
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (!version) return Fail(error, "the context answers no GL_VERSION");
        GLint major = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        if (major < 3) return Fail(error, std::string("OpenGL ES 3 is needed; the context is ") + version);
        description = fmt::format("{} ({})", renderer ? renderer : "unknown renderer", version);
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Keeps the limit at 1 or more, where 1 means no multisampling.
        maxSamples = std::max(1, maxSamples);
        return true;
    }

    // Tears down in the reverse order of opening and resets what it releases, so a second call
    // does nothing. The SDL window belongs to the caller and is not destroyed, but it must still
    // exist here.
    void Close() {
        if (resources) {
            // Deleting GL objects acts on the current context, which may by now be another
            // device's.
            MakeCurrent();
            resources->Clear();
            resources.reset();
        }
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver leaks at unload, after which its leaks can no longer be told from
        // ours: check now, before the last context goes.
        if (id != 0 && liveDevices == 1) __lsan_do_leak_check();
#endif
        if (display != EGL_NO_DISPLAY) {
            // A context that is still current is only marked for deletion, so it is let go before
            // being destroyed.
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
            if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
            ReleaseDisplay(display);
        }
        if (glContext) {
            SDL_GL_MakeCurrent(window, nullptr);
            SDL_GL_DeleteContext(glContext);
        }
        display = EGL_NO_DISPLAY;
        context = EGL_NO_CONTEXT;
        surface = EGL_NO_SURFACE;
        glContext = nullptr;
        // An Impl that failed to open has id 0 and was never counted, so it must not lower
        // liveDevices. For a real device, marking it gone drops handles still queued for it and
        // makes later releases ignore it.
        if (id != 0) {
            GpuSlot::SetDeviceLive(id, false);
            --liveDevices;
            id = 0;
        }
    }
};

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateHeadless(int width, int height, std::string* error) {
    // Applies to the heap of the whole process, and is set before the driver starts to allocate.
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
    auto impl = std::make_unique<Impl>();
    // Inspect queries GL and so runs only once the Open step has made the context current.
    if (!impl->OpenHeadless(width, height, error) || !impl->Inspect(error)) {
        impl->Close();
        return nullptr;
    }
    return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(impl)));
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateForWindow(SDL_Window* window, std::string* error) {
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
    auto impl = std::make_unique<Impl>();
    if (!impl->OpenWindow(window, error) || !impl->Inspect(error)) {
        impl->Close();
        return nullptr;
    }
    return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(impl)));
}

void GraphicsDevice::PrepareWindow() {
    // These choices affect how SDL makes the window as well as the context, so they need to be set
    // before SDL_CreateWindow too.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own framebuffers and only copies the result to the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

uint32_t GraphicsDevice::WindowFlags() {
    return SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    // Only a context that passed both steps gets here, which is why the id and the count are taken
    // now and not in the Open functions.
    impl_->id = nextDeviceId++;
    ++liveDevices;
    // Until this call, slots holding this id would drop their handles on release instead of
    // queueing them.
    GpuSlot::SetDeviceLive(impl_->id, true);
    impl_->resources = std::make_unique<GpuResources>(impl_->id);
    log::Info("Graphics device {}: {}, {}x{}{}", impl_->id, impl_->description, impl_->width, impl_->height,
              impl_->headless ? " headless" : "");
}

GraphicsDevice::~GraphicsDevice() {
    impl_->Close();
}

bool GraphicsDevice::headless() const {
    return impl_->headless;
}
int GraphicsDevice::width() const {
    return impl_->width;
}
int GraphicsDevice::height() const {
    return impl_->height;
}

// Only the recorded size changes, as the headless surface is not what gets drawn into. Sizes are
// clamped here, where OpenHeadless refuses them: 0 becomes 1 and 10000 becomes 8192. A window's
// size is read from SDL instead.
void GraphicsDevice::Resize(int width, int height) {
    if (!impl_->headless) return;
    impl_->width = std::clamp(width, 1, kMaxHeadlessSize);
    impl_->height = std::clamp(height, 1, kMaxHeadlessSize);
}

void GraphicsDevice::SetVSync(bool on) {
    if (impl_->headless) return;
    // The swap interval is set for the current context, so this device's must be current first.
    impl_->MakeCurrent();
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

const std::string& GraphicsDevice::description() const {
    return impl_->description;
}
int GraphicsDevice::maxSamples() const {
    return impl_->maxSamples;
}
uint32_t GraphicsDevice::id() const {
    return impl_->id;
}
GpuResources& GraphicsDevice::resources() {
    return *impl_->resources;
}

void GraphicsDevice::MakeCurrent() {
    impl_->MakeCurrent();
}

// Blocks until the GPU has carried out the commands issued so far, for example before timing a
// frame.
void GraphicsDevice::Finish() {
    impl_->MakeCurrent();
    glFinish();
}

void GraphicsDevice::BeginFrame() {
    // Must come before CollectReturned, which deletes GL objects in whichever context is current.
    impl_->MakeCurrent();
    if (!impl_->headless) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(impl_->window, &w, &h);
        // A drawable size of 0 becomes 1, so code that divides by the height or makes buffers of
        // this size still works.
        impl_->width = std::max(1, w);
        impl_->height = std::max(1, h);
    }
    impl_->resources->CollectReturned();
}

// Expects this device's context to be current, as BeginFrame leaves it. Without a window there is
// nothing to show, and the picture stays in its framebuffer.
void GraphicsDevice::Present(uint32_t framebuffer, int width, int height) {
    if (impl_->headless) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the picture to fill the window, so 1280x720 drawn for a 1920x1080 window is scaled
    // by 1.5 with smoothing. The source has to be single-sample, because OpenGL ES does not scale
    // while resolving.
    glBlitFramebuffer(0, 0, width, height, 0, 0, impl_->width, impl_->height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(impl_->window);
}

}  // namespace engine
