/*
 * Compiles vertex and fragment source, links them into one GL program, and sends values to its
 * uniforms. Build must succeed before the first setter call, since a lookup made without a program
 * is remembered as -1. Each setter finds its location through the shared cache and then writes to
 * whichever program is current, so Use has to come before Set. All of it, the destructor included,
 * needs the GL context to be current.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

// GL's length counts the closing zero, and may be 0 when there is no log; the buffer keeps at
// least one character either way.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text;
}

GLuint Compile(GLenum kind, std::string_view name, std::string_view defines, std::string_view body) {
    // The version line must come first; the defines follow it.
    const std::string source = "#version 300 es\n" + std::string(defines) + "\n" + std::string(body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // Returns 0 on failure, which GL never gives to a real shader, so Build can test for it.
    if (!ok) {
        log::Error("Shader '{}' ({}) does not compile: {}", name,
                   kind == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                          std::string_view defines) {
    name_ = name;
    GLuint vs = Compile(GL_VERTEX_SHADER, name, defines, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, name, defines, fragment);
    // Both stages are compiled before this test, so one run logs the errors of both.
    if (vs == 0 || fs == 0) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log::Error("Shader '{}' does not link: {}", name, InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    // Stored only after a good link, so a failed Build leaves program_ as it was.
    program_ = program;
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Location(const char* uniform) {
    // The key is the pointer, not the text: pass string literals, never a buffer whose contents
    // change.
    if (auto it = locations_.find(uniform); it != locations_.end()) return it->second;
    const int location = program_ ? glGetUniformLocation(program_, uniform) : -1;
    // A missing uniform is stored as -1 too, so GL is asked only once for each key.
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* uniform, float value) {
    if (int at = Location(uniform); at >= 0) glUniform1f(at, value);
}
void ShaderProgram::Set(const char* uniform, int value) {
    if (int at = Location(uniform); at >= 0) glUniform1i(at, value);
}
void ShaderProgram::Set(const char* uniform, const Vec2& value) {
    if (int at = Location(uniform); at >= 0) glUniform2fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const Vec3& value) {
    if (int at = Location(uniform); at >= 0) glUniform3fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const Vec4& value) {
    if (int at = Location(uniform); at >= 0) glUniform4fv(at, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const Mat4& value) {
    // GL_FALSE because glm already stores matrices by column, as GL expects.
    if (int at = Location(uniform); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
