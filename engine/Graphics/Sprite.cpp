/*
 * Finds baked sprites by name and reads their pictures on demand. `Load` splits a name at its last
 * slash into a sheet file and an entry, and searches the sheet's index, which is read once and
 * kept in a global map. A sprite holds the file's path and a copy of its entry, so measuring it
 * touches no file, while `ReadLevel` opens the sheet again for each picture.
 */
#include "engine/Graphics/Sprite.h"

#include <fstream>
#include <map>

#include <zstd.h>

#include "engine/Core/Folders.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int LargestSmallSprite = 384;
// A header that claims more is refused before its count sizes the index.
constexpr std::uint32_t MostSpritesInSheet = 4096;

// Texels per screen pixel. Figures and icons get more than one, which keeps their ink crisp between pixels; scenery
// would cost too much memory at that rate, and is soft anyway.
constexpr float SmallSpriteSharpness = 1.1F;
constexpr float ScenerySharpness = 0.8F;

using SheetIndex = std::vector<SheetFormat::Entry>;

struct OpenedSheets {
    std::map<std::string, SheetIndex> byFile;
};

// A file that is missing, cut short or not a sheet gives an empty index, in which no name is
// found.
SheetIndex ReadIndex(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    SheetFormat::Header header;
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!file || header.signature != SheetFormat::Signature || header.spriteCount > MostSpritesInSheet) return {};

    SheetIndex index(header.spriteCount);
    file.read(reinterpret_cast<char*>(index.data()), static_cast<std::streamsize>(std::span(index).size_bytes()));
    return file ? index : SheetIndex{};
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return nullptr;

    const std::string file = Global<Folders>().baked + "/art/" + name.substr(0, slash) + ".sheet";
    const auto [sheet, isNew] = Global<OpenedSheets>().byFile.try_emplace(file);
    // An empty index stays in the map too, so a missing sheet is not tried again for each of its
    // sprites.
    if (isNew) sheet->second = ReadIndex(file);

    const std::string_view group = std::string_view(name).substr(slash + 1);
    for (const SheetFormat::Entry& entry : sheet->second) {
        // The comparison reads the stored name up to its first zero. An entry whose last character
        // is not zero might have none, so it is skipped.
        if (entry.name.back() == '\0' && group == entry.name.data()) return std::make_unique<Sprite>(file, entry);
    }
    return nullptr;
}

Sprite::Sprite(std::string file, const SheetFormat::Entry& entry) : _file(std::move(file)), _entry(entry) {}

Rect Sprite::PixelBounds() const {
    const Vector2Int min{_entry.left, _entry.bottom};
    return {min.ToVector2(), (min + Vector2Int{_entry.width, _entry.height}).ToVector2()};
}

bool Sprite::IsScenery() const {
    return std::max(_entry.width, _entry.height) > LargestSmallSprite;
}

bool Sprite::HasHardEdges() const {
    return _entry.isOpaque != 0 || IsScenery();
}

// Starts at the coarsest level and steps to finer ones until the width suffices; level 0 must do
// if none does. A small sprite 200 pixels wide wants 220 at magnification 1, so of the widths 400,
// 200 and 100 it gets 400; at 0.5 it wants 110 and gets 200.
int Sprite::LevelFor(float magnification) const {
    const float wantedWidth = PixelSize().x * magnification * (IsScenery() ? ScenerySharpness : SmallSpriteSharpness);
    int level = std::min(static_cast<int>(_entry.levelCount), SheetFormat::MaxLevels) - 1;
    while (level > 0 && static_cast<float>(_entry.levels[level].width) < wantedWidth) --level;
    return level;
}

Bitmap Sprite::ReadLevel(int level) const {
    const SheetFormat::Level& stored = _entry.levels.at(level);
    std::vector<char> frame(stored.byteCount);
    std::ifstream(_file, std::ios::binary).seekg(stored.offset).read(frame.data(), std::ssize(frame));

    Bitmap picture(stored.width, stored.height);
    const std::span<Pixel> pixels = picture.Pixels();
    // On failure zstd returns an error code instead of a size, so this one comparison catches both
    // a broken frame and one that does not fill the picture.
    if (ZSTD_decompress(pixels.data(), pixels.size_bytes(), frame.data(), frame.size()) == pixels.size_bytes()) {
        return picture;
    }
    Log::Error("{0}: the picture of '{1}' is damaged", _file, Name());
    return {};
}

}  // namespace Engine
