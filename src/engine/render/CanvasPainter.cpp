/*
 * Uploads a batch's triangles into one shared pair of buffers and draws them with one shader
 * program. A world batch is a single draw; a canvas is uploaded once, then its commands are walked
 * in order, changing texture, blending, clipping and stencil for each. Uniforms and GL state
 * outlive a draw, so each path sets what it relies on, and a canvas puts the colour mask, stencil
 * test and scissor back at the end. Mask commands depend on order: the stencil value one leaves is
 * what later ones test.
 */
#include "engine/render/CanvasPainter.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The locations must match the GpuResources constants that the constructor binds. vCanvas carries
// the untransformed position for clipping in canvas pixels, and vLocal the place within uRect, 0
// to 1, where the dissolve and shine work; the floor of 1e-4 covers a shape with no width or
// height.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uMatrix;
uniform vec4 uRect;
out vec2 vUv;
out vec4 vColor;
out vec2 vCanvas;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColor = aColor;
    vCanvas = aPosition.xy;
    vLocal = (aPosition.xy - uRect.xy) / max(uRect.zw, vec2(1e-4));
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Effects read from the command's material, all off by default:
//   _Greyscale 0..1, _HsvShift hue turn in degrees, _Dissolve 0..1 with an edge of
//   _DissolveEdge glowing in the emission colour, and a diagonal shine band at
//   _ShineLocation 0..1 (off when negative), _ShineWidth wide, _ShineStrength bright.
constexpr const char* kFragmentShader = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vCanvas;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform vec4 uClip;       // x, y, width, height in canvas pixels; width < 0: none
uniform vec4 uEffects;    // greyscale, dissolve, shine location, hue shift degrees
uniform vec4 uEffects2;   // shine width, shine strength, dissolve edge, alpha clip
uniform vec3 uEdgeColor;
out vec4 fragColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x), f.y);
}
vec3 HueShift(vec3 c, float degrees) {
    const mat3 toYiq = mat3(0.299, 0.596, 0.211, 0.587, -0.274, -0.523, 0.114, -0.322, 0.312);
    const mat3 toRgb = mat3(1.0, 1.0, 1.0, 0.956, -0.272, -1.106, 0.621, -0.647, 1.703);
    vec3 yiq = toYiq * c;
    float a = radians(degrees);
    yiq.yz = vec2(yiq.y * cos(a) - yiq.z * sin(a), yiq.y * sin(a) + yiq.z * cos(a));
    return toRgb * yiq;
}

void main() {
    if (uClip.z >= 0.0 && (vCanvas.x < uClip.x || vCanvas.y < uClip.y || vCanvas.x > uClip.x + uClip.z ||
                           vCanvas.y > uClip.y + uClip.w)) discard;
    vec4 c = texture(uTexture, vUv) * vColor * uTint;
    if (uEffects.w != 0.0) c.rgb = clamp(HueShift(c.rgb, uEffects.w), 0.0, 1.0);
    if (uEffects.x > 0.0) c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), uEffects.x);
    if (uEffects.y > 0.0) {
        float n = Noise(vLocal * 12.0) * 0.7 + Noise(vLocal * 31.0) * 0.3;
        if (n < uEffects.y * 1.02) discard;
        float edge = 1.0 - smoothstep(0.0, uEffects2.z, n - uEffects.y * 1.02);
        c.rgb = mix(c.rgb, uEdgeColor, edge);
    }
    if (uEffects.z >= 0.0) {
        float w = max(uEffects2.x, 1e-3);
        float along = (vLocal.x + vLocal.y) * 0.5;
        float centre = uEffects.z * (1.0 + 2.0 * w) - w;
        float band = 1.0 - smoothstep(0.0, w, abs(along - centre));
        c.rgb += band * uEffects2.y * c.a;
    }
    if (c.a < uEffects2.w) discard;
    fragColor = c;
}
)";

// Mask pixels fainter than this are discarded, and a discarded pixel never reaches the stencil, so
// a mask takes the outline of its texture and not of its quad. Alpha 2 of 255 (0.0078) is dropped,
// 3 (0.0118) stays.
constexpr float kMaskAlphaClip = 0.01f;

bool SameState(const CanvasCommand& a, const CanvasCommand& b) {
    return a.texture == b.texture && a.clip == b.clip && (!a.clip || a.clipRect == b.clipRect) &&
           a.writesMask == b.writesMask && a.clearsMask == b.clearsMask && a.maskDepth == b.maskDepth &&
           a.additive == b.additive && a.material == b.material && !a.writesMask && !a.clearsMask;
}

}  // namespace

