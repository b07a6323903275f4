/*
 * Shows a level-up offer whose texts, icon and price come ready-made from the caller, together
 * with a game message to send on acceptance. Show opens the registered screen and Refresh stores
 * the message and its arguments and fills the widgets found by Awake. The get button closes the
 * popup and hands the message to the current user; leaving by the exit button sends nothing.
 */
#include "game/screens/CPopupLevelUp.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/GameFormula.h"
#include "game/screens/BoostPopupParts.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

void CPopupLevelUp::Show(GAME_MESSAGE message, GameMessageArgs param, const std::string& icon_name,
                         const std::string& title, const std::string& desc_0, const std::string& desc_1,
                         SHOP_PURCHASE_CURRENCY currency_type, const std::string& string_cost)
{
    CUIManager* ui = CUIManager::Get();
    CPopupLevelUp* popup = ui != nullptr ? ui->get_component<CPopupLevelUp>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("level-up popup: no level-up screen is registered; '{}' is not shown", title);
        return;
    }
    ui->show(UI_STATE::POPUP_LEVELUP);
    popup->Refresh(message, std::move(param), icon_name, title, desc_0, desc_1, currency_type, string_cost);
}

void CPopupLevelUp::Awake()
{
    icon = At<lumar::ui::Image>(*this, "Icon");
    text_title = At<lumar::ui::Text>(*this, "Title");
    text_desc_0 = At<lumar::ui::Text>(*this, "Text_00");
    text_desc_1 = At<lumar::ui::Text>(*this, "Text_01");
    image_cost = At<lumar::ui::Image>(*this, "Btn_Set/Btn_OneBtn/Text_Icon/Image");
    text_cost = At<lumar::ui::Text>(*this, "Btn_Set/Btn_OneBtn/Text_Icon");
    // Held weakly by the click handlers, so a click that outlives the popup is ignored.
    lumar::Weak<CPopupLevelUp> self(this);
    auto bind = [&](const char* path, void (CPopupLevelUp::*action)())
    {
        lumar::Transform* t = transform().Find(path);
        CUIManager::add_button_event(t != nullptr ? &t->gameObject() : nullptr,
                                     [self, action]
                                     {
                                         if (CPopupLevelUp* popup = self.get())
                                             (popup->*action)();
                                     });
    };
    bind("Btn_Set/Btn_OneBtn", &CPopupLevelUp::OnClickBtGet);
    bind("Btn_Exit", &CPopupLevelUp::Exit);
}

void CPopupLevelUp::Refresh(GAME_MESSAGE message_, GameMessageArgs param_, const std::string& icon_name,
                            const std::string& title, const std::string& desc_0, const std::string& desc_1,
                            SHOP_PURCHASE_CURRENCY currency_type, const std::string& string_cost)
{
    // Kept until the next Refresh: closing the popup does not clear them, so OnClickBtGet can
    // still read them after its Exit.
    message = message_;
    param = std::move(param_);
    SetSprite(icon, icon_name);
    SetText(text_title, title);
    SetText(text_desc_0, desc_0);
    SetText(text_desc_1, desc_1);
    // The price is display text only. It is neither parsed nor compared with what the player owns,
    // and it is not added to the message; the currency type below just picks the icon.
    SetText(text_cost, string_cost);
    SetSprite(image_cost, GameFormula::GetSrptieName_CurrentcyType(currency_type));
}

void CPopupLevelUp::OnClickBtGet()
{
    // Hidden before the message goes out, so a handler that shows this popup again is not undone
    // by a later hide.
    Exit();
    // With NONE the button works as a plain close.
    if (message == GAME_MESSAGE::NONE)
        return;
    // Copied: a handler may show the popup again with new values.
    const GAME_MESSAGE sent = message;
    const GameMessageArgs args = param;
    // Without a current user the message is dropped, although the popup has already closed.
    if (CUser* user = CUser::Current())
        user->HandleMessage(sent, args);
}

void CPopupLevelUp::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_LEVELUP);
}

} // namespace ExpansionMap
