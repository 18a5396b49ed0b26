/*
 * Turns a pair of shader files into a linked OpenGL program and sets its uniforms by name. The
 * constructor compiles both stages behind a shared preamble, links them, and then records the
 * location of each active uniform. Set looks names up in that record and writes to whichever
 * program is current, so Use has to come first.
 */
#include "render/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/data/Resources.h"

namespace ribbon::render {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& preamble) {
    const std::string source = preamble + Content().ReadFile(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on for as long as it is attached

    // The shader can still be queried after its deletion because the program holds it.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw ContentError(fmt::format("{}: {}", file, Split(log.data(), '\n').front()));
}

} // namespace

Program::Program(std::string_view name, const std::vector<std::string_view>& switches) {
    // The version has to open the source, so the shader files must not state one themselves. A
    // switch such as STREAK becomes "#define STREAK".
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (const std::string_view defined : switches) preamble += fmt::format("#define {}\n", defined);
    // Restarts the line count, so that compile errors give lines of the shader file however many
    // switches precede it.
    preamble += "#line 1\n";

    const GLuint id = program.Id();
    Attach(id, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), preamble);
    Attach(id, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), preamble);
    glLinkProgram(id);

    std::array<char, 512> text{};
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(id, text.size(), nullptr, text.data());
        throw ContentError(fmt::format("shaders/{}: {}", name, Split(text.data(), '\n').front()));
    }

    GLint count = 0;
    // Uniforms that the linker dropped as unused are not listed. An array is listed as "name[0]"
    // and has to be set under that name.
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, text.size(), nullptr, &size, &type, text.data());
        locations.emplace_back(text.data(), glGetUniformLocation(id, text.data()));
    }
}

void Program::Use() const {
    glUseProgram(program.Id());
}

// The argument's type picks the overload and has to suit the shader's: OpenGL rejects an int for a
// float uniform.
void Program::Set(std::string_view uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Program::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

// glm stores matrices column by column, as OpenGL reads them, so nothing is transposed.
void Program::Set(std::string_view uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

int Program::Location(std::string_view uniform) const {
    for (const auto& [name, location] : locations) {
        if (name == uniform) return location;
    }
    // OpenGL silently ignores a value set at location -1.
    return -1;
}

} // namespace ribbon::render
