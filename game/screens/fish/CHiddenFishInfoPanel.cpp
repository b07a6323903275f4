/*
 * Shows one target fish at a time and keeps the shuffle button in step with the target's cool
 * time. Refresh stores the fish, then RefreshText and RefreshUnlockConditions draw from that
 * stored pointer, so both do nothing before the first Refresh. RefreshText ends in
 * RefreshRemainTime, which either shows the button as ready or starts the CountdownRemainTime
 * coroutine. When the coroutine sees the end it calls RefreshText once more, and coolTimeEnded_
 * steers that nested call to the ready state.
 */
#include "game/screens/fish/CHiddenFishInfoPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/TimeUtil.h"
#include "game/screens/fish/CHiddenFishUnlockCell.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishClassType.h"
#include "game/tables/RefFishGradeType.h"
#include "game/tables/RefFishMovementType.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/HiddenFishTarget.h"

namespace ExpansionMap
{
namespace
{

// The strings are child object names under "Movement/Movement_Set/", so they must match the
// prefab. A movement type that is not listed here shows no icon.
constexpr std::pair<FISH_MOVEMENT_TYPE, const char*> kMovementIcons[] = {
    {FISH_MOVEMENT_TYPE::Land, "Land"},
    {FISH_MOVEMENT_TYPE::Land_Surface, "Land_Surface"},
    {FISH_MOVEMENT_TYPE::Land_Ocean, "Land_Ocean"},
    {FISH_MOVEMENT_TYPE::Land_Fly, "Land_Fly"},
    {FISH_MOVEMENT_TYPE::Ocean, "Ocean"},
    {FISH_MOVEMENT_TYPE::Ocean_Surface, "Ocean_Surface"},
};

// Points into the current user's data and is fetched anew at each use, so the countdown does not
// hold the pointer across a wait. Null without a user.
const HiddenFishTarget* Target()
{
    CUser* user = CUser::Current();
    return user != nullptr ? &user->userData().hiddenFish : nullptr;
}

void SetText(lumar::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->SetText(value);
}

} // namespace

void CHiddenFishInfoPanel::Initialize()
{
    textTitle = Get<lumar::ui::Text>("Title/Text");
    imageTitleBg = Get<lumar::ui::Image>("Title/BG");
    imageIconFill = Get<lumar::ui::Image>("Icon/Icon_Fill");
    imageIconBG = Get<lumar::ui::Image>("Icon/Fill_BG");
    buttonShuffle = Get<lumar::ui::Button>("Btn_Shuffle");
    textShuffle = Get<lumar::ui::Text>("Btn_Shuffle/Btn/Text_01");
    objParticle = Get("Icon/Particle System");
    textGrade = Get<lumar::ui::Text>("Rarity_Set/Text");
    textClass = Get<lumar::ui::Text>("Class/Text");
    textMovement = Get<lumar::ui::Text>("Movement/Movement_Set/Text_00");
    // Only icons that exist enter the map, so RefreshMovement treats a missing child like a type
    // without an icon.
    for (const auto& [type, name] : kMovementIcons)
        if (lumar::GameObject* icon = Get(std::string("Movement/Movement_Set/") + name))
            iconMovements[type] = icon;
    textUnlockTitle = Get<lumar::ui::Text>("Pannel_Condition/Text/Text_01");
    if (lumar::GameObject* bar = Get("Gauge_Bar/Bar/Fill"))
    {
        // The bar's length is set later by scaling x, so its right offset is cleared here to let a
        // scale of 1 reach the right anchor. The y offset is kept.
        imageProgress = &lumar::ui::EnsureRect(*bar);
        imageProgress->SetOffsetMax({0.0f, imageProgress->offsetMax().y});
    }
    imageCircleProgress = Get<lumar::ui::Image>("Icon/Gauge_Bar/Bar/Fill");
    textProgress = Get<lumar::ui::Text>("Gauge_Bar/Text");
    // The cell objects are numbered from 1, so i = 0 looks up "Cell (1)" and i = 2 looks up "Cell
    // (3)". A missing object leaves its array entry null, which RefreshUnlockConditions checks
    // for.
    for (int i = 0; i < kUnlockCells; ++i)
        if (lumar::GameObject* cell =
                Get("Pannel_Condition/Unlock_Condition/Cell (" + std::to_string(i + 1) + ")"))
        {
            auto* unlock = cell->GetComponent<CHiddenFishUnlockCell>();
            unlockCells[static_cast<std::size_t>(i)] =
                unlock != nullptr ? unlock : &cell->AddComponent<CHiddenFishUnlockCell>();
        }
    lumar::Weak<CHiddenFishInfoPanel> self(this);
    CUIManager::add_button_event(Get("Btn_Shuffle"),
                                 [self]
                                 {
                                     if (CHiddenFishInfoPanel* panel = self.get())
                                         panel->OnButtonShuffle();
                                 });
}

void CHiddenFishInfoPanel::Update()
{
    const CUIManager* ui = CUIManager::Get();
    // Checked each update, so the particles go off while a popup is open and come back after it
    // closes. With no UI manager they stay on.
    CUIManager::set_active_obj(objParticle, ui == nullptr || !ui->IsPopup());
}

void CHiddenFishInfoPanel::OnLocalize()
{
    if (refTargetFish == nullptr)
        return;
    RefreshText();
    RefreshUnlockConditions();
}

void CHiddenFishInfoPanel::Refresh(const RefFish& fish)
{
    // Keeps the address and not a copy, so the fish row must outlive its use by this panel.
    refTargetFish = &fish;
    const CAtlasManager* atlas = CAtlasManager::KeptInstance();
    const lumar::ui::Sprite* sprite = atlas != nullptr ? atlas->GetSprite(fish.icon) : nullptr;
    // If the atlas or the sprite is missing, both images keep the picture they had.
    for (lumar::ui::Image* image : {imageIconBG, imageIconFill})
        if (image != nullptr && sprite != nullptr)
            image->SetSprite(sprite);
    RefreshText();
    RefreshUnlockConditions();
}

void CHiddenFishInfoPanel::RefreshText()
{
    if (refTargetFish == nullptr)
        return;
    auto& localization = lumar::ui::Localization::Shared();
    SetText(textTitle,
            localization.GetFormat("hiddenfish_label1", {std::to_string(refTargetFish->hidden_number)}));
    SetText(textGrade, localization.Get(RefFishGradeType::FindTextcode(refTargetFish->hidden_grade)));
    // A grade without a table row leaves the title background in its earlier colour.
    if (const RefFishGradeType* grade = RefFishGradeType::Find(refTargetFish->hidden_grade);
        grade != nullptr && imageTitleBg != nullptr)
        imageTitleBg->color =
            CUIManager::ToColor({grade->color.r, grade->color.g, grade->color.b, grade->color.a});
    SetText(textClass, localization.Get(RefFishClassType::FindTextcode(refTargetFish->class_type)));
    RefreshMovement();
    // Comes with every text refresh, so a language change during the cool time also restarts the
    // countdown from the target's current remaining span.
    RefreshRemainTime();
}

void CHiddenFishInfoPanel::RefreshMovement()
{
    if (refTargetFish == nullptr)
        return;
    SetText(textMovement, lumar::ui::Localization::Shared().Get(
                              RefFishMovementType::FindTextcode(refTargetFish->movement_type)));
    // All icons go off first, because the one left on belongs to the previous target.
    for (auto& [type, icon] : iconMovements)
        CUIManager::set_active_obj(icon, false);
    if (auto it = iconMovements.find(refTargetFish->movement_type); it != iconMovements.end())
        CUIManager::set_active_obj(it->second, true);
}

void CHiddenFishInfoPanel::RefreshUnlockConditions()
{
    if (refTargetFish == nullptr)
        return;
    auto& localization = lumar::ui::Localization::Shared();
    SetText(textUnlockTitle, localization.Get("hiddenfish_label2"));
    // Hides the cells first so that a target with fewer conditions does not keep lines of the one
    // before.
    for (CHiddenFishUnlockCell* cell : unlockCells)
        if (cell != nullptr)
            CUIManager::set_active_obj(&cell->gameObject(), false);
    const std::vector<const RefFishUnlockCondition*> rows =
        RefFishUnlockCondition::FindAll(refTargetFish->idx);
    int required = 0;
    int reached = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // The panel has three cells; a later row still counts in the gauge.
        if (i < unlockCells.size() && unlockCells[i] != nullptr)
        {
            CUIManager::set_active_obj(&unlockCells[i]->gameObject(), true);
            unlockCells[i]->Refresh(*rows[i]);
        }
        // The gauge compares sums over all rows, so a condition with a larger amount weighs more.
        // Amounts 10 and 30 with progress 10 and 5 give 15 of 40, a fraction of 0.375.
        required += rows[i]->amount;
        reached += CFishUnlockUtil::GetProgress(*rows[i]);
    }
    // The divisor is at least 1, so a fish without conditions gives 0 / 1 = 0 and not a division
    // by zero. The upper bound keeps the gauges from overfilling when progress passes the amounts.
    const float fraction =
        std::min(static_cast<float>(reached) / static_cast<float>(std::max(required, 1)), 1.0f);
    if (imageProgress != nullptr)
        imageProgress->transform().SetLocalScale({fraction, 1.0f, 1.0f});
    // The cast drops the decimals, so 0.375 is shown as 37.
    SetText(textProgress, localization.GetFormat("hiddenfish_label4",
                                                 {std::to_string(static_cast<int>(fraction * 100.0f))}));
    if (imageCircleProgress != nullptr)
        imageCircleProgress->fillAmount = fraction;
    if (imageIconFill != nullptr)
        imageIconFill->fillAmount = fraction;
}

