/*
 * Draws one fish with its owned count and opens its detail popup on a tap. Awake finds the child
 * widgets, and Refresh stores the fish and redraws from the records, whether called by the row or
 * by OnEnable. Lookups may fail: a missing image or text is skipped and the rest is still drawn.
 */
#include "game/screens/fish/CFishManagementListCell.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/screens/fish/CpopupFishDetailInfo.h"
#include "game/screens/fish/FishRecords.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{
lumar::GameObject* ChildObject(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}
} // namespace

void CFishManagementListCell::Awake()
{
    objIcon = ChildObject(*this, "Icon");
    objNumber = ChildObject(*this, "Icon/Number");
    lumar::GameObject* image = ChildObject(*this, "Icon/Image");
    imgFish = image != nullptr ? image->GetComponent<lumar::ui::Image>() : nullptr;
    lumar::GameObject* quantity = ChildObject(*this, "Icon/Number/Text");
    txtQuantity = quantity != nullptr ? quantity->GetComponent<lumar::ui::Text>() : nullptr;
    lumar::Weak<CFishManagementListCell> self(this);
    CUIManager::add_button_event(&gameObject(),
                                 [self]
                                 {
                                     if (CFishManagementListCell* cell = self.get())
                                         cell->OnClick();
                                 });
}

void CFishManagementListCell::OnEnable()
{
    // Redraws the kept fish, as its count or unlock state may have changed while the cell was
    // inactive. Before the first binding refFish is null and nothing happens.
    Refresh(refFish);
}

void CFishManagementListCell::Refresh(const RefFish* fish)
{
    // A null fish leaves the previous one in place, both on screen and for taps.
    if (fish == nullptr)
        return;
    refFish = fish;
    if (imgFish != nullptr)
    {
        imgFish->SetSpriteName(fish->icon);
        // The image takes the size of its sprite, since icons may differ in size; without a sprite
        // the old size stays.
        if (const lumar::ui::Sprite* sprite = imgFish->sprite())
            lumar::ui::EnsureRect(imgFish->gameObject()).SetSizeDelta(sprite->size());
        // Black with full alpha turns the icon into a silhouette that keeps its shape.
        imgFish->color = FishRecords::IsUnlocked(fish->idx) ? glm::vec4(1, 1, 1, 1) : glm::vec4(0, 0, 0, 1);
    }
    const FishManagement* records = FishRecords::Get(USERDATA_TYPE::COPY);
    const int owned = records != nullptr ? records->fishInventory.GetFishCount(fish->idx) : 0;
    if (txtQuantity != nullptr)
        txtQuantity->SetText(std::to_string(owned));
    CUIManager::set_active_obj(objNumber, owned > 0);
}

void CFishManagementListCell::OnClick()
{
    if (refFish != nullptr)
        CpopupFishDetailInfo::Show(*refFish, nullptr);
}

} // namespace ExpansionMap
