/*
 * Fills one condition line with text and forces its check to the met state, finding its child
 * parts on first use.
 */
#include "game/screens/fish/CPopupFishUnlockedCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/fish/FishPopupParts.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CPopupFishUnlockedCell::Initialize()
{
    if (isInitialized)
        return;
    // The flag is set before the lookups, so a part that is missing stays null and is not searched
    // for again.
    isInitialized = true;
    textCondition = FishPopupParts::At<lumar::ui::Text>(*this, "Text");
    imageOff = FishPopupParts::At<lumar::ui::Image>(*this, "Check/Off");
    imageOn = FishPopupParts::At<lumar::ui::Image>(*this, "Check/On");
}

void CPopupFishUnlockedCell::Refresh(const std::string& text)
{
    // Refresh initializes itself, so no earlier call to Initialize is needed.
    Initialize();
    if (textCondition != nullptr)
    {
        textCondition->richText = true;
        textCondition->SetText(text);
    }
    if (imageOff != nullptr)
        CUIManager::set_active_obj(&imageOff->gameObject(), false);
    if (imageOn != nullptr)
        CUIManager::set_active_obj(&imageOn->gameObject(), true);
}

} // namespace ExpansionMap
