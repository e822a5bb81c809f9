/*
 * Decides which font draws a character and opens the font's face when it is first needed.
 * `FontFor` asks the faces in turn, and a change of fallbacks raises the revision by which texts
 * notice that their glyphs are stale.
 */
#include "engine/Text/Font.h"

#include "engine/Core/Format.h"
#include "engine/Graphics/Material.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/FontFace.h"

namespace Engine {
namespace {

constexpr float EmsPerDilation = 0.1F;

}  // namespace

Font::Font() = default;

Font::~Font() = default;

void Font::Describe(Fields& fields) {
    fields.Required("family", _family);
    fields.Optional("weight", _weight);
    fields.Optional("material", _material);
    fields.Optional("fallbacks", _fallbacks);
    fields.Optional("lastResort", _lastResort);
}

void Font::SetFallbacks(std::vector<Ref<Font>> fallbacks) {
    _fallbacks = std::move(fallbacks);
    ClearCachedGlyphs();
}

const Font& Font::FontFor(char32_t character) const {
    // Control characters such as a line break stay with this font, without a search for a glyph.
    // Fallbacks are asked for their own glyphs, not for their fallbacks.
    if (character < U' ' || Face().HasGlyph(character)) return *this;
    for (const Ref<Font>& fallback : _fallbacks) {
        if (fallback && fallback->Face().HasGlyph(character)) return *fallback;
    }
    return _lastResort ? *_lastResort : *this;
}

const FontFace& Font::Face() const {
    // A failed search leaves `_face` empty, so the next call searches again.
    if (!_face) _face = FontFace::Open(_family);
    if (!_face) throw ContentError(Format("{0}: the font '{1}' is not installed", Name(), _family));
    return *_face;
}

float Font::Dilation() const {
    return _material ? _material->GetFloat(FaceDilate) * EmsPerDilation : 0;
}

}  // namespace Engine
