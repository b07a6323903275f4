/*
 * Fills the absence reward popup and turns its buttons into game messages for the current player.
 * Show stops during a tutorial; otherwise it has the UI manager show the screen, then Refresh
 * stores the type and reward text and switches on the container and button set of that type. The
 * take and confirm handlers close the popup before they send, while the video button goes through
 * a server ping and leaves the popup open. OnClose and OnPopupback end in those same handlers, so
 * leaving the popup also reports a choice.
 */
#include "game/screens/CPopupAbsenceReward.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/fish/IServerPing.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/screens/BoostPopupParts.h"
#include "game/ui/CUIManager.h"
#include "game/ui/ITutorials.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

namespace
{
constexpr float kMultipleAd = 2.0f; // the manager's video multiplier

// Drops the message when there is no current player, so the button handlers need no check of their
// own.
void Send(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs())
{
    if (CUser* player = CUser::Current())
        player->HandleMessage(message, args);
}

// Gives null for a path that is not found, so a caller that dereferences the result has to test
// it, as Awake does before it looks for a container's text.
lumar::GameObject* ObjectAt(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}
} // namespace

void CPopupAbsenceReward::ContainerCost::SetValue(const std::string& value)
{
    SetText(text_value, value);
}

void CPopupAbsenceReward::ContainerCost::SetActive(bool active)
{
    CUIManager::set_active_obj(obj, active);
}

void CPopupAbsenceReward::Show(POPUP_TYPE type, const std::string& string_reward, float progress)
{
    // A missing tutorial service counts as no tutorial playing, and the popup is shown.
    if (ITutorials* tutorials = Service<ITutorials>::Find();
        tutorials != nullptr && tutorials->IsTutorialPlaying())
        return;
    CUIManager* ui = CUIManager::Get();
    CPopupAbsenceReward* popup = ui != nullptr ? ui->get_component<CPopupAbsenceReward>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("absence reward popup: no absence screen is registered; the reward waits");
        return;
    }
    ui->show(UI_STATE::POPUP_ABSENCE_REWARD);
    popup->Refresh(type, string_reward, progress);
}

void CPopupAbsenceReward::Hide()
{
    CUIManager* ui = CUIManager::Get();
    if (CPopupAbsenceReward* popup = ui != nullptr ? ui->get_component<CPopupAbsenceReward>() : nullptr)
        popup->Exit();
}

void CPopupAbsenceReward::Awake()
{
    image_progress = At<lumar::ui::Image>(*this, "Icon/Fill");
    text_desc = At<lumar::ui::Text>(*this, "Text");
    const char* containerPaths[2] = {"Container_Cost", "Container_Cost_x2"};
    // Slot order follows the POPUP_TYPE values, because Refresh indexes by type: NORMAL = 0 gets
    // Container_Cost and CONFIRM = 1 gets Container_Cost_x2. obj_btn below keeps the same order.
    for (size_t i = 0; i < containers.size(); ++i)
    {
        containers[i].obj = ObjectAt(*this, containerPaths[i]);
        lumar::Transform* t =
            containers[i].obj != nullptr ? containers[i].obj->transform().Find("Text") : nullptr;
        containers[i].text_value = t != nullptr ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
    }
    obj_btn[0] = ObjectAt(*this, "Btn_Set/Btn_TwoBtn");
    obj_btn[1] = ObjectAt(*this, "Btn_Set/Btn_OneBtn");

    // The button callbacks can outlive the popup; the weak handle then yields null and the click
    // does nothing.
    lumar::Weak<CPopupAbsenceReward> self(this);
    auto bind = [&](const char* path, void (CPopupAbsenceReward::*action)())
    {
        CUIManager::add_button_event(ObjectAt(*this, path),
                                     [self, action]
                                     {
                                         if (CPopupAbsenceReward* popup = self.get())
                                             (popup->*action)();
                                     });
    };
    bind("Btn_Set/Btn_TwoBtn/Btn_00", &CPopupAbsenceReward::OnClickBtn_Get_Normal);
    bind("Btn_Set/Btn_TwoBtn/Btn_01", &CPopupAbsenceReward::OnClickBtn_Get_AD);
    bind("Btn_Set/Btn_OneBtn", &CPopupAbsenceReward::OnClickBtn_Confirm);
    Tint(At<lumar::ui::Button>(*this, "Btn_Set/Btn_TwoBtn/Btn_01"), CUIManager::color_bt_enable_purple);
    auto& texts = lumar::ui::Localization::Shared();
    SetText(At<lumar::ui::Text>(*this, "Title"), texts.Get("popup_absence_title"));
    SetText(At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), texts.Get("btn_get"));
    SetText(At<lumar::ui::Text>(*this, "Btn_Set/Btn_OneBtn/Text"), texts.Get("btn_confirm"));
    // kMultipleAd feeds this label and nothing else here; no reward is multiplied by it.
    SetText(At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_01/Text"),
            texts.GetFormat("btn_get_multiple", {Decimal(kMultipleAd)}));
}

