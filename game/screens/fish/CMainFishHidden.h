#pragma once

#include "engine/core/Weak.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CFishView;
class CHiddenFishCompletedPanel;
class CHiddenFishInfoPanel;
class RefFish;

// The Hidden page of the fish tab ("Content_Hidden"): the panel of the current hidden-fish target, or
// the completed panel when there is none. It listens to the fish view's refresh-cells callback (while
// it is shown) and to its hidden-target-changed callback.
class CMainFishHidden : public CExpansionBehaviour
{
public:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The info panel of the target when it has a fish row, else the completed panel.
    void Refresh();
    void SetFishInfo(const RefFish& fish);
    void SetClear();
    void OnHiddenFishTargetChanged() { Refresh(); }
    void callbackRefreshCurrentCells();

    CHiddenFishInfoPanel* fishInfoPanel = nullptr;
    CHiddenFishCompletedPanel* completedPanel = nullptr;

private:
    void ListenToFishView();

    lumar::Weak<CFishView> fishView_;
};

} // namespace ExpansionMap
