#pragma once

#include <array>

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RecyclingList.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CFishUnlockConditionSlot;
class CMainFishGeneralCellButton;
class RefFish;

// A cell of the General list: the fish's icon and name, "in the current tank / owned", its first two
// unlock conditions (a third and later one on the lock label) and the Create button, whose state is
// checked again every 0.5 s of game time while the cell is shown.
class CMainFishGeneralCell : public CExpansionBehaviour,
                             public lumar::ui::IScrollCell,
                             public lumar::ui::ILocalizable
{
public:
    static constexpr float kButtonRefreshSeconds = 0.5f;

    void Awake() override;
    void Update() override;
    void OnLocalize() override { RefreshSelf(); }

    // Bound to element idx of the main cells' fish list.
    void ScrollCellIndex(int idx) override;
    void Refresh(const RefFish* fish);
    // Refreshes with the current fish; nothing without one.
    void RefreshSelf();
    void RefreshButtonState();
    void RefreshUnlockConditions(const RefFish& fish);
    // Whether the player owns at least one of the fish.
    static bool IsHave(const RefFish& fish);
    void OnClickMainButton() {}
    // The fish detail popup of the cell's fish.
    void OnClickFishView();

    const RefFish* refFish() const { return refFish_; }

    lumar::ui::Text* textMain = nullptr;
    lumar::ui::Image* icon = nullptr;
    lumar::ui::Image* circle = nullptr;
    lumar::ui::Text* textFishCount = nullptr;
    CMainFishGeneralCellButton* buttonSet = nullptr;
    std::array<CFishUnlockConditionSlot*, 2> unlockConditionSlots{};
    lumar::ui::Text* labelConditionOnButton = nullptr;
    float refreshTime = 0.0f;

private:
    const RefFish* refFish_ = nullptr;
};

} // namespace ExpansionMap
