/*
 * Turns meshes and textures into GL objects and keeps the two in step by comparing the version
 * held in a GpuSlot with that of the data. Mesh handles are positions in meshes_ plus one, so 0
 * can mean none, while texture handles are the GL names themselves. Uploaded and streamed meshes
 * share AllocateMesh and one vertex layout; render targets take their storage from AllocateTexture
 * and get a framebuffer in targets_ on first use. Handles that slots gave up come in through
 * CollectReturned, which passes them to FreeMesh or FreeTexture. Work that reaches GL needs this
 * device's context to be current.
 */
#include "engine/render/GpuResources.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"

namespace engine {
namespace {

using MeshVertex = GpuResources::Vertex;
// 12 bytes of position, 12 of normal, 4 of colour and 8 of uv make 36 with no padding. The size is
// the stride in AllocateMesh, and vertex arrays are copied to the GPU just as they lie in memory.
static_assert(sizeof(MeshVertex) == 36);

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

GpuResources::~GpuResources() {
    Clear();
}

const GpuResources::GpuMesh* GpuResources::Upload(Mesh& mesh) {
    uint32_t handle = mesh.gpu.HandleOn(device_);
    if (handle != 0 && mesh.gpu.version() == mesh.version) {
        // An up-to-date entry with no indices was empty or refused when last examined, so null is
        // returned without checking the data again.
        const GpuMesh& ready = meshes_[handle - 1];
        return ready.indexCount > 0 ? &ready : nullptr;
    }
    if (handle == 0) {
        handle = AllocateMesh();
        // If the slot held a handle from another device, Set gives it back to that one first.
        // Version 0 stands only until SetVersion below.
        mesh.gpu.Set(device_, GpuSlot::Kind::Mesh, handle, 0);
    }
    GpuMesh& target = meshes_[handle - 1];
    // Recorded before the checks, so a bad mesh is logged once per version and not every frame. As
    // indexCount stays 0 until the buffers are filled, the early returns below leave an entry that
    // reads as nothing to draw.
    mesh.gpu.SetVersion(mesh.version);
    target.indexCount = 0;

    const size_t count = mesh.positions.size();
    // An index past the end would make the GPU read outside the vertex buffer: with 4 vertices the
    // highest one allowed is 3.
    for (uint32_t index : mesh.indices) {
        if (index >= count) {
            log::Error("Mesh '{}' has index {} past its {} vertices; not drawn", mesh.name, index, count);
            return nullptr;
        }
    }
    if (mesh.indices.empty() || count == 0) return nullptr;

    // Missing or short attribute lists are filled in rather than read past.
    std::vector<Vec3> computedNormals;
    const std::vector<Vec3>* normals = &mesh.normals;
    // Normals are used only when there is exactly one per vertex; otherwise the whole list is
    // computed on a temporary mesh, which leaves the caller's mesh unchanged.
    if (mesh.normals.size() != count) {
        Mesh copy;
        copy.positions = mesh.positions;
        copy.indices = mesh.indices;
        copy.RecalculateNormals();
        computedNormals = std::move(copy.normals);
        normals = &computedNormals;
    }
    std::vector<MeshVertex> vertices(count);
    // Starting at a real vertex keeps the box tight; starting at the origin would stretch the
    // bounds of a mesh that lies far from it.
    target.bounds = {mesh.positions.front(), mesh.positions.front()};
    for (size_t i = 0; i < count; ++i) {
        MeshVertex& v = vertices[i];
        v.position = mesh.positions[i];
        v.normal = (*normals)[i];
        // Colours and uvs are filled in one by one, unlike normals: with 2 colours for 4 vertices,
        // the last 2 take the default Color.
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{};
        v.color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        target.bounds.Encapsulate(v.position);
    }
    // The element buffer binding belongs to whichever vertex array is bound, so binding 0 first
    // keeps the lines below from changing another mesh's index buffer. This mesh's vertex array
    // remembers its buffers from AllocateMesh, and refilling them keeps their names.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, target.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, target.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    target.indexCount = static_cast<uint32_t>(mesh.indices.size());
    return &target;
}

// Reuses a freed entry if there is one, else adds one at the end: the first mesh makes the size 1,
// gets handle 1 and lies at index 0.
uint32_t GpuResources::AllocateMesh() {
    uint32_t handle = 0;
    if (!freeMeshes_.empty()) {
        handle = freeMeshes_.back();
        freeMeshes_.pop_back();
    } else {
        meshes_.emplace_back();
        handle = static_cast<uint32_t>(meshes_.size());
    }
    GpuMesh& made = meshes_[handle - 1];
    glGenVertexArrays(1, &made.vertexArray);
    glGenBuffers(1, &made.vertexBuffer);
    glGenBuffers(1, &made.indexBuffer);
    glBindVertexArray(made.vertexArray);
    // glVertexAttribPointer records the array buffer bound at that moment, and the vertex array
    // records the element buffer, so both are bound before the attributes are described. Later
    // uploads then need no attribute setup.
    glBindBuffer(GL_ARRAY_BUFFER, made.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kColor);
    // GL_TRUE makes the shader see bytes as 0 to 1, so 255 arrives as 1.0 and undoes the scaling
    // in ToByte.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    return handle;
}

const GpuResources::GpuMesh* GpuResources::Stream(uint32_t& handle, const std::vector<Vertex>& vertices,
                                                  const std::vector<uint32_t>& indices) {
    // A new entry is made when the handle is 0, lies past the end or names a freed entry, whose
    // vertexArray FreeMesh has set to 0. Indices are not checked here as they are in Upload, so
    // the caller must keep them below the vertex count.
    if (handle == 0 || handle > meshes_.size() || meshes_[handle - 1].vertexArray == 0)
        handle = AllocateMesh();
    GpuMesh& target = meshes_[handle - 1];
    // A frame with nothing to draw only resets the count; the entry and its buffers stay for the
    // next frame.
    target.indexCount = 0;
    if (vertices.empty() || indices.empty()) return nullptr;
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, target.vertexBuffer);
    // glBufferData gives the buffer fresh storage each time, so the driver need not wait for draws
    // still reading the previous contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, target.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    target.indexCount = static_cast<uint32_t>(indices.size());
    return &target;
}

void GpuResources::ReleaseStream(uint32_t& handle) {
    FreeMesh(handle);
    handle = 0;
}

uint32_t GpuResources::WhiteTexture() {
    if (white_ == 0) {
        const uint32_t white = 0xFFFFFFFFu;
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        // The default minifying filter expects mipmaps, and a texture lacking them is incomplete
        // and samples as black. GL_NEAREST is content with this single level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

// Leaves the new texture bound, which both callers rely on when they set its filters and wrapping.
// A render target gets storage without pixels, since its picture comes from drawing.
uint32_t GpuResources::AllocateTexture(Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.renderTarget ? nullptr : texture.pixels().data());
    texture.gpu.Set(device_, GpuSlot::Kind::Texture, name, texture.version());
    texture.gpuHandle = name;
    ++textures_;
    return name;
}

uint32_t GpuResources::Upload(Texture* texture) {
    if (!texture) return WhiteTexture();
    uint32_t name = texture->gpu.HandleOn(device_);
    // A render target's picture lives on the GPU, so its pixels are not uploaded over it. One that
    // has no texture here yet is made by Target, which clears it, so sampling it gives transparent
    // black.
    if (texture->renderTarget) {
        if (name == 0) name = Target(*texture).texture;
        return name;
    }
    if (name != 0 && texture->gpu.version() == texture->version()) return name;
    if (name == 0) {
        name = AllocateTexture(*texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width(), texture->height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture->pixels().data());
        texture->gpu.SetVersion(texture->version());
    }
    const bool mipmaps = texture->mipmaps;
    const GLint magnify = texture->filterLinear ? GL_LINEAR : GL_NEAREST;
    // Mipmap filters are chosen only when the levels are generated below. Magnifying has no mipmap
    // modes, so it takes the plain filter.
    const GLint minify =
        mipmaps ? (texture->filterLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Runs after the new pixels are in place because the smaller levels are computed from them;
    // skipped on a second upload, they would still show the old picture.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture->uploadedVersion = texture->version();
    return name;
}

GpuResources::GpuTarget GpuResources::Target(Texture& texture) {
    // Set before AllocateTexture, which then reserves storage without reading the pixels, and it
    // makes later Upload calls leave the drawn picture alone.
    texture.renderTarget = true;
    uint32_t name = texture.gpu.HandleOn(device_);
    if (name == 0) {
        name = AllocateTexture(texture);
        const GLint filter = texture.filterLinear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Looking up a new name adds an empty entry; its framebuffer of 0 marks it as not yet built,
    // so the block below runs once per texture.
    TargetBuffers& buffers = targets_[name];
    if (buffers.framebuffer == 0) {
        // A target can be made in the middle of a draw (a canvas samples a texture no camera
        // has drawn yet): whatever was bound is bound again afterwards.
        GLint boundFramebuffer = 0;
        GLint viewport[4] = {0, 0, 0, 0};
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGenFramebuffers(1, &buffers.framebuffer);
        glGenRenderbuffers(1, &buffers.depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers.depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.width(), texture.height());
        glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  buffers.depthStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log::Error("Render texture '{}' ({}x{}) cannot be drawn into", texture.name(), texture.width(),
                       texture.height());
        buffers.width = texture.width();
        buffers.height = texture.height();
        // A new target starts transparent rather than with whatever the memory held.
        glViewport(0, 0, buffers.width, buffers.height);
        // A scissor rectangle or colour mask left by the interrupted draw would confine the clear
        // to part of the target.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    return {buffers.framebuffer, name, buffers.width, buffers.height};
}

void GpuResources::ReadBack(Texture& texture) {
    const GpuTarget target = Target(texture);
    std::vector<Color32> pixels(static_cast<size_t>(target.width) * target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // Rows are width times 4 bytes, so an alignment of 4 adds no padding and the picture fits the
    // vector exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    texture.SetPixels(std::move(pixels));
    texture.Apply();
    // The GPU copy already holds these pixels.
    texture.gpu.SetVersion(texture.version());
    texture.uploadedVersion = texture.version();
}

void GpuResources::FreeMesh(uint32_t handle) {
    if (handle == 0 || handle > meshes_.size()) return;
    GpuMesh& mesh = meshes_[handle - 1];
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    // Zeroing the entry is what tells Stream and Clear that it is free, and pushing the handle
    // lets AllocateMesh use it again.
    mesh = {};
    freeMeshes_.push_back(handle);
}

// GL may give a deleted name to a later texture, so the targets_ entry has to go too; otherwise
// Target would find the old framebuffer under the new texture's name.
void GpuResources::FreeTexture(uint32_t name) {
    if (auto it = targets_.find(name); it != targets_.end()) {
        glDeleteFramebuffers(1, &it->second.framebuffer);
        glDeleteRenderbuffers(1, &it->second.depthStencil);
        targets_.erase(it);
    }
    glDeleteTextures(1, &name);
    if (textures_ > 0) --textures_;
}

void GpuResources::CollectReturned() {
    for (const GpuSlot::Returned& returned : GpuSlot::TakeReturned(device_)) {
        if (returned.kind == GpuSlot::Kind::Mesh)
            FreeMesh(returned.handle);
        else
            FreeTexture(returned.handle);
    }
}

void GpuResources::Clear() {
    (void)GpuSlot::TakeReturned(device_);
    // Entries already freed are skipped by their zero vertexArray.
    for (uint32_t handle = 1; handle <= meshes_.size(); ++handle)
        if (meshes_[handle - 1].vertexArray != 0) FreeMesh(handle);
    meshes_.clear();
    freeMeshes_.clear();
    for (auto& [name, buffers] : targets_) {
        glDeleteFramebuffers(1, &buffers.framebuffer);
        glDeleteRenderbuffers(1, &buffers.depthStencil);
    }
    targets_.clear();
    if (white_ != 0) glDeleteTextures(1, &white_);
    // With the lists empty and this at 0, the destructor's Clear finds nothing to delete after an
    // earlier one.
    white_ = 0;
    textures_ = 0;
}

}  // namespace engine
