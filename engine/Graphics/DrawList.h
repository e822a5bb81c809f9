#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/ScreenQuad.h"

namespace Engine {

class Atlas;
class Camera;
class Sprite;
struct AtlasRegion;

/// The direction in which a filled sprite grows: from the left, or from the bottom.
enum class FillMethod { Horizontal, Vertical };

constexpr auto NamesOf(FillMethod) {
    return std::array{"horizontal", "vertical"};
}

/// Receives what a `Drawable` shows to one camera. An `area` is given in a space that `toWorld` maps into the world,
/// and in which slices and tiles keep the size in pixels at which they were drawn.
class DrawList {
public:
    /// Adds to `quads`, whose pixels count from the bottom left of `picture`.
    DrawList(const Camera& camera, const PixelRect& picture, Atlas& atlas, std::vector<ScreenQuad>& quads);

    const Camera& GetCamera() const { return _camera; }

    /// Confines what follows to a rectangle of the world, or with none, to the camera's view.
    void SetClip(const std::optional<Rect>& worldRect);

    /// At its own size in world units, around its pivot.
    void DrawSprite(const Sprite& sprite, const Transform& toWorld, Color color);
    void DrawStretched(const Sprite& sprite, const Rect& area, const Transform& toWorld, Color color);
    /// Stretches only the middle. Borders that do not fit shrink together, so round ends stay round.
    void DrawSliced(const Sprite& sprite, const Rect& area, const Transform& toWorld, Color color);
    /// Repeats it from the bottom left.
    void DrawTiled(const Sprite& sprite, const Rect& area, const Transform& toWorld, Color color);
    /// The first `amount`, from 0 to 1, of what `DrawSliced` would show.
    void DrawFilled(const Sprite& sprite, const Rect& area, const Transform& toWorld, Color color, FillMethod method,
                    float amount);
    void DrawTexture(const Texture& texture, const Rect& area, const Transform& toWorld, Color color);
    /// A plain rectangle of colour.
    void DrawRectangle(const Rect& area, const Transform& toWorld, Color color);

    // For those who make their own pictures, as text does.

    Atlas& GetAtlas() const { return _atlas; }
    bool IsVisible(const Rect& area, const Transform& toWorld) const;
    /// Screen pixels to one unit of the space, along its more magnified axis.
    float Magnification(const Transform& toWorld) const;
    /// Draws a picture of the atlas with smooth edges.
    void DrawRegion(const AtlasRegion& region, const Rect& area, const Transform& toWorld, Color color);

private:
    /// The sprite's picture for an area in which each of its pixels covers `stretch`; none when it cannot be seen.
    const AtlasRegion* Fetch(const Sprite& sprite, const Rect& area, const Transform& toWorld, Vector2 stretch);
    void DrawSlices(const Sprite& sprite, const Rect& area, const Rect& shown, const Transform& toWorld, Color color);
    /// Draws the `part` of a picture, from (0, 0) to (1, 1), with edges that meet their neighbours without a seam.
    void DrawPart(const AtlasRegion& region, const Rect& part, const Rect& area, const Transform& toWorld, Color color);
    ScreenQuad Project(const Rect& area, const Transform& toWorld) const;
    void Add(const Texture& texture, const Rect& uv, const Rect& area, const Transform& toWorld, Color color);

    const Camera& _camera;
    Atlas& _atlas;
    std::vector<ScreenQuad>& _quads;
    Transform _worldToPixels;
    Rect _view;
    Rect _clip;
};

}  // namespace Engine
