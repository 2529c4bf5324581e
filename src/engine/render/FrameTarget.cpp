/*
 * Owns an offscreen colour and depth-stencil buffer, plus a multisampled twin when more than one
 * sample is asked for. Prepare has to succeed first; Resolve then copies the multisampled colour
 * into the plain buffer, and ReadPixels reads that one, so with multisampling it sees new drawing
 * only after Resolve. Building, resolving and reading leave framebuffer 0 bound, so whoever draws
 * next must bind its own target.
 */
#include "engine/render/FrameTarget.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"

namespace engine {

FrameTarget::~FrameTarget() {
    Destroy();
}

// GL ignores names of 0, so this also works on a target half built or never prepared.
void FrameTarget::Destroy() {
    const GLuint framebuffers[] = {resolved_, multisampled_};
    const GLuint renderbuffers[] = {resolvedColor_, resolvedDepth_, multisampledColor_, multisampledDepth_};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(4, renderbuffers);
    resolved_ = resolvedColor_ = resolvedDepth_ = 0;
    multisampled_ = multisampledColor_ = multisampledDepth_ = 0;
    width_ = height_ = samples_ = 0;
    hasFrame_ = false;
}

bool FrameTarget::Prepare(int width, int height, int samples) {
    if (width == width_ && height == height_ && samples == samples_ && resolved_ != 0) return true;
    Destroy();
    auto make = [&](GLuint& framebuffer, GLuint& color, GLuint& depth, int count) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    // A count of 0 means plain single-sampled storage, which glReadPixels needs.
    bool ok = make(resolved_, resolvedColor_, resolvedDepth_, 0);
    if (ok && samples > 1) ok = make(multisampled_, multisampledColor_, multisampledDepth_, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log::Error("The frame buffers ({}x{}, {} samples) are incomplete", width, height, samples);
        // Frees what was made and leaves the size at 0, so the next Prepare tries again instead of
        // returning early.
        Destroy();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

void FrameTarget::Resolve() {
    if (samples_ <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // Resolving needs equal rectangles on both sides; depth and stencil are not carried over.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<Color32> FrameTarget::ReadPixels() const {
    // Empty before a successful Prepare; rows run from the bottom up.
    std::vector<Color32> pixels(static_cast<size_t>(width_) * height_);
    if (resolved_ == 0) return pixels;
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

}  // namespace engine
