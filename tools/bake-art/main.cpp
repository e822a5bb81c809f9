// Turns one SVG sheet into the pictures that the engine packs into its atlas: every sprite trimmed, at sizes from a
// thumbnail to what a 4K screen needs.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "engine/Graphics/SheetFormat.h"
#include "tools/bake-art/Drawing.h"

namespace BakeArt {
namespace {

namespace Format = Engine::SheetFormat;

/// Small art is also shown enlarged, so it is baked finer than a 4K screen needs at its natural size.
constexpr int LargestEnlargedSprite = 256;
// Pixels baked for each pixel of the drawing.
constexpr int EnlargedDensity = 4;
constexpr int UltraHdDensity = 2;
constexpr int LargestPicture = 8190;
constexpr int SmallestLevel = 8;

/// Bakes sprites one by one and writes them out as a sheet.
class SheetWriter {
public:
    explicit SheetWriter(const Drawing& drawing) : _drawing(drawing) {}

    // The name's length is checked before it is copied into the entry's fixed array. The sheet
    // measures upwards, so the bottom edge is negated: top -10 and height 30 give bottom -20.
    void Add(const Group& group) {
        if (group.name.size() > Format::MaxNameLength) throw std::runtime_error("'" + group.name + "' is too long");
        const Box box = Trim(group);
        Format::Entry& entry = _entries.emplace_back(Format::Entry{.left = box.left,
                                                                   .bottom = -(box.top + box.height),
                                                                   .width = box.width,
                                                                   .height = box.height,
                                                                   .slice = group.slice,
                                                                   .isOpaque = group.isOpaque ? 1U : 0U});
        std::ranges::copy(group.name, entry.name.begin());
        // Draws the group again from its vectors at the final density, as the picture made for
        // trimming has only one pixel per unit.
        AddLevels(entry, _drawing.Render(group, box, DensityFor(box)));
    }

    // The order of header, entries and pictures is what the offsets from AddLevels count on. Those
    // also allow for an entry per group, so every group must have been added first.
    void Write(const std::filesystem::path& path) const {
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        const Format::Header header{.spriteCount = static_cast<std::uint32_t>(_entries.size())};
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(_entries.data()), std::ssize(_entries) * long{sizeof(Format::Entry)});
        file.write(_pictures.data(), std::ssize(_pictures));
        // A stream keeps its failure state, so this one test also covers the opening and the
        // writes above.
        if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
    }

private:
    // A side of 200 is baked at 4, as 800 pixels, and a side of 1000 at 2. A side of 5000 would
    // need 10000 pixels, over the limit, so it stays at 1; Trim has already refused anything that
    // would not fit even then.
    static int DensityFor(const Box& box) {
        const int side = std::max(box.width, box.height);
        if (side <= LargestEnlargedSprite) return EnlargedDensity;
        return side * UltraHdDensity <= LargestPicture ? UltraHdDensity : 1;
    }

    // Draws the roomy extent at density 1 and cuts it down to the pixels that show. The visible
    // box counts from the picture's corner, so the extent's corner is added to get back to the
    // pivot: -14 and 4 give -10.
    Box Trim(const Group& group) const {
        const Box extent = _drawing.Extent(group);
        const std::optional<Box> visible = _drawing.Render(group, extent, 1).VisibleBox();
        if (!visible) throw std::runtime_error("'" + group.name + "' draws nothing");
        if (std::max(visible->width, visible->height) > LargestPicture) {
            throw std::runtime_error("'" + group.name + "' is too large");
        }
        return {extent.left + visible->left, extent.top + visible->top, visible->width, visible->height};
    }

    void AddLevels(Format::Entry& entry, Picture picture) {
        // Offsets count from the start of the file. The entry table's final size is taken from the
        // drawing, because `_entries` is still growing.
        const std::size_t start = sizeof(Format::Header) + _drawing.Groups().size() * sizeof(Format::Entry);
        for (Format::Level& level : entry.levels) {
            const std::vector<char> frame = picture.Compressed();
            level = {picture.Width(), picture.Height(), static_cast<std::uint32_t>(start + _pictures.size()),
                     static_cast<std::uint32_t>(frame.size())};
            _pictures.insert(_pictures.end(), frame.begin(), frame.end());
            ++entry.levelCount;
            // Each level halves the one before until the longer side is 8 or less, or the entry
            // has no more room. A side of 100 gives 100, 50, 25, 13 and 7.
            if (std::max(picture.Width(), picture.Height()) <= SmallestLevel) break;
            picture = picture.Halved();
        }
    }

    // Not owned; the drawing must outlive the writer.
    const Drawing& _drawing;
    std::vector<Format::Entry> _entries;
    std::vector<char> _pictures;
};

}  // namespace
}  // namespace BakeArt

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bake-art SHEET.svg OUT.sheet\n";
        return 2;
    }
    try {
        const BakeArt::Drawing drawing(argv[1]);
        BakeArt::SheetWriter writer(drawing);
        // Writing starts only once every group has been baked, so a faulty one leaves an existing
        // output file as it was.
        for (const BakeArt::Group& group : drawing.Groups()) writer.Add(group);
        writer.Write(argv[2]);
    } catch (const std::exception& problem) {
        std::cerr << argv[1] << ": error: " << problem.what() << '\n';
        return 1;
    }
    return 0;
}
