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

/// The vertex stage of passes that need only where instanced meshes land (the outline mask,
/// the shadow depth): positions at location 0, the model matrix per instance at 2 to 5.
inline constexpr const char* kInstancedPositionVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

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
