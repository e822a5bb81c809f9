#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Asset.h"

namespace Engine {

class Node;
class Reader;

/// Named values for a shader's uniforms.
class PropertyBlock {
public:
    struct Property {
        std::string name;
        std::array<float, 4> value{};
        bool isVector = false;
    };

    void SetFloat(std::string_view name, float value) { Set(name, {value}, false); }
    void SetVector(std::string_view name, std::array<float, 4> value) { Set(name, value, true); }
    /// Zero when it was never set.
    float GetFloat(std::string_view name) const;
    std::span<const Property> All() const { return _properties; }
    void Clear() { _properties.clear(); }

    /// A map from names to numbers.
    void Read(const Node& node, Reader& reader);

private:
    void Set(std::string_view name, std::array<float, 4> value, bool isVector);

    std::vector<Property> _properties;
};

/// Shaders, one to a pass, and the values they are given. A text material has only values.
class Material : public Asset {
public:
    void Describe(Fields& fields) override;

    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return _properties.GetFloat(name); }
    const PropertyBlock& Properties() const { return _properties; }

    int PassCount() const { return static_cast<int>(_passes.size()); }
    const std::string& ShaderOf(int pass) const { return _passes.at(pass).shader; }

private:
    /// Written as the name of a fragment shader in the content's shaders folder.
    struct Pass {
        std::string shader;

        void Read(const Node& node, Reader& reader);
    };

    std::vector<Pass> _passes;
    PropertyBlock _properties;
};

}  // namespace Engine
