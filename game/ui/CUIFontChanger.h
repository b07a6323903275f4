#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"

namespace ExpansionMap
{

// Gives its object's text the font of the current language (fontJapanese for Japanese, the Chinese
// fonts for simplified and traditional Chinese, so their glyphs take the Chinese forms, fontNational
// for every other language) when enabled and on each language change; texts in a decorative font
// (FREEZED_FONT_NAMES) keep theirs. It takes over the font choice of a LocalizedText on its object.
class CUIFontChanger : public lumar::Component, public lumar::ui::ILocalizable
{
public:
    static constexpr std::string_view JAPANESE_CODE = "ja";
    static constexpr std::array<std::string_view, 2> FREEZED_FONT_NAMES = {"Spoqa_Regular_Subset",
                                                                           "Multicolore"};
    // The two replacement fonts (the screen registry may replace them when it loads its fonts).
    static inline std::string fontJapanese = "UI/Font/NotoSansJP-Bold";
    static inline std::string fontNational = "UI/Font/Spoqa_Bold_Subset";
    static inline std::string fontChineseSimplified = "UI/Font/NotoSansSC-Bold";
    static inline std::string fontChineseTraditional = "UI/Font/NotoSansTC-Bold";

    // Attaches one font changer (only where none is yet) to the object of every text under `object`,
    // inactive texts included.
    static void Add(lumar::GameObject& object);
    // True when the font name (with or without a folder prefix) is one that is never replaced.
    static bool IsFreezed(std::string_view fontName);

    void ChangeFontByLanguage();

    void OnEnable() override;
    void OnLocalize() override;

private:
    lumar::ui::Text* GetText();

    lumar::ui::Text* text = nullptr;
};

} // namespace ExpansionMap
