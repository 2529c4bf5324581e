#pragma once
// A linked GLSL ES 3.00 program made from vertex and fragment source with a list of
// #defines, and the uniform locations looked up once. Used only inside the renderer.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"

namespace engine {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure logs the driver's message and returns false.
    bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = {});
    bool valid() const { return program_ != 0; }
    void Use() const;

    // -1 when the program has no such uniform (the setters then do nothing).
    int Location(const char* uniform);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, const Vec2& value);
    void Set(const char* uniform, const Vec3& value);
    void Set(const char* uniform, const Vec4& value);
    void Set(const char* uniform, const Mat4& value);

  private:
    uint32_t program_ = 0;
    std::string name_;
    std::unordered_map<const char*, int> locations_;  // keyed by the literal's address
};

}  // namespace engine
