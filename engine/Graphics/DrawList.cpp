/*
 * Turns sprites, textures and plain rectangles into screen quads for one camera, appended to the
 * caller's list in call order. For sprites, Fetch first finds or adds a picture of fitting
 * resolution in the atlas; the area, whole or in pieces, then goes through DrawPart or DrawRegion
 * to Add. Add projects it to pixels, drops what the clip hides and sets tint and scissor. A clip
 * stays in force until the next SetClip.
 */
#include "engine/Graphics/DrawList.h"

#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Sprite.h"

namespace Engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

/// No object has this id, so the atlas can keep the white picture under it.
constexpr Atlas::Key WhiteKey{};

/// Upright edges are crispest as they are; turned ones need a transparent frame to fade into, or they come out jagged.
bool IsTurned(const Transform& toWorld) {
    // Measured against right.x, so the scale of the object does not matter. A half turn still
    // counts as upright, a quarter turn as turned.
    constexpr float NegligibleSlope = 1e-5F;
    return std::abs(toWorld.right.y) > NegligibleSlope * std::abs(toWorld.right.x);
}

bool IsEmpty(const Rect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

Rect Grown(const Rect& rect, Vector2 margin) {
    return {rect.min - margin, rect.max + margin};
}

/// Where `part` lies in `to`, if it lies alike in `from`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
    const Vector2 scale = to.Size() / from.Size();
    // From 0..10 to 0..1, the part 0..5 becomes 0..0.5. A part that overhangs `from` overhangs
    // `to` in proportion, which DrawRegion uses; `from` must not have a size of zero.
    return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}

PixelRect ToPixels(const Rect& rect) {
    const int x = RoundToInt(rect.min.x);
    const int y = RoundToInt(rect.min.y);
    return {x, y, RoundToInt(rect.max.x) - x, RoundToInt(rect.max.y) - y};
}

Pixel Premultiplied(Color color) {
    const auto channel = [alpha = Clamp01(color.a)](float value) {
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * alpha * UINT8_MAX));
    };
    // The last channel is the alpha itself. Red 1 at alpha 0.2 gives 51 for both red and alpha.
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

/// The factor, at most 1, by which a sprite's borders must shrink to fit a size.
float BorderScale(const Sprite& sprite, Vector2 size) {
    const Vector2 borders = sprite.LeftBottomBorder() + sprite.RightTopBorder();
    // One factor serves both axes, so corners keep their proportions: borders of 20 in a width of
    // 10 give 0.5. An axis without borders is left out, as it would divide by zero.
    return std::min({1.0F, borders.x > 0 ? size.x / borders.x : 1, borders.y > 0 ? size.y / borders.y : 1});
}

}  // namespace

DrawList::DrawList(const Camera& camera, const PixelRect& picture, Atlas& atlas, std::vector<ScreenQuad>& quads)
    : _camera(camera), _atlas(atlas), _quads(quads), _worldToPixels(camera.WorldToScreen()) {
    const Vector2 corner = picture.ToRect().min;
    const Rect view = Intersection(camera.PixelViewport().ToRect(), picture.ToRect());
    // Pixels now count from the picture's corner: with a corner at x 100, screen pixel 150 becomes
    // 50. The view must move by the same amount to stay in the same space.
    _worldToPixels.origin -= corner;
    _view = _clip = {view.min - corner, view.max - corner};
}

void DrawList::SetClip(const std::optional<Rect>& worldRect) {
    // Starting again from the view makes each clip replace the last instead of narrowing it. A
    // rectangle outside the view leaves an empty clip, which hides everything.
    _clip = _view;
    if (!worldRect) return;
    _clip = Intersection(_view, {_worldToPixels.Point(worldRect->min), _worldToPixels.Point(worldRect->max)});
}

void DrawList::DrawSprite(const Sprite& sprite, const Transform& toWorld, Color color) {
    DrawStretched(sprite, sprite.Bounds(), toWorld, color);
}

void DrawList::DrawStretched(const Sprite& sprite, const Rect& area, const Transform& toWorld, Color color) {
    // The stretch is the size of one sprite pixel in the area: 100 pixels over a width of 200 give
    // 2. Full transparency is checked first, so that such a sprite is never read into the atlas.
    const AtlasRegion* region = color.a > 0 ? Fetch(sprite, area, toWorld, area.Size() / sprite.PixelSize()) : nullptr;
    if (region == nullptr) return;
    if (sprite.HasHardEdges() && !IsTurned(toWorld)) {
        DrawPart(*region, Whole, area, toWorld, color);
    } else {
        DrawRegion(*region, area, toWorld, color);
    }
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& area, const Transform& toWorld, Color color) {
    if (sprite.HasBorder()) {
        DrawSlices(sprite, area, area, toWorld, color);
    } else {
        DrawStretched(sprite, area, toWorld, color);
    }
}

