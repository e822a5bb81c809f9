#pragma once

#include <array>
#include <cstdint>

/// The layout of a baked sprite sheet, shared by the baker and the engine: a `Header`, one `Entry` per sprite, then
/// the pictures. A picture is a Zstandard frame of premultiplied RGBA rows, the bottom row first.
namespace Engine::SheetFormat {

constexpr std::uint32_t Signature = 0x31'54'48'53;  // "SHT1"
constexpr int MaxNameLength = 63;
constexpr int MaxLevels = 5;

struct Header {
    std::uint32_t signature = Signature;
    std::uint32_t spriteCount = 0;
};

/// One picture of a sprite. Each level is half the size of the one before.
struct Level {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t offset = 0;
    std::uint32_t byteCount = 0;
};

/// One sprite. Lengths are pixels of the drawing, measured from the pivot with y up.
struct Entry {
    std::array<char, MaxNameLength + 1> name{};
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::array<float, 4> slice{};  ///< Left, top, right, bottom.
    std::uint32_t isOpaque = 0;
    std::uint32_t levelCount = 0;
    std::array<Level, MaxLevels> levels{};
};

}  // namespace Engine::SheetFormat
