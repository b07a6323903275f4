#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CFishView;
class RefFish;

// The General page of the fish tab ("Content_General"): the recycled list of the main cells' fish
// (CFishManager::FindFishListForMainCell), one CMainFishGeneralCell per shown row. It is redrawn when the
// fish view's refresh-cells callback fires, on a language change and when the fish tab asks.
class CMainFishGeneral : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    static constexpr const char* kCellTemplate = "UI/prefabs/scrollcell/Cell_Fish";
    // Canvas units a second of the scroll to a fish.
    static constexpr float kScrollSpeed = 7000.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLocalize() override;

    // Re-reads the fish list and redraws the shown cells.
    void Refresh();
    // Scrolls to the fish's cell; nothing when the fish is not in the list.
    void Refresh(const RefFish& refTargetFish);
    // The shown cell object of this fish idx, or null; pooled cells not in use are skipped.
    lumar::GameObject* FindCell(int refFishIdx) const;
    void callbackRefreshCurrentCells() { Refresh(); }

    lumar::ui::RecyclingList* scroll = nullptr;

private:
    void ListenToFishView();
    lumar::Routine ScrollTo(float offset);

    lumar::Weak<CFishView> fishView_;
    lumar::RoutineHandle scrolling_;
};

} // namespace ExpansionMap
