#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/SharedEnums.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

// The level-up confirmation (POPUP_LEVELUP) of a skill or an artifact: the current and next level and
// the cost; its button closes the popup and sends the prepared game message (none for NONE). Closing
// otherwise sends nothing.
class CPopupLevelUp : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static void Show(GAME_MESSAGE message, GameMessageArgs param, const std::string& icon_name,
                     const std::string& title, const std::string& desc_0, const std::string& desc_1,
                     SHOP_PURCHASE_CURRENCY currency_type, const std::string& string_cost);

    void Awake() override;
    void Refresh(GAME_MESSAGE message, GameMessageArgs param, const std::string& icon_name,
                 const std::string& title, const std::string& desc_0, const std::string& desc_1,
                 SHOP_PURCHASE_CURRENCY currency_type, const std::string& string_cost);
    void OnClickBtGet();
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    lumar::ui::Image* icon = nullptr;
    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_desc_0 = nullptr;
    lumar::ui::Text* text_desc_1 = nullptr;
    lumar::ui::Image* image_cost = nullptr;
    lumar::ui::Text* text_cost = nullptr;
    GAME_MESSAGE message = GAME_MESSAGE::NONE;
    GameMessageArgs param;
};

} // namespace ExpansionMap