void DrawList::DrawTiled(const Sprite& sprite, const Rect& area, const Transform& toWorld, Color color) {
    const AtlasRegion* region = color.a > 0 ? Fetch(sprite, area, toWorld, {1, 1}) : nullptr;
    if (region == nullptr) return;
    const Vector2 size = sprite.PixelSize();
    const Vector2 counts = area.Size() / size;
    // Counts may be fractional. An area 250 wide with tiles of 100 gives 2.5, hence three columns,
    // and the last shows 50 of its tile with texture coordinates 0 to 0.5.
    for (int row = 0; static_cast<float>(row) < counts.y; ++row) {
        for (int column = 0; static_cast<float>(column) < counts.x; ++column) {
            const Vector2 corner = area.min + Vector2Int{column, row}.ToVector2() * size;
            const Rect tile{corner, corner + size};
            const Rect shown = Intersection(tile, area);
            DrawPart(*region, Mapped(shown, tile, Whole), shown, toWorld, color);
        }
    }
}

void DrawList::DrawFilled(const Sprite& sprite, const Rect& area, const Transform& toWorld, Color color,
                          FillMethod method, float amount) {
    const Vector2 share = method == FillMethod::Horizontal ? Vector2{Clamp01(amount), 1} : Vector2{1, Clamp01(amount)};
    // The full area still sets the layout, and only the shown part is cut, so borders do not move
    // as the amount grows. An amount of 0 leaves an empty rectangle, for which Fetch returns null.
    DrawSlices(sprite, area, {area.min, area.min + area.Size() * share}, toWorld, color);
}

void DrawList::DrawTexture(const Texture& texture, const Rect& area, const Transform& toWorld, Color color) {
    Add(texture, Whole, area, toWorld, color);
}

void DrawList::DrawRectangle(const Rect& area, const Transform& toWorld, Color color) {
    const AtlasRegion* white = _atlas.Find(WhiteKey);
    if (white == nullptr) {
        // Large enough for the cell in its middle to count as solid.
        Bitmap picture(3 * Coverage::CellSize, 3 * Coverage::CellSize);
        std::ranges::fill(picture.Pixels(), Premultiplied({}));
        white = &_atlas.Add(WhiteKey, picture);
    }
    // Both texture corners are the centre of the picture, so the whole area samples a single
    // point.
    Add(*white->texture, {white->uv.Center(), white->uv.Center()}, area, toWorld, color);
}

bool DrawList::IsVisible(const Rect& area, const Transform& toWorld) const {
    // Tests the bounding box, so a turned area may count as visible when only a corner of its box
    // touches the clip.
    const ScreenQuad quad = Project(area, toWorld);
    return !IsEmpty(Intersection({quad.Min(), quad.Max()}, _clip));
}

float DrawList::Magnification(const Transform& toWorld) const {
    // WorldToScreen scales both axes alike without turning, so right.x alone is the pixels per
    // world unit. At 60 of them, an object scaled 2 by 1 gives 120.
    return _worldToPixels.right.x * std::max(toWorld.right.Length(), toWorld.up.Length());
}

void DrawList::DrawRegion(const AtlasRegion& region, const Rect& area, const Transform& toWorld, Color color) {
    // Reaching into the transparent frame lets the edge fade out.
    const Rect uv = Grown(region.uv, region.isFramed ? region.Texel() / 2 : Vector2{});
    // The area grows in proportion to the texture coordinates, so the picture itself stays in
    // place. Ten texels over a width of 20 gain 1 on either side.
    Add(*region.texture, uv, Mapped(uv, region.uv, area), toWorld, color);
}

const AtlasRegion* DrawList::Fetch(const Sprite& sprite, const Rect& area, const Transform& toWorld, Vector2 stretch) {
    // Comes before the atlas is asked, so that sprites out of view are not read or given room
    // there.
    if (IsEmpty(area) || !IsVisible(area, toWorld)) return nullptr;
    const int level = sprite.LevelFor(Magnification(toWorld * Transform::From({}, 0, stretch)));
    const bool needsFrame = sprite.HasHardEdges() && IsTurned(toWorld);
    // The lowest bit tells framed from plain, so both can exist for one level: level 3 gives 6
    // plain and 7 framed.
    const Atlas::Key key{sprite.InstanceId(), static_cast<std::uint64_t>(2 * level + (needsFrame ? 1 : 0))};
    if (const AtlasRegion* region = _atlas.Find(key)) return region;
    const Bitmap picture = sprite.ReadLevel(level);
    return needsFrame ? &_atlas.AddFramed(key, picture) : &_atlas.Add(key, picture);
}

