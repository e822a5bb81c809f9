#pragma once

#include <string_view>

#include "engine/Widgets/Graphic.h"

namespace Engine {

class Material;
class Sprite;

/// Covers its rectangle but for a round hole in the middle. Its material says how large the hole is: none at 0,
/// and at 1 large enough to clear the corners.
class WipeImage final : public Graphic {
public:
    static constexpr std::string_view CircleSize = "_CircleSize";

    void Describe(Fields& fields) override;

    Material& GetMaterial() const { return *_material; }
    void Draw(DrawList& list, Color color) const override;

private:
    Ref<Material> _material;
    Ref<Sprite> _hole;  ///< A square with a round hole that all but touches its sides.
};

}  // namespace Engine
