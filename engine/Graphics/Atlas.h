#pragma once

#include <list>
#include <unordered_map>

#include "engine/Graphics/Skyline.h"
#include "engine/Graphics/Texture.h"

namespace Engine {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    const Texture* texture = nullptr;
    Rect uv;
    Vector2 size;    ///< In texels.
    Vector2 offset;  ///< Whatever its owner noted when adding it, such as a glyph's bearing.
    bool isFramed = false;

    /// The texture coordinates of one texel.
    Vector2 Texel() const { return uv.Size() / size; }
};

/// The sprites and glyphs in use, packed into shared pages as they are first drawn: a scene needs few draw calls
/// however many sheets it borrows from, and no memory for art that it does not show.
class Atlas {
public:
    /// Names a picture by the object it belongs to and a number of that object's choosing.
    struct Key {
        int owner = 0;
        std::uint64_t variant = 0;

        bool operator==(const Key&) const = default;
    };

    /// Regions stay valid until the next `EndFrame` or `Clear`.
    const AtlasRegion* Find(const Key& key);
    const AtlasRegion& Add(const Key& key, const Bitmap& picture, Vector2 offset = {});
    /// The same, but even a picture with a texture of its own gets a transparent frame.
    const AtlasRegion& AddFramed(const Key& key, const Bitmap& picture);

    /// Drops the textures that have not been drawn for a while, and starts afresh when stale pictures fill the pages.
    void EndFrame();
    void Clear();

private:
    /// A shared page, or the texture of one large picture.
    struct Page {
        Page(int width, int height) : texture(width, height) {}

        Texture texture;
        std::optional<Skyline> room;  ///< Only a shared page has any.
        int lastDrawn = 0;
        bool isOutgrown = false;
    };

    struct Entry {
        AtlasRegion region;
        Page* page = nullptr;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    const AtlasRegion& Keep(const Key& key, const Entry& entry);
    Entry StoreAlone(const Bitmap& picture, int frameWidth);
    Entry StoreShared(const Bitmap& picture);
    std::list<Page>::iterator AddSharedPage();
    int FilledPageCount() const;

    std::list<Page> _pages;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    int _frame = 0;
    int _pagesAfterClear = 0;
};

}  // namespace Engine
