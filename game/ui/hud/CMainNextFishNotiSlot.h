#pragma once

#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefFish;

// The HUD slot that announces the next fish still to unlock; a tap opens the fish tab at it.
class CMainNextFishNotiSlot : public CExpansionBehaviour
{
public:
    const RefFish* refFish = nullptr;
    bool isInitialized = false;
    lumar::ui::Image* imageIcon = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textDesc = nullptr;

    // Shows the slot with the first locked fish of the player, or hides it when none is left.
    static void Show();
    static void Hide();

    void Refresh(const RefFish& fish);
    void OnLocalize();
    void OnTouch();
    void OnDestroy() override;

private:
    void Setup();
    int languageListener = 0;
};

} // namespace ExpansionMap
