/*
 * Asks how many fish of one kind to move and passes the answer on, moving none itself. Show opens
 * the popup and Refresh stores the request: its message type, the fish and the tank's id. OnOk
 * turns the request into the matching confirm message for the user, while OnCancel reports to the
 * fish view; both end in Exit. The tank is kept by id and looked up when the answer comes, but the
 * fish is kept as a pointer and must outlive the open popup.
 */
#include "game/screens/CPopupSendFish.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/fish/CFishView.h"
#include "game/fish/IGameFishView.h"
#include "game/frame/GameMessageArgs.h"
#include "game/screens/PopupTexts.h"
#include "game/tables/RefFish.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/FishTank.h"

namespace ExpansionMap
{
namespace
{
// Null both when the path leads nowhere and when the object lacks the component. The fields filled
// from it in Awake can therefore be null.
template <class T> T* At(lumar::Component& self, const char* path)
{
    lumar::Transform* t = self.transform().Find(path);
    return t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
}

CFishView* FishView()
{
    IGameFishView* view = Service<IGameFishView>::Find();
    return view != nullptr ? view->FishView() : nullptr;
}
} // namespace

// Without a UI manager or a registered popup the request ends here with a warning, and neither a
// confirm nor a cancel follows.
void CPopupSendFish::Show(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& userFishTank,
                          int remainQuantity)
{
    CUIManager* ui = CUIManager::Get();
    CPopupSendFish* popup = ui != nullptr ? ui->get_component<CPopupSendFish>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("send-fish popup: no popup is registered; fish {} is not moved", refFish.idx);
        return;
    }
    ui->show(UI_STATE::POPUP_SEND_FISH);
    popup->Refresh(messageType, refFish, userFishTank, remainQuantity);
}

void CPopupSendFish::Awake()
{
    textTitle = At<lumar::ui::Text>(*this, "Title");
    sliderQuantity = At<lumar::ui::Slider>(*this, "Slider");
    imageFish = At<lumar::ui::Image>(*this, "Icon/Icon");
    textNumber = At<lumar::ui::Text>(*this, "Text_Number");
    textOk = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text");
    textCancel = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_01/Text");

    lumar::Weak<CPopupSendFish> self(this);
    // Wraps a member function as a button handler that checks the weak reference first, so a click
    // after the popup is gone does nothing.
    auto bind = [self](void (CPopupSendFish::*handler)())
    {
        return [self, handler]
        {
            if (CPopupSendFish* popup = self.get())
                (popup->*handler)();
        };
    };
    auto object = [this](const char* path) -> lumar::GameObject*
    {
        lumar::Transform* t = transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    };
    CUIManager::add_button_event(object("Btn_Exit"), bind(&CPopupSendFish::OnClose));
    CUIManager::add_button_event(object("Btn_Set/Btn_TwoBtn/Btn_00"), bind(&CPopupSendFish::OnOk));
    CUIManager::add_button_event(object("Btn_Set/Btn_TwoBtn/Btn_01"), bind(&CPopupSendFish::OnCancel));
    if (sliderQuantity != nullptr)
        sliderQuantity->onValueChanged.AddListener(
            [self](float value)
            {
                if (CPopupSendFish* popup = self.get())
                    popup->OnSliderValueChanged(value);
            });
}

