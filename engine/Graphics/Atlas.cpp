/*
 * Packs small pictures into shared square pages, gives large ones a texture each, and remembers by
 * key where each lies. `Find` and `Keep` stamp the page with the current frame, and `EndFrame`
 * uses the stamps to drop pages together with their entries. Pages live in a `std::list` because
 * entries and regions hold pointers to them, which must survive the adding and removing of other
 * pages.
 */
#include "engine/Graphics/Atlas.h"

namespace Engine {
namespace {

constexpr int SmallPageSize = 1024;
constexpr int LargePageSize = 2048;
// With its frame such a picture measures at most 502 texels a side, so it fits an empty page of
// either size.
constexpr int LargestSharedPicture = 500;
constexpr int FramesKeptUndrawn = 300;
constexpr int SparePages = 2;

bool IsLarge(const Bitmap& picture) {
    return std::max(picture.Width(), picture.Height()) > LargestSharedPicture;
}

Vector2 SizeOf(const Bitmap& picture) {
    // A picture without pixels counts as one texel, which keeps `Texel` from dividing by zero.
    return Vector2Int{std::max(picture.Width(), 1), std::max(picture.Height(), 1)}.ToVector2();
}

/// No two pictures share a cell, since a cell's coverage is recorded whole.
int CellsFor(int texels) {
    // Rounds up: if a cell had 8 texels, 9 texels would take (9 + 7) / 8 = 2 cells.
    return (texels + Coverage::CellSize - 1) / Coverage::CellSize;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    constexpr std::uint64_t Scatter = 0x9E37'79B9'7F4A'7C15;
    // A plain sum would give owner 1 with variant 2 the same hash as owner 2 with variant 1. The
    // product may wrap, which is well defined for unsigned numbers.
    return key.variant * Scatter + static_cast<std::uint64_t>(key.owner);
}

const AtlasRegion* Atlas::Find(const Key& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    // The stamp is per page, so one picture in use keeps its whole page.
    found->second.page->lastDrawn = _frame;
    return &found->second.region;
}

const AtlasRegion& Atlas::Add(const Key& key, const Bitmap& picture, Vector2 offset) {
    Entry entry = IsLarge(picture) ? StoreAlone(picture, 0) : StoreShared(picture);
    entry.region.offset = offset;
    return Keep(key, entry);
}

const AtlasRegion& Atlas::AddFramed(const Key& key, const Bitmap& picture) {
    // `StoreShared` adds a frame itself, so only a large picture is framed here.
    return Keep(key, IsLarge(picture) ? StoreAlone(picture.Framed(), 1) : StoreShared(picture));
}

void Atlas::EndFrame() {
    ++_frame;
    const auto isStale = [this](const Page& page) {
        // A page last drawn in frame 10 is still kept at 310 and goes at 311. An outgrown page
        // goes at the end of the frame, so regions handed out during it stay valid until then.
        return page.isOutgrown || _frame - page.lastDrawn > FramesKeptUndrawn;
    };
    if (std::ranges::any_of(_pages, isStale)) {
        // Entries go first, because the test reads the pages they point to.
        std::erase_if(_entries, [&isStale](const auto& entry) { return isStale(*entry.second.page); });
        _pages.remove_if(isStale);
    }

    // The first filled count after a clear shows what the scene needs. If that is 2 pages, the
    // atlas is cleared once 5 are filled.
    if (_pagesAfterClear == 0) _pagesAfterClear = FilledPageCount();
    if (FilledPageCount() > _pagesAfterClear + SparePages) Clear();
}

void Atlas::Clear() {
    _entries.clear();
    // Filling a page again is much quicker than making one; those that stay empty go when they are stale.
    _pages.remove_if([](const Page& page) { return !page.room || page.isOutgrown; });
    // The pages left all have room, so it can be used without a test.
    for (Page& page : _pages) page.room->Clear();
    _pagesAfterClear = 0;
}

const AtlasRegion& Atlas::Keep(const Key& key, const Entry& entry) {
    entry.page->lastDrawn = _frame;
    // Returns the map's own copy, whose address survives rehashing; an earlier entry under the
    // same key is overwritten.
    return (_entries[key] = entry).region;
}

Atlas::Entry Atlas::StoreAlone(const Bitmap& picture, int frameWidth) {
    Page& page = _pages.emplace_back(picture.Width(), picture.Height());
    page.texture.Write(picture, 0, 0);
    const Vector2 whole = SizeOf(picture);
    const Vector2 frame = Vector2Int{frameWidth, frameWidth}.ToVector2();
    // The frame is left out of the region: a picture 600 texels wide is stored as 602, with u from
    // 1/602 to 601/602 and a size of 600.
    return {{&page.texture, {frame / whole, (whole - frame) / whole}, whole - 2 * frame, {}, frameWidth > 0}, &page};
}

Atlas::Entry Atlas::StoreShared(const Bitmap& picture) {
    const Vector2 size = SizeOf(picture);
    // The frame keeps filtering from blending in the neighbours.
    const Bitmap framed = picture.Framed();
    const Vector2Int cells{CellsFor(framed.Width()), CellsFor(framed.Height())};
    // Takes the first page with room. The loop ends at the latest with a new page, which is empty
    // and larger than any picture that comes here.
    for (auto page = _pages.begin();; ++page) {
        if (page == _pages.end()) page = AddSharedPage();
        const std::optional<Vector2Int> cell =
            page->room && !page->isOutgrown ? page->room->Place(cells) : std::nullopt;
        if (!cell) continue;

        const Vector2Int texel{cell->x * Coverage::CellSize, cell->y * Coverage::CellSize};
        page->texture.Write(framed, texel.x, texel.y);
        const Vector2 corner = texel.ToVector2() + Vector2{1, 1};
        const auto side = static_cast<float>(page->texture.Width());
        // One side serves both axes because shared pages are square. The corner lies one texel
        // inside the frame.
        return {{&page->texture, {corner / side, (corner + size) / side}, size, {}, true}, &*page};
    }
}

std::list<Atlas::Page>::iterator Atlas::AddSharedPage() {
    // A page takes time and memory whether it is filled or not, so it starts small. When that is full a large one
    // replaces it, and its pictures move there as they are next drawn.
    const auto small = std::ranges::find_if(_pages, [](const Page& page) {
        return page.room && page.texture.Width() == SmallPageSize && !page.isOutgrown;
    });
    if (small != _pages.end()) small->isOutgrown = true;
    // As need grows, the pages in use go from one of 1024 to one of 2048, then 2048 and 1024, then
    // two of 2048.
    const int side = small != _pages.end() ? LargePageSize : SmallPageSize;
    const auto page = _pages.emplace(_pages.end(), side, side);
    page->room.emplace(CellsFor(side));
    return page;
}

int Atlas::FilledPageCount() const {
    return static_cast<int>(
        std::ranges::count_if(_pages, [](const Page& page) { return page.room && !page.room->IsEmpty(); }));
}

}  // namespace Engine
