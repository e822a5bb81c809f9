#include "engine/Graphics/Atlas.h"

namespace Engine {
namespace {

constexpr int PageSize = 2048;
constexpr int LargestSharedPicture = 600;
constexpr int FramesKeptUndrawn = 300;
constexpr int SparePages = 2;

bool IsLarge(const Bitmap& picture) {
    return std::max(picture.Width(), picture.Height()) > LargestSharedPicture;
}

Vector2 SizeOf(const Bitmap& picture) {
    return Vector2Int{std::max(picture.Width(), 1), std::max(picture.Height(), 1)}.ToVector2();
}

int RoundUpToCell(int texels) {
    return (texels + Coverage::CellSize - 1) / Coverage::CellSize * Coverage::CellSize;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    constexpr std::uint64_t Scatter = 0x9E37'79B9'7F4A'7C15;
    return key.variant * Scatter + static_cast<std::uint64_t>(key.owner);
}

const AtlasRegion* Atlas::Find(const Key& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.page->lastDrawn = _frame;
    return &found->second.region;
}

const AtlasRegion& Atlas::Add(const Key& key, const Bitmap& picture, Vector2 offset) {
    Entry entry = IsLarge(picture) ? StoreAlone(picture, 0) : StoreShared(picture);
    entry.region.offset = offset;
    return Keep(key, entry);
}

const AtlasRegion& Atlas::AddFramed(const Key& key, const Bitmap& picture) {
    return Keep(key, IsLarge(picture) ? StoreAlone(picture.Framed(), 1) : StoreShared(picture));
}

void Atlas::EndFrame() {
    ++_frame;
    const auto isStale = [this](const Page& page) { return _frame - page.lastDrawn > FramesKeptUndrawn; };
    if (std::ranges::any_of(_pages, isStale)) {
        std::erase_if(_entries, [&isStale](const auto& entry) { return isStale(*entry.second.page); });
        _pages.remove_if(isStale);
    }

    if (_pagesAfterClear == 0) _pagesAfterClear = FilledPageCount();
    if (FilledPageCount() > _pagesAfterClear + SparePages) Clear();
}

void Atlas::Clear() {
    _entries.clear();
    // Filling a page again is much quicker than making one; those that stay empty go when they are stale.
    _pages.remove_if([](const Page& page) { return !page.isShared; });
    for (Page& page : _pages) page.shelves.clear();
    _pagesAfterClear = 0;
}

const AtlasRegion& Atlas::Keep(const Key& key, const Entry& entry) {
    entry.page->lastDrawn = _frame;
    return (_entries[key] = entry).region;
}

Atlas::Entry Atlas::StoreAlone(const Bitmap& picture, int frameWidth) {
    Page& page = _pages.emplace_back(picture.Width(), picture.Height(), false);
    page.texture.Write(picture, 0, 0);
    const Vector2 whole = SizeOf(picture);
    const Vector2 frame = Vector2Int{frameWidth, frameWidth}.ToVector2();
    return {{&page.texture, {frame / whole, (whole - frame) / whole}, whole - 2 * frame, {}, frameWidth > 0}, &page};
}

Atlas::Entry Atlas::StoreShared(const Bitmap& picture) {
    const Vector2 size = SizeOf(picture);
    // The frame keeps filtering from blending in the neighbours.
    const Bitmap framed = picture.Framed();
    const int width = RoundUpToCell(framed.Width());
    for (auto page = _pages.begin();; ++page) {
        if (page == _pages.end()) page = _pages.emplace(page, PageSize, PageSize, true);
        Shelf* shelf = page->isShared ? FindShelf(*page, width, RoundUpToCell(framed.Height())) : nullptr;
        if (shelf == nullptr) continue;

        page->texture.Write(framed, shelf->usedWidth, shelf->y);
        const Vector2 corner = Vector2Int{shelf->usedWidth + 1, shelf->y + 1}.ToVector2();
        shelf->usedWidth += width;
        return {{&page->texture, {corner / PageSize, (corner + size) / PageSize}, size, {}, true}, &*page};
    }
}

Atlas::Shelf* Atlas::FindShelf(Page& page, int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= height && shelf.usedWidth + width <= PageSize;
        if (fits && (lowest == nullptr || shelf.height < lowest->height)) lowest = &shelf;
    }
    const bool isSnug = lowest != nullptr && 2 * lowest->height <= 3 * height;
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (isSnug || top + height > PageSize) return lowest;
    return &page.shelves.emplace_back(Shelf{top, height});
}

int Atlas::FilledPageCount() const {
    return static_cast<int>(std::ranges::count_if(_pages, [](const Page& page) { return !page.shelves.empty(); }));
}

}  // namespace Engine
