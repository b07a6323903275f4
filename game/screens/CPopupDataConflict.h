#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/protocol/Messages.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CDataConflictCell;

// The data-conflict popup (POPUP_DATA_CONFLICT): the social account belongs to another game account,
// and the player chooses between that account's data and the current data. Load opens the server
// popup's account-change confirmation over it; keep, exit, the back key and the background close it.
class CPopupDataConflict : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static void Show(const Protocol::LinkAccountAck& ack);

    void Refresh(const Protocol::LinkAccountAck& ack);
    void OnLoadOtherData();
    void OnKeepCurrentData();
    void OnExit();

    void Awake() override;
    void OnClose() override;
    void OnPopupback() override;

    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textSubTitle = nullptr;
    CDataConflictCell* anotherData = nullptr;
    CDataConflictCell* currentData = nullptr;
    lumar::ui::Text* textAttentionTitle = nullptr;
    lumar::ui::Text* textAttentionSubTitle = nullptr;
    lumar::ui::Text* textBtnLoad = nullptr;
    lumar::ui::Text* textBtnKeep = nullptr;

private:
    void Close();
};

} // namespace ExpansionMap
