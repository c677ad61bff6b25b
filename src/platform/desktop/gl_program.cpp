/*
 * Builds a program from two shader texts and sets its uniforms by name. Build leaves either a
 * linked program or the empty state, and empties the location cache that Location fills on demand.
 * The Set overloads write to whichever program is in use, so Use must come before them.
 */
#include "platform/desktop/gl_program.h"

#include "platform/app/log.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Returns 0 after logging the driver's messages, with the failed shader already deleted. The
// length is passed along, so the source need not end in a zero byte.
GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // A driver may report a log length of 0; one byte is still reserved, so the buffer is never
    // empty.
    std::string log(static_cast<std::size_t>(std::max(logLength, 1)), '\0');
    glGetShaderInfoLog(shader, logLength, nullptr, log.data());
    Debug::LogErrorf("shader {} ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                     log.c_str());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

// The old program goes first, so a failed rebuild leaves the object empty rather than holding the
// earlier program.
bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
    // Locations belong to one linked program and may differ in the next.
    locations_.clear();
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even when the vertex stage has failed, so one run logs the errors of both.
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes away together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint logLength = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
        std::string log(static_cast<std::size_t>(std::max(logLength, 1)), '\0');
        glGetProgramInfoLog(program, logLength, nullptr, log.data());
        Debug::LogErrorf("shader {}: link failed: {}", name, log.c_str());
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

GLint GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // A missing name is cached as -1 too, so it costs one driver query and no more. OpenGL
    // silently ignores writes to location -1, which lets callers set uniforms the shader does not
    // have.
    const GLint location = program_ ? glGetUniformLocation(program_, uniform) : -1;
    locations_.emplace(uniform, location);
    return location;
}

void GlProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, glm::vec2 value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, glm::vec3 value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, glm::vec4 value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    // No transpose is needed: glm stores matrices by column, as OpenGL expects.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
