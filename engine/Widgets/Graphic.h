#pragma once

#include "engine/Core/Color.h"
#include "engine/Widgets/Widget.h"

namespace Engine {

class DrawList;

/// Something that a canvas draws in its object's rectangle: one to an object, parents first.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Multiplies the colour's alpha; the product is held to 0..1.
    float RenderAlpha() const { return _renderAlpha; }
    void SetRenderAlpha(float alpha) { _renderAlpha = alpha; }
    /// Whether the pointer stops here. Controls take the pointer by themselves.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool takesHits) { _raycastTarget = takesHits; }

    virtual void Draw(DrawList& list, Color color) const = 0;
    /// The room it would like. Widths are settled before any height is asked for.
    virtual float PreferredSize(Axis /*axis*/) const { return 0; }

private:
    Color _color;
    float _renderAlpha = 1;
    bool _raycastTarget = false;
};

}  // namespace Engine