CanvasPainter::CanvasPainter(GpuResources& resources) : resources_(resources) {
    program_.Build("canvas", kVertexShader, kFragmentShader);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The element buffer binding is stored in the vertex array, unlike the array buffer's, so
    // Upload needs to bind only the latter again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(GpuResources::kPosition);
    glVertexAttribPointer(GpuResources::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(GpuResources::kColor);
    glVertexAttribPointer(GpuResources::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glEnableVertexAttribArray(GpuResources::kUv);
    glVertexAttribPointer(GpuResources::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glBindVertexArray(0);
}

CanvasPainter::~CanvasPainter() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// Scans the whole index list on the CPU, since the GPU would otherwise fetch past the vertex
// buffer. An empty list passes; the callers turn that away earlier.
bool CanvasPainter::IsValid(const std::vector<BatchVertex>& vertices, const std::vector<uint32_t>& indices) {
    for (uint32_t index : indices)
        if (index >= vertices.size()) return false;
    return true;
}

void CanvasPainter::Upload(const std::vector<BatchVertex>& vertices, const std::vector<uint32_t>& indices) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

void CanvasPainter::DrawWorldBatch(const WorldBatch& batch, const Mat4& viewProjection, RenderStats& stats) {
    if (!program_.valid() || batch.indices.empty()) return;
    if (!IsValid(batch.vertices, batch.indices)) {
        log::Error("A world batch has indices past its {} vertices; not drawn", batch.vertices.size());
        return;
    }
    program_.Use();
    program_.Set("uMatrix", viewProjection);
    // Neutral values, needed because a canvas may have left its own in the shared program: a
    // negative clip width and a negative shine location mean off.
    program_.Set("uRect", Vec4(0, 0, 1, 1));
    program_.Set("uTint", Vec4(1));
    program_.Set("uClip", Vec4(0, 0, -1, -1));
    program_.Set("uEffects", Vec4(0, 0, -1, 0));
    program_.Set("uEffects2", Vec4(0.15f, 0, 0.05f, 0));
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resources_.Upload(batch.texture.get()));

    glEnable(GL_BLEND);
    if (batch.shading == Shading::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Tested but not written: the scene hides these triangles, but they don't cut holes in each
    // other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);

    Upload(batch.vertices, batch.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += static_cast<int64_t>(batch.indices.size() / 3);
    glBindVertexArray(0);
}

// Sets the effect uniforms for one command. Without a material it leaves uRect alone, so
// DrawCanvas resets that itself. The command's index range must already be checked, as the loop
// reads vertices straight through it.
void CanvasPainter::ApplyMaterial(const Material* material, const CanvasBatch& canvas,
                                  const CanvasCommand& command) {
    if (!material) {
        program_.Set("uTint", Vec4(1));
        program_.Set("uEffects", Vec4(0, 0, -1, 0));
        program_.Set("uEffects2", Vec4(0.15f, 0, 0.05f, command.writesMask ? kMaskAlphaClip : 0.0f));
        return;
    }
    // The effects work across the command's own shape, whatever part of an atlas it shows.
    Vec2 low(INFINITY), high(-INFINITY);
    const uint32_t end = command.firstIndex + command.indexCount;
    for (uint32_t i = command.firstIndex; i < end; ++i) {
        const Vec3& p = canvas.vertices[canvas.indices[i]].position;
        low = glm::min(low, Vec2(p));
        high = glm::max(high, Vec2(p));
    }
    // A shape from (100, 200) to (300, 260) gives (100, 200, 200, 60), so its middle, (200, 230),
    // has vLocal (0.5, 0.5).
    program_.Set("uRect", Vec4(low, high - low));
    program_.Set("uTint", material->color.ToVec4());
    // Dissolve drops pixels whose noise is below 1.02 times its value, so 1 removes the whole
    // shape. The shine's centre runs from one width before the shape to one after: at width 0.15,
    // location 0 puts it at -0.15 and 1 at 1.15, so the band is out of sight at both ends.
    program_.Set("uEffects", Vec4(material->GetFloat("_Greyscale"), material->GetFloat("_Dissolve"),
                                  material->GetFloat("_ShineLocation", -1), material->GetFloat("_HsvShift")));
    program_.Set(
        "uEffects2",
        Vec4(material->GetFloat("_ShineWidth", 0.15f), material->GetFloat("_ShineStrength", 0.6f),
             material->GetFloat("_DissolveEdge", 0.06f), command.writesMask ? kMaskAlphaClip : 0.0f));
    const Color edge = material->emission.a > 0 ? material->emission : Color::Hex(0xFFC857);
    program_.Set("uEdgeColor", Vec3(edge.r, edge.g, edge.b));
}

void CanvasPainter::DrawCanvas(const CanvasBatch& canvas, const Mat4& viewProjection, Vec2 targetSize,
                               RenderStats& stats) {
    if (!program_.valid() || canvas.indices.empty() || canvas.commands.empty()) return;
    if (!IsValid(canvas.vertices, canvas.indices)) {
        log::Error("A canvas has indices past its {} vertices; not drawn", canvas.vertices.size());
        return;
    }
    const Vec2 size = glm::max(canvas.size, Vec2(1));
    // An overlay ignores the camera: on a 1080x1920 canvas (0, 0) is the bottom left of the
    // viewport and (540, 960) its centre.
    const Mat4 matrix = canvas.worldSpace
                            ? viewProjection * canvas.worldMatrix
                            : glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -100000.0f, 100000.0f);
    program_.Use();
    program_.Set("uMatrix", matrix);
    program_.Set("uTexture", 0);
    program_.Set("uClip", Vec4(0, 0, -1, -1));
    program_.Set("uRect", Vec4(0, 0, size));
    program_.Set("uEdgeColor", Vec3(1, 0.78f, 0.34f));
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (canvas.worldSpace) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // glClear obeys the scissor box and the stencil write mask, so both are opened first;
    // otherwise old mask values could survive in part of the target.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    Upload(canvas.vertices, canvas.indices);

    const Vec2 toTarget = targetSize / size;
    const uint32_t indexTotal = static_cast<uint32_t>(canvas.indices.size());
    const std::vector<CanvasCommand>& commands = canvas.commands;
    for (size_t i = 0; i < commands.size();) {
        CanvasCommand command = commands[i++];
        // Compared by subtraction because the sum could wrap: first 10 plus count 4294967295 is 9
        // in 32 bits, which would pass for a total of 12.
        if (command.firstIndex > indexTotal || command.indexCount > indexTotal - command.firstIndex) {
            log::Error("A canvas command draws indices {}..{} of {}; skipped", command.firstIndex,
                       command.firstIndex + command.indexCount, indexTotal);
            continue;
        }
        // Neighbouring commands in the same state are drawn as one.
        while (i < commands.size() && SameState(command, commands[i]) &&
               commands[i].firstIndex == command.firstIndex + command.indexCount &&
               commands[i].indexCount <= indexTotal - commands[i].firstIndex && !command.material) {
            // Runs 0..5 and 6..11 become one draw of 12 indices. Only directly following runs
            // join, so the painting order stays; one with a material stays alone because its
            // effects span its own shape.
            command.indexCount += commands[i++].indexCount;
        }
        if (command.indexCount == 0) continue;

        const Material* material = command.material;
        Texture* texture =
            command.texture ? command.texture.get() : (material ? material->texture.get() : nullptr);
        glBindTexture(GL_TEXTURE_2D, resources_.Upload(texture));
        // An earlier command with a material may have narrowed it.
        if (!material) program_.Set("uRect", Vec4(0, 0, size));
        ApplyMaterial(material, canvas, command);

        if (command.additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        // The scissor box is aligned to the target's pixels, which a canvas turned in the world
        // need not be, so there the fragment shader clips instead.
        if (command.clip && !canvas.worldSpace) {
            glEnable(GL_SCISSOR_TEST);
            const Vec4 r = command.clipRect;
            // Rounded outwards so partly covered edge pixels stay: x 101 and width 50 at scale 0.5
            // span 50.5 to 75.5, giving 50 to 76.
            const int x0 = static_cast<int>(std::floor(r.x * toTarget.x));
            const int y0 = static_cast<int>(std::floor(r.y * toTarget.y));
            const int x1 = static_cast<int>(std::ceil((r.x + r.z) * toTarget.x));
            const int y1 = static_cast<int>(std::ceil((r.y + r.w) * toTarget.y));
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        program_.Set("uClip", command.clip && canvas.worldSpace ? command.clipRect : Vec4(0, 0, -1, -1));

        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (command.clearsMask) {
            glEnable(GL_STENCIL_TEST);
            // The mask written at depth n left n + 1 in its shape; this takes it back to n. Nested
            // masks must be cleared innermost first, since a pixel still at n + 2 fails the test
            // and keeps its value.
            glStencilFunc(GL_EQUAL, command.maskDepth + 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        } else if (command.writesMask) {
            glEnable(GL_STENCIL_TEST);
            // At depth 0 the pixels go from 0 to 1, at depth 1 from 1 to 2. Overlapping triangles
            // can't count twice, since a raised pixel no longer equals maskDepth. The shape is
            // also drawn in colour.
            glStencilFunc(GL_EQUAL, command.maskDepth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        } else if (command.maskDepth > 0) {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, command.maskDepth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else {
            glDisable(GL_STENCIL_TEST);
        }

        // The last argument is a byte offset into the bound index buffer: firstIndex 6 is byte 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
        ++stats.canvasDrawCalls;
        stats.triangles += command.indexCount / 3;
    }
    // A clearing command may come last, and its colour mask would blank later draws and clears.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
