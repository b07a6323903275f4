#pragma once

#include "engine/core/Component.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

// The gift box offer (POPUP_GIFTBOX): open the gift by watching a video, or leave it. Every close
// reports GIFTBOX_GETREWARD with the choice and gives the bottom menu, the camera and the view button
// back.
class CPopupGiftbox : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static void Show();

    void Awake() override;
    void Refresh() { enable_get = false; }
    void Exit();
    void OnClickBtGet();
    void OnClose() override;
    void OnPopupback() override { OnClose(); }

    bool enable_get = false;

private:
    bool shown_ = false;
};

} // namespace ExpansionMap
