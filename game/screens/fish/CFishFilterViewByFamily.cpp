/*
 * Cycles through a list of movement choices on a button and shows the current one as a name with
 * an optional icon. Awake finds the widgets and hooks up the press; Initialize and Refresh supply
 * the tab and the choices. The state is a single position, index, and the name, the icon and the
 * selected type are derived from it on demand, so a change of index has to be followed by SetText
 * and SetIcon.
 */
#include "game/screens/fish/CFishFilterViewByFamily.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishManagementTapListView.h"
#include "game/tables/RefFishMovementType.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CFishFilterViewByFamily::Awake()
{
    lumar::Transform* name = transform().Find("BG/Text");
    txtFamily = name != nullptr ? name->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
    lumar::Transform* icon = transform().Find("BG/Text/Image");
    imageIcon = icon != nullptr ? icon->gameObject().GetComponent<lumar::ui::Image>() : nullptr;
    lumar::Weak<CFishFilterViewByFamily> self(this);
    CUIManager::add_button_event(&gameObject(),
                                 [self]
                                 {
                                     if (CFishFilterViewByFamily* button = self.get())
                                         button->OnClick();
                                 });
}

void CFishFilterViewByFamily::Initialize(CFishManagementTapListView* tab)
{
    listView = tab;
}

// The position is not clamped to the new list. With index 4 and three new choices the selection
// reads as None and the name falls back to kAllMovementsKey, until the next press wraps to 0.
void CFishFilterViewByFamily::Refresh(const std::vector<FISH_MOVEMENT_TYPE>& choices)
{
    movementTypeList = choices;
    SetText();
    SetIcon();
}

void CFishFilterViewByFamily::SetFirst()
{
    SetText();
    SetIcon();
}

void CFishFilterViewByFamily::OnClick()
{
    SetNext();
}

void CFishFilterViewByFamily::SetNext()
{
    ++index;
    // With three choices, index 2 becomes 3 and wraps to 0. An empty list also ends at 0, where
    // the selection is None.
    if (index >= static_cast<int>(movementTypeList.size()))
        index = 0;
    SetText();
    SetIcon();
    if (listView != nullptr)
        listView->OnFilterChanged();
}

FISH_MOVEMENT_TYPE CFishFilterViewByFamily::GetSelectedMovementType() const
{
    return index >= 0 && index < static_cast<int>(movementTypeList.size())
               ? movementTypeList[static_cast<std::size_t>(index)]
               : FISH_MOVEMENT_TYPE::None;
}

bool CFishFilterViewByFamily::HasIcon() const
{
    const std::string icon = RefFishMovementType::FindIcon(GetSelectedMovementType());
    // SetText and SetIcon both ask here, so the name moves aside exactly when the icon is shown. A
    // named icon without a sprite in the registry counts as no icon.
    return !icon.empty() && imageIcon != nullptr &&
           lumar::ui::SpriteRegistry::Shared().GetSprite(icon) != nullptr;
}

void CFishFilterViewByFamily::SetText()
{
    if (txtFamily == nullptr)
        return;
    // The all-movements choice has no row of its own: it reads as the filter's label.
    const std::string key = RefFishMovementType::FindTextcode(GetSelectedMovementType());
    EngineUtil::SetLocalizeKey(*txtFamily, key.empty() ? std::string(kAllMovementsKey) : key);
    lumar::ui::EnsureRect(txtFamily->gameObject()).SetAnchoredPosition(HasIcon() ? posText : glm::vec2(0.0f));
}

void CFishFilterViewByFamily::SetIcon()
{
    if (imageIcon == nullptr)
        return;
    const bool shown = HasIcon();
    CUIManager::set_active_obj(&imageIcon->gameObject(), shown);
    if (shown)
        imageIcon->SetSpriteName(RefFishMovementType::FindIcon(GetSelectedMovementType()));
}

} // namespace ExpansionMap
