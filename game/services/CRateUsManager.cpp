/*
 * Collects yes/no outcomes sent as messages through the player and decides from them whether to
 * show the rating prompt. OnCheckCondition adds to the list, and OnShowPopup judges and empties
 * it, then checks the stone level and the stored record. The popup keeps a callback and hands it
 * the answer on closing; that answer comes back to Callback_Popup, which updates the record and
 * saves the player.
 */
#include "game/services/CRateUsManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/Utility.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RateUs.h"
#include "game/userdata/SharingData.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{
namespace
{

lumar::GameObject* Child(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

void SetLocalText(const lumar::Component& owner, const char* path, const char* key)
{
    lumar::GameObject* object = Child(owner, path);
    if (auto* text = object != nullptr ? object->GetComponent<lumar::ui::Text>() : nullptr)
        text->SetText(lumar::ui::Localization::Shared().Get(key));
}

} // namespace

// The player is kept as a plain pointer and not owned. Both handlers hold the manager weakly, so a
// message sent after its destruction is ignored.
void CRateUsManager::Initialize(CUser& owner)
{
    user = &owner;
    conditions_.clear();
    lumar::Weak<CRateUsManager> self(this);
    owner.RegisterMessageHandler(GAME_MESSAGE::CHECK_CONDITION_RATEUS,
                                 [self](const GameMessageArgs& args)
                                 {
                                     if (CRateUsManager* manager = self.get())
                                         manager->OnCheckCondition(args);
                                 });
    owner.RegisterMessageHandler(GAME_MESSAGE::SHOW_POPUP_RATEUS,
                                 [self](const GameMessageArgs& args)
                                 {
                                     if (CRateUsManager* manager = self.get())
                                         manager->OnShowPopup(args);
                                 });
}

void CRateUsManager::OnCheckCondition(const GameMessageArgs& args)
{
    // The cast matches the exact type: an int 1 gives nullptr just as a missing argument does, and
    // both count as false, which blocks the prompt for this round.
    const bool* met = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
    if (met == nullptr)
    {
        lumar::Log::Warning("rate-us: a condition without its flag is taken as not met");
        conditions_.push_back(false);
        return;
    }
    conditions_.push_back(*met);
}

// The empty check is needed because all_of is true for an empty list. So {} gives false, {true,
// true} gives true and {true, false} gives false.
bool CRateUsManager::IsMeetCondition() const
{
    return !conditions_.empty() &&
           std::all_of(conditions_.begin(), conditions_.end(), [](bool b) { return b; });
}

void CRateUsManager::OnShowPopup(const GameMessageArgs&)
{
    // The verdict is taken before the list is emptied, and the list is emptied before any early
    // return. Outcomes of a refused round therefore never count towards the next one. A stone at
    // level 49 stops here; level 50 goes on.
    const bool met = IsMeetCondition();
    conditions_.clear();
    if (!met || user == nullptr || user->userData().stone.level < kMinStoneLevel)
        return;
    // A player without a record gets a default one first. The record is then looked up again, so
    // the check below reads the stored one.
    if (RateUs::Find() == nullptr)
        user->sharingData().UpdateRateUs(RateUs());
    const RateUs* record = RateUs::Find();
    if (record == nullptr || !record->EnableShowPopup())
        return;
    lumar::Weak<CRateUsManager> self(this);
    CPopupRateUs::Show(
        [self](bool is_yes)
        {
            if (CRateUsManager* manager = self.get())
                manager->Callback_Popup(is_yes);
        });
}

// The record is looked up afresh, since the answer comes long after OnShowPopup read it. Without a
// record nothing is changed or saved.
void CRateUsManager::Callback_Popup(bool is_yes)
{
    RateUs* record = RateUs::Find();
    if (record == nullptr)
        return;
    if (is_yes)
    {
        record->SetChecked();
        Utility::GotoStore();
    }
    else
    {
        record->SetTargetTime();
    }
    if (user != nullptr)
        user->Save(false);
}

// When no popup is registered the callback is dropped without a call, so the record stays as it
// was and a later round can ask again.
void CPopupRateUs::Show(std::function<void(bool is_yes)> callback)
{
    CUIManager* ui = CUIManager::Get();
    CPopupRateUs* popup = ui != nullptr ? ui->get_component<CPopupRateUs>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("rate-us: no rate-us screen is registered; the prompt is not shown");
        return;
    }
    ui->show(UI_STATE::POPUP_RATEUS);
    popup->Refresh(std::move(callback));
}

void CPopupRateUs::Awake()
{
    lumar::Weak<CPopupRateUs> self(this);
    CUIManager::add_button_event(Child(*this, "Panel/Btn_Set/Btn_OneBtn"),
                                 [self]
                                 {
                                     if (CPopupRateUs* popup = self.get())
                                         popup->OnClickButton();
                                 });
    CUIManager::add_button_event(Child(*this, "Panel/Btn_Exit"),
                                 [self]
                                 {
                                     if (CPopupRateUs* popup = self.get())
                                         popup->OnClose();
                                 });
}

// A new callback replaces one still waiting, which is then never called.
void CPopupRateUs::Refresh(std::function<void(bool is_yes)> callback)
{
    callback_ = std::move(callback);
    SetLocalText(*this, "Panel/Title", "popup_rateus_title");
    SetLocalText(*this, "Panel/Text_Desc", "popup_rateus_desc");
    SetLocalText(*this, "Panel/Btn_Set/Btn_OneBtn/Text", "popup_rateus_button");
}

// The callback is moved out and the member cleared before the call. A second Exit finds nothing to
// call, and a callback that opens the popup again does not have its new callback wiped.
void CPopupRateUs::Exit(bool is_yes)
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_RATEUS);
    std::function<void(bool)> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback)
        callback(is_yes);
}

} // namespace ExpansionMap
