#pragma once

#include "engine/Widgets/Graphic.h"

namespace Engine {

class Texture;

/// A texture that the game made, stretched over the rectangle; nothing while there is none.
class RawImage : public Graphic {
public:
    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture) { _texture = texture; }

    void Draw(DrawList& list, Color color) const override;

private:
    Ref<Texture> _texture;
};

}  // namespace Engine
