/*
 * Shows a caption with the name of a fish in two prepared layouts, of which ShowLayout activates
 * one and deactivates the other. Show finds the registered caption, shows its state and lets
 * Refresh bind the texts of both layouts and select portrait. A later turn of the frame only swaps
 * the layouts, so no text is bound again.
 */
#include "game/screens/CPopupNewFishFriend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupTexts.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{
lumar::GameObject* ObjectAt(lumar::Component& self, const char* path)
{
    lumar::Transform* t = self.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}
lumar::ui::Text* TextAt(lumar::Component& self, const char* path)
{
    lumar::GameObject* object = ObjectAt(self, path);
    return object != nullptr ? object->GetComponent<lumar::ui::Text>() : nullptr;
}
} // namespace

CPopupNewFishFriend* CPopupNewFishFriend::Registered()
{
    CUIManager* ui = CUIManager::Get();
    return ui != nullptr ? ui->get_component<CPopupNewFishFriend>() : nullptr;
}

void CPopupNewFishFriend::Show(const RefFish& refFish)
{
    CPopupNewFishFriend* popup = Registered();
    if (popup == nullptr)
    {
        lumar::Log::Warning("new-fish caption: no caption is registered; fish {} is not greeted",
                            refFish.idx);
        return;
    }
    // The state is shown before Refresh because ShowLayout returns early on an inactive object; in
    // the reverse order the portrait layout might not be selected.
    CUIManager::Instance().show(UI_STATE::POPUP_NEW_FISH_FRIEND);
    popup->Refresh(refFish);
}

void CPopupNewFishFriend::Close()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_NEW_FISH_FRIEND);
}

void CPopupNewFishFriend::SetPortrait()
{
    // Without a registered caption the turn is ignored silently, whereas Show logs a warning.
    if (CPopupNewFishFriend* popup = Registered())
        popup->ShowLayout(true);
}

void CPopupNewFishFriend::SetLandscape()
{
    if (CPopupNewFishFriend* popup = Registered())
        popup->ShowLayout(false);
}

void CPopupNewFishFriend::Awake()
{
    // Only references are gathered here. Which layout is active stays as the prefab has it until
    // ShowLayout runs.
    portrait = ObjectAt(*this, "NF_Port");
    textTitle_Port = TextAt(*this, "NF_Port/Title");
    textFish_Port = TextAt(*this, "NF_Port/Text_Fish/Text");
    landscape = ObjectAt(*this, "NF_Land");
    textTitle_Land = TextAt(*this, "NF_Land/Title");
    textFish_Land = TextAt(*this, "NF_Land/Text_Fish/Text");
}

void CPopupNewFishFriend::Refresh(const RefFish& refFish)
{
    BindKey(textTitle_Port, "common_creation_friend");
    BindKey(textTitle_Land, "common_creation_friend");
    BindKey(textFish_Port, refFish.textcode_name);
    BindKey(textFish_Land, refFish.textcode_name);
    ShowLayout(true);
}

void CPopupNewFishFriend::ShowLayout(bool isPortrait)
{
    if (!gameObject().activeInHierarchy())
        return;
    CUIManager::set_active_obj(portrait, isPortrait);
    CUIManager::set_active_obj(landscape, !isPortrait);
}

} // namespace ExpansionMap
