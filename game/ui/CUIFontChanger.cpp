/*
 * Picks a text's font from the current language, at enabling and at each language change. Add
 * spreads the component over a screen's texts; each instance then finds its own text, leaves it
 * alone if its font is frozen, and otherwise sets one of four shared font names.
 */
#include "game/ui/CUIFontChanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace ExpansionMap
{

void CUIFontChanger::Add(lumar::GameObject& object)
{
    for (lumar::ui::Text* t : object.GetComponentsInChildren<lumar::ui::Text>(true))
    {
        lumar::GameObject& owner = t->gameObject();
        // Makes repeated calls harmless: objects that already have a changer are skipped.
        if (!owner.GetComponent<CUIFontChanger>())
            owner.AddComponent<CUIFontChanger>();
    }
}

bool CUIFontChanger::IsFreezed(std::string_view fontName)
{
    const auto slash = fontName.rfind('/');
    // "UI/Font/Multicolore" is cut to "Multicolore" and matches; "UI/Font/Spoqa_Bold_Subset" does
    // not, as the whole base name must be equal.
    const std::string_view base = slash == std::string_view::npos ? fontName : fontName.substr(slash + 1);
    for (std::string_view frozen : FREEZED_FONT_NAMES)
    {
        if (base == frozen)
            return true;
    }
    return false;
}

lumar::ui::Text* CUIFontChanger::GetText()
{
    if (!text || text->isDestroyed())
        text = GetComponent<lumar::ui::Text>();
    return text;
}

void CUIFontChanger::ChangeFontByLanguage()
{
    lumar::ui::Text* t = GetText();
    // Tests the font now set, so a replacement font with a frozen name would stop all later
    // changes.
    if (!t || IsFreezed(t->font))
        return;
    const std::string& language = lumar::ui::Localization::Shared().CurrentLanguage();
    if (language == JAPANESE_CODE)
        t->font = fontJapanese;
    else if (language == "zh-Hans")
        t->font = fontChineseSimplified;
    else if (language == "zh-Hant")
        t->font = fontChineseTraditional;
    else
        t->font = fontNational;
}

void CUIFontChanger::OnEnable()
{
    // The font changer owns the font choice; a localised text only sets the words.
    if (auto* localized = GetComponent<lumar::ui::LocalizedText>())
        localized->applyLanguageFont = false;
    ChangeFontByLanguage();
}

void CUIFontChanger::OnLocalize()
{
    ChangeFontByLanguage();
}

} // namespace ExpansionMap
