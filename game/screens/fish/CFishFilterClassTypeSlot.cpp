/*
 * Holds one class label of the fish filter along with the families that belong to it. Awake finds
 * the label and the check mark, Initialize looks up the families, and SetText binds the name.
 */
#include "game/screens/fish/CFishFilterClassTypeSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/EngineUtil.h"
#include "game/tables/RefFishTypeRelation.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CFishFilterClassTypeSlot::Awake()
{
    lumar::Transform* title = transform().Find("Text");
    txtTitle = title != nullptr ? title->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
    lumar::Transform* check = transform().Find("Icon_Check");
    iconCheck = check != nullptr ? check->gameObject().GetComponent<lumar::ui::Image>() : nullptr;
    if (check != nullptr)
        CUIManager::set_active_obj(&check->gameObject(), false);
}

void CFishFilterClassTypeSlot::Initialize(const std::vector<FISH_CLASS_TYPE>& classTypes)
{
    // front() is read only when the size is 1; an empty list and a list of two classes both give
    // None.
    const FISH_CLASS_TYPE classType = classTypes.size() == 1 ? classTypes.front() : FISH_CLASS_TYPE::None;
    const std::vector<FISH_FAMILY_TYPE>* families = RefFishTypeRelation::FindFamilyTypeList(classType);
    // The slot keeps its own copy, and a class without an entry empties the list rather than
    // keeping the previous families.
    familyTypeList = families != nullptr ? *families : std::vector<FISH_FAMILY_TYPE>{};
}

void CFishFilterClassTypeSlot::SetText(const std::string& textcode)
{
    if (txtTitle != nullptr)
        EngineUtil::SetLocalizeKey(*txtTitle, textcode);
}

} // namespace ExpansionMap
