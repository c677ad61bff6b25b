#pragma once
// A linked OpenGL shader program made from a vertex and a fragment shader (GLSL 3.30 core),
// with cached uniform locations. A program that does not compile logs its messages and stays
// empty; using an empty program draws nothing.

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false (logged with `name`) when either shader or the link fails.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    bool IsValid() const { return program_ != 0; }
    GLuint Id() const { return program_; }
    void Use() const { glUseProgram(program_); }

    /// The location of a uniform (-1 when the program has none of that name).
    GLint Location(const char* uniform);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, glm::vec2 value);
    void Set(const char* uniform, glm::vec3 value);
    void Set(const char* uniform, glm::vec4 value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
