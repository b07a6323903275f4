/*
 * Lays out a string in the current rectangle and emits one textured quad per laid-out glyph quad.
 * Populate asks Layout for the quads, and Layout reuses its last result while its inputs and the
 * glyph atlas generation stay the same. The public fields may be written directly, because changes
 * are found by comparison on the next Layout call rather than by a setter.
 */
#include "engine/ui/Text.h"

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace lumar::ui
{

Text::Text()
{
    raycastTarget = false;
}

std::string Text::FontName() const
{
    if (!font.empty())
        return font;
    return std::string(Localization::FontForLanguage(Localization::Shared().CurrentLanguage()));
}

text::TextSettings Text::Settings() const
{
    text::TextSettings s;
    auto& library = text::FontLibrary::Shared();
    // An unknown font name falls back to the library's default. The result may still be null,
    // which Layout allows for when it reads the font's name.
    s.font = library.Find(FontName());
    if (!s.font)
        s.font = library.Default();
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.wrap = wrap;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    return s;
}

float Text::preferredWidth() const
{
    return text::PreferredTextSize(text::ParseRichText(text, color, richText), Settings()).x;
}

float Text::preferredHeight() const
{
    // With wrap off the rectangle's width has no bearing on the height, so 0 is passed in its
    // place.
    const float width = wrap ? rectTransform().rect().width() : 0.0f;
    return text::PreferredTextSize(text::ParseRichText(text, color, richText), Settings(), width).y;
}

const text::TextLayoutResult& Text::Layout()
{
    const glm::vec2 size = rectTransform().rect().size();
    const text::TextSettings s = Settings();
    const std::string fontName = s.font ? s.font->Name() : std::string();
    // Packs the settings into one number by shifting them to different bit positions; line spacing
    // counts in thousandths, so 1.5 enters as 1500. A setting added to Settings() must be mixed in
    // here too, or changing it would return the old layout.
    const std::uint64_t hash =
        std::hash<std::string>{}(fontName) ^ (static_cast<std::uint64_t>(fontSize) << 1) ^
        (static_cast<std::uint64_t>(alignment) << 12) ^
        (static_cast<std::uint64_t>(lineSpacing * 1000.0f) << 16) ^
        (static_cast<std::uint64_t>(richText) << 40) ^ (static_cast<std::uint64_t>(wrap) << 41) ^
        (static_cast<std::uint64_t>(resizeTextForBestFit) << 42) ^
        (static_cast<std::uint64_t>(resizeTextMinSize) << 44) ^
        (static_cast<std::uint64_t>(resizeTextMaxSize) << 52);
    const std::uint32_t generation = text::FontLibrary::Shared().Atlas().Generation();
    // The colour is compared because parsing bakes it into the quads; tint and context alpha are
    // not, since Populate applies them afterwards.
    if (text != lastText || size != lastSize || hash != lastSettingsHash || generation != lastGeneration ||
        color != lastColor)
    {
        lastLayout = text::LayoutText(text::ParseRichText(text, color, richText), s, size);
        lastText = text;
        lastSize = size;
        lastSettingsHash = hash;
        lastColor = color;
        // Laying out may have rasterised glyphs and cleared the atlas; read the generation after.
        lastGeneration = text::FontLibrary::Shared().Atlas().Generation();
        // The generation moved during the layout, so quads placed earlier in that pass may point
        // at cleared atlas regions. A second pass places them again.
        if (lastGeneration != generation)
        {
            lastLayout = text::LayoutText(text::ParseRichText(text, color, richText), s, size);
            lastGeneration = text::FontLibrary::Shared().Atlas().Generation();
        }
    }
    return lastLayout;
}

void Text::Populate(GraphicContext& context)
{
    if (text.empty())
        return;
    // Must run before the atlas is read below, as it may rasterise glyphs. The reference is to the
    // cached member, which a later Layout call can overwrite.
    const auto& layout = Layout();
    const Rect r = rectTransform().rect();
    const auto& atlas = text::FontLibrary::Shared().Atlas();
    const float w = static_cast<float>(atlas.Width());
    const float h = static_cast<float>(atlas.Height());
    UiTexture tex;
    tex.kind = UiTexture::Kind::Glyph;
    const Placement placement = Place(context);
    for (const auto& q : layout.quads)
    {
        glm::vec4 c = q.color * tint;
        c.a *= context.alpha;
        // Quad corners are relative to the rectangle's min corner: with r.min (100, 50), a q.rect
        // of (2, 3, 10, 15) spans (102, 53) to (110, 65).
        const Rect quad{r.min + glm::vec2(q.rect.x, q.rect.y), r.min + glm::vec2(q.rect.z, q.rect.w)};
        // atlasRect holds two corners, not a corner and a size. Its w goes before its y so that
        // the quad's lower edge gets the larger v, as in Sprite::uv.
        EmitQuad(context, placement, quad,
                 {q.atlasRect.x / w, q.atlasRect.w / h, q.atlasRect.z / w, q.atlasRect.y / h}, c, tex);
    }
}

} // namespace lumar::ui
