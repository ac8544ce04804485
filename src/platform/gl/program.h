#pragma once

#include <filesystem>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "platform/gl/gl_object.h"

namespace platform {

/// A vertex and a fragment shader, linked. Uniforms are set on the program in use.
class Program {
public:
    /// Reads `stem`.vert and `stem`.frag, with `defines` before them. Throws what the compiler said.
    explicit Program(const std::filesystem::path& stem, std::string_view defines = "");
    Program(const Program&) = delete;
    ~Program();

    void Use() const;

    void Set(const char* name, bool value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, engine::Vec2 value) const;
    void Set(const char* name, engine::Vec3 value) const;
    void Set(const char* name, engine::Vec4 value) const;
    /// As a `vec3`.
    void Set(const char* name, engine::Color value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const engine::Mat4& value) const;

private:
    GLint Location(const char* name) const;

    GLuint _name = 0;
};

}  // namespace platform
