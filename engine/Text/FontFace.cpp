/*
 * Finds an installed font through Fontconfig and opens its file twice: FreeType looks up and draws
 * glyphs, HarfBuzz measures and shapes text. `Shape` yields glyph numbers with distances in ems,
 * independent of size, and `Draw` turns such a number into a picture at a given pixel size. Both
 * are const yet work on shared handles, the buffer and the face's current size, so one face must
 * not be used from two threads at once.
 */
#include "engine/Text/FontFace.h"

#include <algorithm>
#include <cmath>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/Core/Global.h"

namespace Engine {
namespace {

/// Owns a handle of a C library and gives it back through `Release`.
template <typename T, auto Release>
struct Releaser {
    void operator()(T* handle) const { Release(handle); }
};
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

/// Reading Fontconfig's settings takes several milliseconds, so it is done once.
struct InstalledFonts {
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
};

// The name is parsed as a Fontconfig pattern, so it can carry properties after the family, as in
// "Sans:bold". The first file listed is taken.
std::string FindFile(const std::string& name) {
    const auto& config = Global<InstalledFonts>().config;
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    if (!config || !pattern) return {};

    // Listing, unlike matching, never answers with some other family.
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config.get(), pattern.get(), wanted.get()));
    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    // The characters belong to `fonts`, so they are copied into the returned string before that
    // set is released.
    return reinterpret_cast<const char*>(file);
}

// Adds a rendered glyph to the picture. FreeType's rows run down from `top`, the picture's run up
// from `bottom`: with a top of 10 and a bottom of -2, row 0 lands on y = 10 - 1 - 0 + 2 = 11, the
// highest of 12 rows.
void AddInk(GlyphPicture& picture, const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& ink = glyph.bitmap;
    for (int row = 0; row < static_cast<int>(ink.rows); ++row) {
        for (int column = 0; column < static_cast<int>(ink.width); ++column) {
            const int x = glyph.left + column - picture.left;
            const int y = glyph.top - 1 - row - picture.bottom;
            if (x < 0 || y < 0 || x >= picture.bitmap.Width() || y >= picture.bitmap.Height()) continue;
            Pixel& pixel = picture.bitmap.At(x, y);
            // Coverage adds up to a cap, so 200 and 100 give 255 instead of wrapping round. The
            // same value in all four channels makes white with premultiplied alpha.
            const auto alpha = static_cast<std::uint8_t>(std::min(255, pixel.a + ink.buffer[row * ink.pitch + column]));
            pixel = {alpha, alpha, alpha, alpha};
        }
    }
}

/// Draws the glyph in FreeType's slot, or only a rounded stroke along its outline when there is a stroker.
OwnedGlyph Rasterize(FT_GlyphSlot slot, FT_Stroker stroker) {
    // This is a copy of the slot's glyph, so `Draw` can rasterize one loaded glyph twice, as rim
    // and as body.
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
    if (stroker != nullptr) FT_Glyph_Stroke(&glyph, stroker, 1);
    // On success the bitmap replaces the outline glyph, which is freed; on failure the outline
    // remains. Either way `owned` releases what is left.
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    OwnedGlyph owned(glyph);
    return isDrawn ? std::move(owned) : nullptr;
}

}  // namespace

// Members are destroyed from the last to the first, so the stroker and the face go before the
// library that they belong to. Keep `library` on top.
struct FontFace::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& name) {
    const std::string path = FindFile(name);
    auto handles = std::make_unique<Handles>();
    FT_Library library = nullptr;
    if (path.empty() || FT_Init_FreeType(&library) != 0) return nullptr;
    handles->library.reset(library);

    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || FT_Stroker_New(library, &stroker) != 0) return nullptr;
    handles->face.reset(face);
    handles->stroker.reset(stroker);

    // HarfBuzz counts references: the shaper holds on to the face and the face to the file, so
    // these two owners may let go at the end. No scale is set, which leaves the shaper's distances
    // in font units, unaffected by the pixel sizes that `Draw` sets.
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    handles->shaper.reset(hb_font_create(tables.get()));
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

FontFace::~FontFace() = default;

// Index 0 is the font's sign for a missing glyph.
bool FontFace::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(_handles->face.get(), character) != 0;
}

float FontFace::CapHeight() const {
    hb_glyph_extents_t extents{};
    // The bearing is the height of the top of the H above the baseline: 1434 units of 2048 give
    // about 0.7 em.
    hb_font_get_glyph_extents(_handles->shaper.get(), FT_Get_Char_Index(_handles->face.get(), 'H'), &extents);
    return static_cast<float>(extents.y_bearing) / static_cast<float>(_handles->face->units_per_EM);
}

PooledVector<ShapedGlyph> FontFace::Shape(std::u32string_view text, int first, int count) const {
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, though only `count` characters from `first` are shaped, so that
    // joining scripts such as Arabic see the neighbours. Clusters count from the start of the
    // text, not from `first`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        first, count);
    // Clearing the buffer also forgot its direction and script, which shaping needs, so they are
    // guessed anew from the added characters.
    hb_buffer_guess_segment_properties(buffer);

    // The typewriter shows one letter at a time, which a ligature would not allow.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper.get(), buffer, &noLigatures, 1);

    unsigned glyphCount = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyphCount);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [this](int units) {
        return static_cast<float>(units) / static_cast<float>(_handles->face->units_per_EM);
    };
    PooledVector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < glyphCount; ++i) {
        // After shaping, `codepoint` holds a glyph number, the kind that `Draw` takes, and no
        // longer a character. Right-to-left text comes in visual order, with falling clusters.
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), ems(positions[i].x_advance),
                          ems(positions[i].x_offset), ems(positions[i].y_offset)});
    }
    return glyphs;
}

GlyphPicture FontFace::Draw(std::uint32_t glyph, int size, float growth) const {
    FT_Face face = _handles->face.get();
    FT_Set_Pixel_Sizes(face, 0, size);
    // Without hinting the shapes agree with the unhinted advances from `Shape`. Refusing embedded
    // bitmaps leaves an outline in the slot, which stroking and thinning need.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    // A growth of 0.05 em at 40 pixels is 2 pixels, so 128 subpixels.
    const long reach = std::lround(growth * static_cast<float>(size) * Subpixels);
    OwnedGlyph rim;
    if (reach > 0) {
        // The radius is half the stroke's width, so the stroke reaches this far outside the
        // outline and as far inside.
        FT_Stroker_Set(_handles->stroker.get(), reach, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        rim = Rasterize(face->glyph, _handles->stroker.get());
    } else if (reach < 0) {
        // The strength is shared between both sides of a stem, hence the doubling: a reach of -64
        // makes a stem two pixels thinner. The slot's own outline changes, so this must precede
        // the drawing of the body.
        FT_Outline_Embolden(&face->glyph->outline, 2 * reach);
    }
    const OwnedGlyph body = Rasterize(face->glyph, nullptr);
    if (!body) return {};

    // The rim surrounds the body, so it sets the picture's bounds when there is one. A top of 10
    // with 12 rows puts the bottom at -2, below the baseline.
    const auto& widest = *reinterpret_cast<FT_BitmapGlyph>(rim ? rim.get() : body.get());
    const int height = static_cast<int>(widest.bitmap.rows);
    GlyphPicture picture{Bitmap(static_cast<int>(widest.bitmap.width), height), widest.left, widest.top - height};
    AddInk(picture, *reinterpret_cast<FT_BitmapGlyph>(body.get()));
    // The stroke covers only a band along the outline; the body fills the middle, and their
    // overlap is capped in `AddInk`.
    if (rim) AddInk(picture, widest);
    return picture;
}

}  // namespace Engine