void CHiddenFishInfoPanel::ShowReady()
{
    SetText(textShuffle, lumar::ui::Localization::Shared().Get("hiddenfish_btn1"));
    if (lumar::ui::Graphic* graphic = buttonShuffle != nullptr ? buttonShuffle->targetGraphic() : nullptr)
        graphic->color = CUIManager::ToColor(CUIManager::color_bt_enable_purple);
}

// Picks between the ready button and a running countdown. It is called from outside and, through
// RefreshText, from the countdown itself, so stopping and starting coroutines here has to respect
// which of the two it is.
void CHiddenFishInfoPanel::RefreshRemainTime()
{
    const HiddenFishTarget* target = Target();
    // coolTimeEnded_ is tested as well as the clock, so a countdown that has seen the end cannot
    // start another one from inside itself.
    if (target == nullptr || coolTimeEnded_ || target->GetRemainTime() <= 0.0)
    {
        // A countdown that saw the end is ending on its own.
        if (!coolTimeEnded_)
            StopCoroutine(countdown_);
        countdown_ = {};
        ShowReady();
        return;
    }
    // Only the tint changes during the cool time; the click handler stays attached.
    if (lumar::ui::Graphic* graphic = buttonShuffle != nullptr ? buttonShuffle->targetGraphic() : nullptr)
        graphic->color = CUIManager::ToColor(CUIManager::color_bt_disable_alpha);
    // The coroutine is not started on an inactive object. The next refresh while the panel is
    // active starts it.
    if (!gameObject().activeInHierarchy())
        return;
    // Stops the earlier countdown so that two never write the same label. The countdown's own call
    // cannot get here, since its flag sends it into the branch above.
    StopAllCoroutines();
    countdown_ = StartCoroutine(CountdownRemainTime(lumar::compat::TimeSpan(target->GetRemainSpan())));
}