void CPopupSendFish::Refresh(GAME_MESSAGE type, const RefFish& fish, FishTank& tank, int remainQuantity)
{
    messageType = type;
    refFish = &fish;
    userFishTankId = tank.refTankId;
    sendQuantity = 0;
    // Other message types leave the title as it was; OnOk sends nothing for them.
    if (type == GAME_MESSAGE::REQUEST_FISH_TO_TANK || type == GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY)
        BindKey(textTitle, "fishmanage_place_label4");
    if (imageFish != nullptr)
    {
        const CAtlasManager* atlas = CAtlasManager::KeptInstance();
        imageFish->SetSprite(atlas != nullptr ? atlas->GetSprite(fish.icon) : nullptr);
        // The icon takes the size of its sprite, so icons of different proportions are not
        // stretched. Without a sprite the previous size stays.
        auto* rect = imageFish->gameObject().GetComponent<lumar::ui::RectTransform>();
        if (rect != nullptr && imageFish->sprite() != nullptr)
            rect->SetSizeDelta(imageFish->sprite()->size());
    }
    if (sliderQuantity != nullptr)
    {
        // A range below one still offers one fish; the fish manager checks what is available.
        sliderQuantity->SetValueWithoutNotify(1.0f);
        sliderQuantity->minValue = 1.0f;
        // The lower bound of 1 keeps the range valid: a remainQuantity of 5 gives 1 to 5, while 0
        // or less gives 1 to 1.
        sliderQuantity->maxValue = static_cast<float>(std::max(1, remainQuantity));
        sliderQuantity->SetValueWithoutNotify(1.0f);
    }
    // The value was set without notifying the listener, so the number text has to be written by
    // this direct call.
    OnSliderValueChanged(1.0f);
    BindKey(textOk, "btn_done");
    BindKey(textCancel, "common_button_Cancel");
}

// Uses the same cast as OnOk, so the number shown is the number sent: a slider value of 2.9 shows
// "2" and sends 2.
void CPopupSendFish::OnSliderValueChanged(float value)
{
    if (textNumber != nullptr)
        textNumber->SetText(std::to_string(static_cast<int>(value)));
}

// Searches the COPY data by the id stored in Refresh. The result is null without a current user,
// without a copy, or when the copy no longer holds that tank; callers then skip their message and
// still close the popup.
FishTank* CPopupSendFish::CurrentTank() const
{
    CUser* user = CUser::Current();
    FishManagement* copy =
        user != nullptr ? user->userData().GetFishManagement(USERDATA_TYPE::COPY) : nullptr;
    FishTank* tank = copy != nullptr ? copy->tankInventory.Find(userFishTankId) : nullptr;
    if (tank == nullptr)
        lumar::Log::Warning("send-fish popup: tank {} is not in the editor's copy; nothing is moved",
                            userFishTankId);
    return tank;
}

void CPopupSendFish::OnOk()
{
    sendQuantity = sliderQuantity != nullptr ? static_cast<int>(sliderQuantity->value()) : 0;
    // NONE stands for a request type that has no confirm message; the popup then just closes.
    GAME_MESSAGE confirm = GAME_MESSAGE::NONE;
    if (messageType == GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY)
        confirm = GAME_MESSAGE::CONFIRM_FISH_TO_INVENTORY;
    else if (messageType == GAME_MESSAGE::REQUEST_FISH_TO_TANK)
        confirm = GAME_MESSAGE::CONFIRM_FISH_TO_TANK;
    CUser* user = CUser::Current();
    // The tank is looked up last, so its warning is logged just when a message would otherwise
    // have been sent.
    if (confirm != GAME_MESSAGE::NONE && refFish != nullptr && user != nullptr)
        if (FishTank* tank = CurrentTank())
            user->HandleMessage(confirm, MakeGameMessageArgs(refFish, tank, sendQuantity));
    Exit();
}

void CPopupSendFish::OnCancel()
{
    CFishView* view = FishView();
    if (view != nullptr && refFish != nullptr)
    {
        // A cancelled move to the inventory names the tank the fish was to leave, so it needs the
        // lookup; a cancelled move to a tank reports the fish alone.
        if (messageType == GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY)
        {
            if (FishTank* tank = CurrentTank())
                view->callbackCancelledToSendInventory(*refFish, *tank);
        }
        else if (messageType == GAME_MESSAGE::REQUEST_FISH_TO_TANK)
            view->callbackCancelledToSendTank(*refFish);
    }
    Exit();
}

// Hides the popup and leaves the stored request in place; the next Refresh overwrites it.
void CPopupSendFish::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_SEND_FISH);
}

} // namespace ExpansionMap
