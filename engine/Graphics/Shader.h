#pragma once

#include <string>

namespace Engine {

class PropertyBlock;

/// A fragment shader of the content, linked with the one vertex shader. It samples the texture "_BlitTexture".
class Shader {
public:
    static std::string PathOf(const std::string& name);

    /// Throws a `ContentError` with the compiler's complaint.
    explicit Shader(const std::string& name);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    /// Sets uniforms of the shader in use. Properties that it does not declare are ignored.
    void Apply(const PropertyBlock& properties) const;

private:
    unsigned _program = 0;
};

}  // namespace Engine
