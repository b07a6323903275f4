#pragma once

#include <memory>

#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CDragChecker;
class CDraggableFishData;
class CDraggableObject;
class FishTankSlot;
class RefFish;

// A fish cell of the placement tab (a stored fish or a tank's fish): its icon and count, a touch
// that selects the fish and a drag that carries it to a drop area.
class CFishPlacementCell : public CExpansionBehaviour
{
public:
    static constexpr const char* kDraggingTemplate = "UI/prefabs/scrollcell/Cell_FishDragging";

    lumar::GameObject* objIcon = nullptr;
    lumar::ui::Image* imgFish = nullptr;
    lumar::ui::Text* txtQuantity = nullptr;

    const RefFish* refFish() const { return refFish_; }

    // The recycling list binds the cell to its slot.
    void ScrollCellContent(const FishTankSlot& slot) { Refresh(slot); }
    virtual void Refresh(const FishTankSlot& slot) = 0;

    void OnTouch();
    void OnDragStarted(CDraggableObject& dragged);
    virtual void OnDragEnded();
    // Scrolling of the holding list on again and the icon shown (after a drag).
    void RestoreCellState();

    void Awake() override;

protected:
    // The payload of a drag from this cell.
    virtual std::shared_ptr<CDraggableFishData> MakeDragData() const = 0;
    // Icon (native size, black at 0 or less) and count text.
    void ShowFish(int count);
    void SetListScrolling(bool enabled);
    bool IsSendFishPopupOpen() const;

    const RefFish* refFish_ = nullptr;
    CDragChecker* dragChecker = nullptr;
};

} // namespace ExpansionMap
