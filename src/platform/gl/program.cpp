/*
 * Builds a shader program from two source files and sets its uniforms by name. The constructor
 * compiles and attaches both stages, then links, and throws with the driver's log if a step fails,
 * so a finished object can always be used. `Set` writes to whichever program is in use but looks
 * the name up in this one, so `Use` must come first.
 */
#include "platform/gl/program.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

using Log = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read the shader {}", file));
    std::ostringstream source;
    // The version has to stand on the very first line, so the shader files must not have one of
    // their own. The line directive restarts the count, so that the compiler's messages give line
    // numbers as in the file.
    source << "#version 300 es\nprecision highp float;\n" << defines << "\n#line 1\n" << stream.rdbuf();
    const std::string text = source.str();
    const char* start = text.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Log log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: being attached, it lives as long as the program holds
    // it. The log is read before this, and the failure is thrown after it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("{}: {}", file, log.data()));
}

}  // namespace

Program::Program(const std::filesystem::path& stem, std::string_view defines) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, stem.string() + ".vert", defines);
    Attach(_name, GL_FRAGMENT_SHADER, stem.string() + ".frag", defines);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    // A compile error names the file, but a link error concerns both stages, so it carries the
    // stem. Logs longer than the array are cut short.
    Log log{};
    glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("{}: {}", stem.string(), log.data()));
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

void Program::Set(const char* name, bool value) const {
    // GLSL booleans have no call of their own and are set as integers, 0 for false.
    glUniform1i(Location(name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Program::Set(const char* name, engine::Vec2 value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(const char* name, engine::Vec3 value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(const char* name, engine::Vec4 value) const {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, engine::Color value) const {
    glUniform3f(Location(name), value.r, value.g, value.b);
}

void Program::Set(const char* name, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0][0]);
}

void Program::Set(const char* name, const engine::Mat4& value) const {
    // Not transposed, because glm stores matrices column by column, as OpenGL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
}

GLint Program::Location(const char* name) const {
    // Gives -1 for a name that the linked program does not use, and OpenGL ignores a value set
    // there. So a uniform that one variant of a shader drops may still be set, but a misspelt name
    // goes unnoticed too.
    return glGetUniformLocation(_name, name);
}

}  // namespace platform