lumar::Routine CHiddenFishInfoPanel::CountdownRemainTime(lumar::compat::TimeSpan remainSpan)
{
    using lumar::compat::TimeSpan;
    TimeSpan span = remainSpan;
    while (true)
    {
        // Tested before the text is written, so a span of zero or less goes straight to the ready
        // state and is not shown as time.
        if (span.TotalSeconds() <= 0.0)
        {
            // RefreshText reaches RefreshRemainTime, which reads this flag. It is cleared right
            // after the call so that the next target's cool time counts down normally.
            coolTimeEnded_ = true;
            RefreshText();
            coolTimeEnded_ = false;
            co_return;
        }
        SetText(textShuffle, TimeUtil::ConvertToStringType1(span));
        // Wake when the shown second changes: a second from a whole span, else the part left of it.
        const int64_t part = span.Ticks() % TimeSpan::kTicksPerSecond;
        // With 12.4 s left the part is 0.4 s, so the wait is 0.401 s and the wake falls just under
        // 12 s. The extra millisecond carries it past the boundary. With exactly 12 s left it
        // waits 1 s.
        const float wait = part == 0 ? 1.0f : static_cast<float>(part) / TimeSpan::kTicksPerSecond + 0.001f;
        co_await lumar::WaitForSecondsRealtime{wait};
        // Read again from the clock: waits are never exactly a second, and a paused game misses some.
        const HiddenFishTarget* target = Target();
        // If the user is gone the span becomes zero, and the next pass ends the loop.
        span = target != nullptr ? TimeSpan(target->GetRemainSpan()) : TimeSpan();
    }
}

// Does not look at the cool time itself, so a click during the countdown also sends the message.
void CHiddenFishInfoPanel::OnButtonShuffle()
{
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::CHANGE_HIDDEN_FISH_TARGET);
}

} // namespace ExpansionMap
