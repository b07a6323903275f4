#pragma once

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/base/BigInteger.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefFish;

// The Create button of a fish cell ("Btn_Set"): the lock label of a fish not yet unlocked, or the
// vitality price of the next fish. It stays clickable in every state; its colour is the feedback, and
// the fish manager decides whether a click buys.
class CMainFishGeneralCellButton : public CExpansionBehaviour
{
public:
    void Awake() override;

    void SetFish(const RefFish* fish) { refFish = fish; }
    // The price, coloured green when the vitality covers it and `buyable` holds, else translucent black.
    void SetOpened(const BigInteger& cost, bool buyable = true);
    // The lock group, translucent black.
    void SetLocked();
    void HideAll();
    // Sends BUY_FISH with the fish.
    void OnBuy();

    const RefFish* refFish = nullptr;
    lumar::ui::Button* buttonMain = nullptr;
    lumar::GameObject* objLock = nullptr;
    lumar::GameObject* objCost = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textVitalityCost = nullptr;

private:
    void Tint(bool enabled);
};

} // namespace ExpansionMap