void CPopupAbsenceReward::Refresh(POPUP_TYPE popupType, const std::string& reward, float progressValue)
{
    user = CUser::Current();
    type = popupType;
    string_reward = reward;
    SetText(text_desc, lumar::ui::Localization::Shared().GetFormat("popup_absence_desc", {reward}));
    if (image_progress != nullptr)
        image_progress->fillAmount = std::clamp(progressValue, 0.0f, 1.0f);
    // Used as the index into both containers and obj_btn, so a new type needs an entry in each.
    // Everything is switched off before the chosen pair goes on; otherwise the set from an earlier
    // opening with the other type would stay visible.
    const auto shown = static_cast<size_t>(type);
    for (size_t i = 0; i < containers.size(); ++i)
    {
        // Both containers get the same string, so the caller must pass the amount already doubled
        // for CONFIRM.
        containers[i].SetValue(reward);
        containers[i].SetActive(false);
    }
    containers[shown].SetActive(true);
    for (lumar::GameObject* set : obj_btn)
        CUIManager::set_active_obj(set, false);
    CUIManager::set_active_obj(obj_btn[shown], true);
}

void CPopupAbsenceReward::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_ABSENCE_REWARD);
}

void CPopupAbsenceReward::OnClickBtn_Get_Normal()
{
    // Copied before Exit and the sends, so a handler that refreshes the popup with a new reward
    // cannot change the text announced below.
    const std::string reward = string_reward;
    Exit();
    Send(GAME_MESSAGE::ABSENCE_GET_REWARD);
    Send(GAME_MESSAGE::ABSENCE_NOTI_REWARD, MakeGameMessageArgs(reward));
}

void CPopupAbsenceReward::OnClickBtn_Get_AD()
{
    IServerPing* ping = Service<IServerPing>::Find();
    if (ping == nullptr)
        return;
    // The callback captures nothing of the popup, so it may run after the popup has gone.
    ping->Ping([] { Send(GAME_MESSAGE::ABSENCE_SHOW_VIDEO); });
}

// Sends the notice without ABSENCE_GET_REWARD, because in the CONFIRM state the reward has been
// granted already and a second claim would ask for it again.
void CPopupAbsenceReward::OnClickBtn_Confirm()
{
    const std::string reward = string_reward;
    Exit();
    Send(GAME_MESSAGE::ABSENCE_NOTI_REWARD, MakeGameMessageArgs(reward));
}

void CPopupAbsenceReward::OnClose()
{
    // type holds the value of the last Refresh, and NORMAL before the first one.
    if (type == POPUP_TYPE::CONFIRM)
        OnClickBtn_Confirm();
    else
        OnClickBtn_Get_Normal();
}

void CPopupAbsenceReward::OnPopupback()
{
    OnClose();
}

} // namespace ExpansionMap
