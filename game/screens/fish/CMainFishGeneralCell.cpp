/*
 * Binds a recycled list cell to one fish and draws it from the fish tables and the user's data.
 * ScrollCellIndex turns the list index into a fish and passes it to Refresh, which stores it and
 * redraws the parts. Update repeats just the button state on a timer, and a language change
 * redraws the whole cell through RefreshSelf. Since a cell is reused for other fish, the stored
 * fish must be replaced before anything else is drawn.
 */
#include "game/screens/fish/CMainFishGeneralCell.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishUnlockConditionSlot.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/screens/fish/CMainFishGeneralCellButton.h"
#include "game/screens/fish/CpopupFishDetailInfo.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{
namespace
{

// The tank and fish counts are read from the ORIGINAL user data. Null without a user, and the
// callers then count 0 fish.
FishManagement* Original()
{
    CUser* user = CUser::Current();
    return user != nullptr ? user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL) : nullptr;
}

} // namespace

void CMainFishGeneralCell::Awake()
{
    textMain = Get<lumar::ui::Text>("Main_Text");
    icon = Get<lumar::ui::Image>("Icon/Icon");
    if (icon != nullptr)
        icon->color = glm::vec4(1.0f);
    circle = Get<lumar::ui::Image>("Icon/Gauge/Fill");
    textFishCount = Get<lumar::ui::Text>("Text_Number/BG/Main_Text");
    // The condition slots below live under "SubText_Check", so that branch is shown and the plain
    // "SubText" is hidden.
    CUIManager::set_active_obj(Get("SubText"), false);
    CUIManager::set_active_obj(Get("SubText_Check"), true);
    const char* slotPaths[] = {"SubText_Check/Text_00", "SubText_Check/Text_01"};
    for (std::size_t i = 0; i < unlockConditionSlots.size(); ++i)
        if (lumar::GameObject* slotObject = Get(slotPaths[i]))
        {
            auto* slot = slotObject->GetComponent<CFishUnlockConditionSlot>();
            if (slot == nullptr)
                slot = &slotObject->AddComponent<CFishUnlockConditionSlot>();
            // Initialized here, before ScrollCellIndex or Refresh can hand the slot a condition
            // through the array.
            slot->Initialize();
            unlockConditionSlots[i] = slot;
        }
    if (lumar::GameObject* set = Get("Btn_Set"))
    {
        buttonSet = set->GetComponent<CMainFishGeneralCellButton>();
        if (buttonSet == nullptr)
            buttonSet = &set->AddComponent<CMainFishGeneralCellButton>();
    }
    labelConditionOnButton = Get<lumar::ui::Text>("Btn_Set/Text_Lock/Text");
    lumar::Weak<CMainFishGeneralCell> self(this);
    CUIManager::add_button_event(Get("Icon/Btn_Search"),
                                 [self]
                                 {
                                     if (CMainFishGeneralCell* cell = self.get())
                                         cell->OnClickFishView();
                                 });
}

// The button depends on unlocks and vitality, which can change while the cell stays bound to the
// same fish, so its state is polled.
void CMainFishGeneralCell::Update()
{
    refreshTime += lumar::Time::deltaTime();
    if (refreshTime < kButtonRefreshSeconds)
        return;
    // Starts again from zero and drops the overshoot, so the interval is at least 0.5 s and not
    // exactly that.
    refreshTime = 0.0f;
    RefreshButtonState();
}

void CMainFishGeneralCell::ScrollCellIndex(int idx)
{
    const std::vector<const RefFish*> fishes = CFishManager::FindFishListForMainCell();
    // The list is read anew on each bind. An index outside it binds null, which leaves the cell
    // without a fish.
    Refresh(idx >= 0 && idx < static_cast<int>(fishes.size()) ? fishes[static_cast<std::size_t>(idx)]
                                                              : nullptr);
}

