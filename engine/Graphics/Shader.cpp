/*
 * Builds a program from the common vertex shader and a named fragment shader, and hands it uniform
 * values. The constructor compiles both stages and then links them, and a failure at either step
 * becomes a `ContentError`. `Use` has to come before `Apply`, since OpenGL sets uniforms on the
 * program in use.
 */
#include "engine/Graphics/Shader.h"

#include <array>
#include <fstream>
#include <iterator>

#include <GLES3/gl3.h>

#include "engine/Core/Folders.h"
#include "engine/Core/Format.h"
#include "engine/Core/Global.h"
#include "engine/Core/Node.h"
#include "engine/Graphics/Material.h"

namespace Engine {
namespace {

using Complaint = std::array<char, 1024>;

std::string ShaderFolder() {
    return Global<Folders>().content + "/shaders/";
}

[[noreturn]] void Reject(const std::string& path, const Complaint& complaint) {
    const std::string_view lines = complaint.data();
    // Only the first line of the log is kept. Without a line break `find` gives `npos`, and the
    // whole text stays.
    throw ContentError(Format("{0}: {1}", path, lines.substr(0, lines.find('\n'))));
}

/// Compiles one stage into a program.
void Attach(GLuint program, GLenum stage, const std::string& path) {
    std::ifstream file(path);
    // A file that cannot be opened reads as empty too, so one check covers both cases.
    const std::string source(std::istreambuf_iterator<char>(file), {});
    // Some drivers crash when they link an empty stage.
    if (source.empty()) throw ContentError(Format("{0}: cannot be read", path));
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Filled with zeros, so it is a valid empty string even if the driver writes nothing.
    Complaint complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // The shader is only marked for deletion here, and OpenGL keeps it as long as it is attached
    // to the program.
    glDeleteShader(shader);
    if (isCompiled == GL_FALSE) Reject(path, complaint);
}

}  // namespace

std::string Shader::PathOf(const std::string& name) {
    return ShaderFolder() + name + ".frag";
}

Shader::Shader(const std::string& name) : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, ShaderFolder() + "quad.vert");
    Attach(_program, GL_FRAGMENT_SHADER, PathOf(name));
    glLinkProgram(_program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) return;
    Complaint linker{};
    glGetProgramInfoLog(_program, linker.size(), nullptr, linker.data());
    // The destructor does not run when a constructor throws, so the program is deleted here.
    glDeleteProgram(_program);
    Reject(PathOf(name), linker);
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

void Shader::Apply(const PropertyBlock& properties) const {
    for (const PropertyBlock::Property& property : properties.All()) {
        // The location is -1 for a name that the program does not use, and OpenGL ignores values
        // set there.
        const GLint location = glGetUniformLocation(_program, property.name.c_str());
        // The call has to match the uniform's type: `SetVector` values need a vec4, `SetFloat`
        // values a float.
        if (property.isVector) {
            glUniform4fv(location, 1, property.value.data());
        } else {
            glUniform1f(location, property.value[0]);
        }
    }
}

}  // namespace Engine