void DrawList::DrawSlices(const Sprite& sprite, const Rect& area, const Rect& shown, const Transform& toWorld,
                          Color color) {
    const float scale = BorderScale(sprite, area.Size());
    // With borders, the level follows the scale of the border pixels, which only ever shrink;
    // without them, it follows the stretch of the whole sprite.
    const Vector2 stretch = sprite.HasBorder() ? Vector2{scale, scale} : area.Size() / sprite.PixelSize();
    const AtlasRegion* region = color.a > 0 ? Fetch(sprite, shown, toWorld, stretch) : nullptr;
    if (region == nullptr) return;

    const Vector2 low = sprite.LeftBottomBorder();
    const Vector2 high = sprite.RightTopBorder();
    // One texel of the picture, as a fraction of it. The margin is the same distance in the area:
    // a picture 32 wide of a sprite 64 wide gives 1/32, or 2 sprite pixels. Turned outer edges
    // thus have room to fade.
    const Vector2 bleed = IsTurned(toWorld) && region->isFramed ? Whole.max / region->size : Vector2{};
    const Vector2 margin = bleed * sprite.PixelSize() * stretch;
    // Cuts and sources run in parallel, four lines to an axis for three pieces. A sprite 40 wide
    // with borders of 10, over 0 to 100 without bleed, is cut at 0, 10, 90 and 100 and sampled at
    // 0, 0.25, 0.75 and 1.
    const std::array cuts{area.min - margin, area.min + low * scale, area.max - high * scale, area.max + margin};
    const std::array sources{-bleed, low / sprite.PixelSize(), Whole.max - high / sprite.PixelSize(),
                             Whole.max + bleed};
    for (std::size_t row = 0; row + 1 < cuts.size(); ++row) {
        for (std::size_t column = 0; column + 1 < cuts.size(); ++column) {
            const auto cell = [row, column](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect piece = Intersection(cell(cuts), Grown(shown, margin));
            // Borders that fill the area leave a middle of no size. It must be skipped before
            // Mapped, which would divide by that size.
            if (!IsEmpty(piece)) DrawPart(*region, Mapped(piece, cell(cuts), cell(sources)), piece, toWorld, color);
        }
    }
}

// A part may overhang (0, 0) to (1, 1), as DrawSlices asks for when it bleeds; it then does reach
// the frame.
void DrawList::DrawPart(const AtlasRegion& region, const Rect& part, const Rect& area, const Transform& toWorld,
                        Color color) {
    // Stopping at the middle of the outermost texels keeps the transparent frame out.
    const Rect inside = Grown(region.uv, region.isFramed ? region.Texel() / -2 : Vector2{});
    Add(*region.texture, Mapped(part, Whole, inside), area, toWorld, color);
}

ScreenQuad DrawList::Project(const Rect& area, const Transform& toWorld) const {
    const Transform toPixels = _worldToPixels * toWorld;
    ScreenQuad quad;
    quad.origin = toPixels.Point(area.min);
    // Right and up are whole edges in pixels, not unit directions, so turns and mirroring carry
    // over into the quad.
    quad.right = toPixels.right * area.Size().x;
    quad.up = toPixels.up * area.Size().y;
    return quad;
}

void DrawList::Add(const Texture& texture, const Rect& uv, const Rect& area, const Transform& toWorld, Color color) {
    ScreenQuad quad = Project(area, toWorld);
    const Rect box{quad.Min(), quad.Max()};
    const Rect shown = Intersection(box, _clip);
    // Comparisons with NaN are false, so IsEmpty alone could let a broken transform through; hence
    // the separate test for a finite size.
    if (color.a <= 0 || !std::isfinite(box.Size().SquaredLength()) || IsEmpty(shown)) return;

    quad.uvFrom = uv.min;
    quad.uvTo = uv.max;
    quad.tint = Premultiplied(color);
    // An upright quad is cut to the clip here; only a turned one needs a scissor, and a draw call, of its own.
    const bool isCut = shown != box;
    // Other quads keep the view as their scissor whatever the clip, so a change of clip alone does
    // not give them a different state.
    quad.state = {&texture, ToPixels(isCut && !quad.IsUpright() ? _clip : _view)};
    _quads.push_back(isCut && quad.IsUpright() ? quad.Within(_clip.min, _clip.max) : quad);
}

}  // namespace Engine
