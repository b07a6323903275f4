/*
 * Turns code points into cached glyphs, rendering them with FreeType and storing their bitmaps in
 * an atlas it shares with other fonts. GetGlyph first drops its cache if the atlas generation has
 * moved on, then tries the cache, its own face and the fallbacks in order. Cached rectangles hold
 * only while the stored generation matches the atlas, and a returned reference lasts only until
 * this font's cache is next cleared, so copy a glyph to keep it.
 */
#include "engine/text/Font.h"

#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <vector>

namespace lumar::text
{

Font::Font(std::string fontName, FT_FaceRec_* ftFace, GlyphAtlas& glyphAtlas)
    : name(std::move(fontName)), face(ftFace), atlas(glyphAtlas), atlasGeneration(glyphAtlas.Generation())
{
}

Font::~Font()
{
    // The font owns the face it was given, so the FreeType library must still be running here.
    FT_Done_Face(face);
}

bool Font::HasCodePoint(char32_t cp) const
{
    return FT_Get_Char_Index(face, cp) != 0;
}

LineMetrics Font::Metrics(int pixelSize)
{
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    LineMetrics m;
    // FreeType gives these in 1/64 pixel units: 1216 becomes 19.0 pixels.
    m.ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    m.descender = static_cast<float>(face->size->metrics.descender) / 64.0f;
    m.lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
    return m;
}

const Glyph& Font::GetGlyph(char32_t cp, int pixelSize)
{
    if (atlasGeneration != atlas.Generation())
    {
        glyphs.clear();
        atlasGeneration = atlas.Generation();
    }
    if (auto it = glyphs.find(Key(cp, pixelSize)); it != glyphs.end())
        return it->second;
    if (HasCodePoint(cp) || cp == U' ' || cp == U'\n')
        return Rasterise(cp, pixelSize, true);
    for (Font* fallback : fallbacks)
    {
        if (fallback != this && fallback->HasCodePoint(cp))
        {
            const Glyph copy = fallback->GetGlyph(cp, pixelSize);
            // A fallback may have cleared the shared atlas; start over in that case.
            if (atlasGeneration != atlas.Generation())
            {
                glyphs.clear();
                atlasGeneration = atlas.Generation();
            }
            return glyphs.emplace(Key(cp, pixelSize), copy).first->second;
        }
    }
    return Rasterise(cp, pixelSize, false);
}

const Glyph& Font::Rasterise(char32_t cp, int pixelSize, bool found)
{
    Glyph g;
    g.found = found;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Char(face, found ? cp : 0, FT_LOAD_RENDER) == 0)
    {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // Repacked to exactly width bytes a row, as Add expects; FreeType's pitch may include
        // padding.
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(bm.width * bm.rows));
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned c = 0; c < bm.width; ++c)
                rows[r * bm.width + c] = bm.buffer[static_cast<int>(r) * bm.pitch + static_cast<int>(c)];
        const std::uint32_t before = atlas.Generation();
        g.atlasRect = atlas.Add(static_cast<int>(bm.width), static_cast<int>(bm.rows), rows.data());
        if (before != atlas.Generation())
        {
            // Add cleared the atlas to make room, which voids the rectangles cached here. The new
            // one was placed after that clear and is inserted below, so it survives.
            glyphs.clear();
            atlasGeneration = atlas.Generation();
        }
        g.bearingX = static_cast<float>(slot->bitmap_left);
        g.bearingY = static_cast<float>(slot->bitmap_top);
        g.width = static_cast<float>(bm.width);
        g.height = static_cast<float>(bm.rows);
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    }
    return glyphs.emplace(Key(cp, pixelSize), g).first->second;
}

} // namespace lumar::text
