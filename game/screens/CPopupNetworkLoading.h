#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

// The network wait (POPUP_NETWORK_LOADING) that covers the screen while a player's request runs.
// Shown with Show, its content "root" appears only after 0.5 s of game time, so a short request never
// shows it; ShowWithoutDelay shows it at once. The player cannot dismiss it.
class CPopupNetworkLoading : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static constexpr float kDelaySeconds = 0.5f;

    static void Show();
    static void ShowWithoutDelay();
    static void Hide();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClose() override {}
    void OnPopupback() override {}

    static inline bool hasDelay = true;
    lumar::GameObject* root = nullptr;
};

} // namespace ExpansionMap