void CMainFishGeneralCell::Refresh(const RefFish* fish)
{
    // Stored before the null check, so binding null also clears the old fish. The timer, the
    // search button and RefreshSelf then do nothing, and FindCell passes the cell over.
    refFish_ = fish;
    if (fish == nullptr)
        return;
    if (icon != nullptr)
    {
        const CAtlasManager* atlas = CAtlasManager::KeptInstance();
        if (const lumar::ui::Sprite* sprite = atlas != nullptr ? atlas->GetSprite(fish->icon) : nullptr)
        {
            icon->SetSprite(sprite);
            // The rect takes the sprite's own size, because the previous fish's icon may have had
            // other dimensions.
            if (auto* rect = icon->gameObject().GetComponent<lumar::ui::RectTransform>())
                rect->SetSizeDelta(sprite->size());
        }
    }
    if (textMain != nullptr)
    {
        // The name is set as a key on a LocalizedText component, added if the label lacks one, and
        // not as finished text.
        auto* key = textMain->gameObject().GetComponent<lumar::ui::LocalizedText>();
        if (key == nullptr)
            key = &textMain->gameObject().AddComponent<lumar::ui::LocalizedText>();
        key->SetKey(fish->textcode_name);
    }
    if (circle != nullptr)
        circle->fillAmount = 0.0f;
    RefreshButtonState();
    if (textFishCount != nullptr)
    {
        FishManagement* original = Original();
        FishTank* tank = original != nullptr ? original->tankInventory.GetCurrentActivatedTank() : nullptr;
        // With 2 of this fish in the active tank and 5 in the inventory the label reads "2/5".
        // Without an active tank the first number is 0.
        const int inTank = tank != nullptr ? tank->GetFishCount(fish->idx) : 0;
        const int owned = original != nullptr ? original->fishInventory.GetFishCount(fish->idx) : 0;
        textFishCount->SetText(std::to_string(inTank) + "/" + std::to_string(owned));
    }
    RefreshUnlockConditions(*fish);
}

void CMainFishGeneralCell::RefreshSelf()
{
    if (refFish_ != nullptr)
        Refresh(refFish_);
}

void CMainFishGeneralCell::RefreshButtonState()
{
    if (buttonSet == nullptr || refFish_ == nullptr)
        return;
    // The button gets the fish before its state is set, so a click buys the fish this cell shows
    // now and not the one it showed before.
    buttonSet->SetFish(refFish_);
    CUser* user = CUser::Current();
    // Without a user the fish counts as locked, so no price is shown.
    if (user == nullptr || !user->userData().unlockManagement.unlockedFishInventory.IsUnlocked(refFish_->idx))
    {
        buttonSet->SetLocked();
        return;
    }
    // A once-only fish that is owned is not sold again: its price shows, never as affordable.
    const FishManagement* original = Original();
    const bool limited = original != nullptr && original->fishInventory.IsPurchaseLimited(*refFish_);
    buttonSet->SetOpened(CFishManager::GetCurrentFishCost(), !limited);
}

void CMainFishGeneralCell::RefreshUnlockConditions(const RefFish& fish)
{
    const std::vector<const RefFishUnlockCondition*> rows = RefFishUnlockCondition::FindAll(fish.idx);
    for (std::size_t k = 0; k < unlockConditionSlots.size(); ++k)
    {
        CFishUnlockConditionSlot* slot = unlockConditionSlots[k];
        if (slot == nullptr)
            continue;
        const bool shown = k < rows.size();
        // Set both ways, since a recycled cell may come from a fish with more or fewer conditions.
        CUIManager::set_active_obj(&slot->gameObject(), shown);
        if (shown)
            slot->Refresh(*rows[k]);
    }
    if (labelConditionOnButton == nullptr)
        return;
    // With three rows the first two fill the slots and rows[2] goes on the lock label. With two or
    // fewer the label shows the general lock text. It must be written in both cases, or a reused
    // cell would keep the old condition.
    if (rows.size() > unlockConditionSlots.size())
        CFishUnlockUtil::RefreshConditionText(*labelConditionOnButton, *rows.back());
    else
        labelConditionOnButton->SetText(lumar::ui::Localization::Shared().Get("btn_lock"));
}

bool CMainFishGeneralCell::IsHave(const RefFish& fish)
{
    const FishManagement* original = Original();
    return original != nullptr && original->fishInventory.GetFishCount(fish.idx) > 0;
}

void CMainFishGeneralCell::OnClickFishView()
{
    if (refFish_ != nullptr)
        CpopupFishDetailInfo::Show(*refFish_);
}

} // namespace ExpansionMap
