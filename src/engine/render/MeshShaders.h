#pragma once
// The GLSL ES 3.00 source of the shaders that draw meshes, shared by the renderer's
// passes. The vertex shader reads the mesh attributes and a per-instance model matrix;
// the fragment shader is built lit with shadows, lit, or unlit by #defines.
namespace engine::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

}  // namespace engine::shaders
