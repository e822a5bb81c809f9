#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Asset.h"

namespace Engine {

class FontFace;
class Material;

/// An installed font, and the fonts that lend it the characters it lacks.
class Font : public Asset {
public:
    /// The property of a text material that thickens its letters: 1 adds a tenth of an em all round.
    static constexpr const char* FaceDilate = "_FaceDilate";

    Font();
    ~Font() override;

    void Describe(Fields& fields) override;

    const std::vector<Ref<Font>>& Fallbacks() const { return _fallbacks; }
    /// Texts that are showing take the change at once.
    void SetFallbacks(std::vector<Ref<Font>> fallbacks);
    /// Makes every text in this font look its glyphs up afresh.
    void ClearCachedGlyphs() { ++_revision; }
    int Revision() const { return _revision; }

    /// The font that draws a character: this one, its first fallback that can, or its last resort.
    const Font& FontFor(char32_t character) const;
    /// Opened on first use. Throws a `ContentError` when the font is not installed.
    const FontFace& Face() const;
    /// How far this font's own glyphs grow all round, in ems; it lets a thin fallback match a bold font.
    float Weight() const { return _weight; }
    /// How far its material makes every glyph of a text grow, in ems.
    float Dilation() const;

private:
    std::string _family;
    float _weight = 0;
    Ref<Material> _material;
    std::vector<Ref<Font>> _fallbacks;
    Ref<Font> _lastResort;  ///< For foreign words in any language, such as the names in the language menu.
    int _revision = 0;
    mutable std::unique_ptr<FontFace> _face;
};

}  // namespace Engine
