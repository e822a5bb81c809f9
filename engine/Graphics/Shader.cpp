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

/// Compiles one stage into a program; what the compiler objects to, if anything.
std::string Attach(GLuint program, GLenum stage, const std::string& path) {
    std::ifstream file(path);
    const std::string source(std::istreambuf_iterator<char>(file), {});
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    Complaint complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glDeleteShader(shader);
    return complaint.data();
}

}  // namespace

std::string Shader::PathOf(const std::string& name) {
    return ShaderFolder() + name + ".frag";
}

Shader::Shader(const std::string& name) : _program(glCreateProgram()) {
    std::string complaints = Attach(_program, GL_VERTEX_SHADER, ShaderFolder() + "quad.vert");
    complaints += Attach(_program, GL_FRAGMENT_SHADER, PathOf(name));
    glLinkProgram(_program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) return;
    Complaint linker{};
    glGetProgramInfoLog(_program, linker.size(), nullptr, linker.data());
    glDeleteProgram(_program);
    throw ContentError(Format("{0}: {1}{2}", PathOf(name), complaints, std::string(linker.data())));
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

void Shader::Apply(const PropertyBlock& properties) const {
    for (const PropertyBlock::Property& property : properties.All()) {
        const GLint location = glGetUniformLocation(_program, property.name.c_str());
        if (property.isVector) {
            glUniform4fv(location, 1, property.value.data());
        } else {
            glUniform1f(location, property.value[0]);
        }
    }
}

}  // namespace Engine
