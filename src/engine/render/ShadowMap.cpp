#include "engine/render/ShadowMap.h"

#include <array>

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The box's sides grow in steps of this many world units, so a small change in view
// does not rescale the whole map.
constexpr float kExtentStep = 2.0f;
// Room before the nearest caster and after the furthest receiver, world units.
constexpr float kDepthMargin = 1.0f;

void Expand(Vec3& low, Vec3& high, const Vec3& point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void BoxInView(const Mat4& view, const Bounds& box, Vec3& low, Vec3& high) {
    low = Vec3(INFINITY);
    high = Vec3(-INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
        Expand(low, high, Vec3(view * Vec4(p, 1)));
    }
}

}  // namespace

ShadowMap::~ShadowMap() {
    Destroy();
}

void ShadowMap::Destroy() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    size_ = 0;
}

bool ShadowMap::Prepare(int size) {
    if (size == size_ && (size == 0 || texture_ != 0)) return size > 0;
    Destroy();
    if (size <= 0) return false;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering with comparison gives each lookup a 2x2 soft edge for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        log::Error("The {}x{} shadow map cannot be drawn into; shadows are off", size, size);
        Destroy();
        return false;
    }
    size_ = size;
    return true;
}

bool ShadowMap::Fit(const Camera& camera, float distance, const Vec3& lightDirection, const Bounds& receivers,
                    const Bounds& casters) {
    if (size_ == 0) return false;
    // The map's rows run along the camera's view, so that the box round what it sees is tight.
    Vec3 up = camera.transform().forward();
    if (std::abs(glm::dot(glm::normalize(up), lightDirection)) > 0.99f)
        up = std::abs(lightDirection.y) > 0.99f ? kVec3Forward : kVec3Up;
    const Mat4 lightView = glm::lookAtLH(Vec3(0), lightDirection, up);

    // The camera's view up to `distance`, in the sun's space.
    float farPlane = std::max(camera.nearClipPlane + 0.01f, std::min(camera.farClipPlane, distance));
    auto corners = [&camera](float farDepth) {
        Mat4 projection;
        if (camera.orthographic) {
            const float h = camera.orthographicSize, w = h * camera.aspect();
            projection = glm::orthoLH_NO(-w, w, -h, h, camera.nearClipPlane, farDepth);
        } else {
            projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect(),
                                               camera.nearClipPlane, farDepth);
        }
        const Mat4 toWorld = glm::inverse(projection * camera.viewMatrix());
        std::array<Vec3, 8> world;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec4 p = toWorld * Vec4(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1, 1);
            world[corner] = Vec3(p / p.w);
        }
        return world;
    };
    std::array<Vec3, 8> world = corners(farPlane);
    // A camera looking down sees nothing beyond where its view's four edges meet the lowest
    // receiver: the view ends there, and so does the shadow map's share of it.
    const Vec3 forward = camera.transform().forward();
    float reach = 0;
    bool allMeet = true;
    for (int edge = 0; edge < 4 && allMeet; ++edge) {
        const Vec3& from = world[edge];
        const Vec3& to = world[edge | 4];
        if (to.y >= receivers.min.y || from.y <= receivers.min.y) {
            allMeet = false;
            break;
        }
        const Vec3 hit = glm::mix(from, to, (from.y - receivers.min.y) / (from.y - to.y));
        reach = std::max(reach, glm::dot(hit - camera.transform().position(), forward));
    }
    if (allMeet && reach + kDepthMargin < farPlane) {
        farPlane = std::max(camera.nearClipPlane + 0.01f, reach + kDepthMargin);
        world = corners(farPlane);
    }
    // Only the part of that view between the lowest and the highest receiver can show a
    // shadow: the twelve edges of the view, each cut to that height band.
    static constexpr std::array<std::pair<int, int>, 12> kEdges{
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    const float bottom = receivers.min.y, top = receivers.max.y;
    Vec3 low(INFINITY), high(-INFINITY);
    for (const auto& [a, b] : kEdges) {
        Vec3 from = world[a], to = world[b];
        if (from.y > to.y) std::swap(from, to);
        if (to.y < bottom || from.y > top) continue;
        const float rise = to.y - from.y;
        const Vec3 enter = rise > 0 && from.y < bottom ? glm::mix(from, to, (bottom - from.y) / rise) : from;
        const Vec3 leave = rise > 0 && to.y > top ? glm::mix(from, to, (top - from.y) / rise) : to;
        Expand(low, high, Vec3(lightView * Vec4(enter, 1)));
        Expand(low, high, Vec3(lightView * Vec4(leave, 1)));
    }
    if (!(low.x <= high.x)) return false;

    // Only where there is something to receive a shadow.
    Vec3 receiverLow, receiverHigh;
    BoxInView(lightView, receivers, receiverLow, receiverHigh);
    low = glm::max(low, receiverLow);
    high = glm::min(high, receiverHigh);
    if (low.x >= high.x || low.y >= high.y || low.z > high.z) return false;

    Vec3 casterLow, casterHigh;
    BoxInView(lightView, casters, casterLow, casterHigh);
    const float nearDepth = std::min(low.z, casterLow.z) - kDepthMargin;
    const float farDepth = high.z + kDepthMargin;

    // Whole steps of size, whole texels of position.
    const Vec2 extent = glm::ceil((Vec2(high) - Vec2(low)) / kExtentStep) * kExtentStep;
    const Vec2 texel = extent / static_cast<float>(size_);
    const Vec2 centre = (Vec2(low) + Vec2(high)) * 0.5f;
    const Vec2 origin = glm::floor((centre - extent * 0.5f) / texel) * texel;

    const Mat4 lightProjection =
        glm::orthoLH_NO(origin.x, origin.x + extent.x, origin.y, origin.y + extent.y, nearDepth, farDepth);
    lightViewProjection_ = lightProjection * lightView;
    texelWorldSize_ = std::max(texel.x, texel.y);
    return true;
}

Mat4 ShadowMap::textureMatrix() const {
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    return bias * lightViewProjection_;
}

}  // namespace engine
