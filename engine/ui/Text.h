#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <string>

namespace lumar::ui
{

// A text drawn with a FreeType font looked up by name (empty: the current language's font).
// Rich text handles colour tags. Layout is cached until the text, settings, size or glyph atlas
// change.
class Text : public Graphic
{
public:
    std::string text;
    std::string font; // font name, e.g. "NotoSans-Bold", "UI/Font/NotoSansJP-Bold"
    int fontSize = 36;
    float lineSpacing = 1.0f;
    text::TextAnchor alignment = text::TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Text();

    void SetText(std::string value) { text = std::move(value); }
    // The font name in effect (the language's default font when `font` is empty).
    std::string FontName() const;
    // Size wanted by the text: unwrapped width, and height wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size the last layout used (the best-fit result).
    int cachedFontSize() const { return lastLayout.fontSize; }
    // The layout for the current rectangle.
    const text::TextLayoutResult& Layout();

    void Populate(GraphicContext& context) override;

private:
    text::TextSettings Settings() const;

    text::TextLayoutResult lastLayout;
    std::string lastText;
    std::string lastFont;
    glm::vec2 lastSize{-1.0f};
    glm::vec4 lastColor{-1.0f};
    std::uint64_t lastSettingsHash = 0;
    std::uint32_t lastGeneration = ~0u;
};

} // namespace lumar::ui
