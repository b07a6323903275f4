#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/UiEvent.h"

namespace ExpansionMap
{

class CScrollSnapView;

// Turns a horizontal scroll view into a pager that comes to rest centred on one cell. The cells are the
// children of the panel ("SoftMask/ScrollView", else "ScrollView"), laid side by side `margin` apart;
// "Center" is the point they are measured from. A flick of more than 100 units per second pages by
// one; "Button0" / "Button1" page back and forth, and so does a mouse-wheel notch over the pager (toward
// the user: next); code moves it with MoveTo, MoveNext, MovePrev.
// A target outside 0..count-1 moves nothing.
class CScrollSnap : public lumar::Component
{
public:
    enum class SNAP_STATE
    {
        STOPPED = 0,
        MOVING = 1,
    };
    static constexpr float kFlickSpeed = 100.0f;
    static constexpr float kSnapDistance = 0.3f;
    static constexpr float kLerpSpeed = 10.0f;

    CScrollSnapView* view = nullptr;
    float margin = 0.0f;
    lumar::ui::RectTransform* panel = nullptr;
    lumar::ui::RectTransform* center = nullptr;
    std::vector<lumar::ui::RectTransform*> items; // empty: no cell list
    bool dragging = false;
    lumar::ui::UiEvent<int, float> OnEffect; // (target index, distance of that cell from the center)
    std::function<void(int)> OnSnapFinished = [](int) {};
    std::function<void(int)> OnSnapMoving = [](int) {};
    std::function<void(int)> OnCellRemoved = [](int) {};
    SNAP_STATE snapState = SNAP_STATE::STOPPED;
    SNAP_STATE prevSnapState = SNAP_STATE::STOPPED;
    int movingTargetCellIndex = 0;

    // Keeps the follower strip and feeds it the progress whenever the panel moves.
    void Initialize(CScrollSnapView* followerView);
    // `count` copies of the template under the panel; builds the cell list when there is none yet.
    void CreateCellsByPrefab(const lumar::GameObject* cellTemplate, int count);
    // Reports OnCellRemoved with the count before, detaches and destroys the cell, rebuilds the list.
    void RemoveCell(lumar::GameObject* cell);
    int GetCellCount() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    // Target index / cell count; 0 without cells.
    float GetProgress() const;
    void MoveNext(int jump);
    void MovePrev(int jump);
    void MoveTo(int index);
    void ForceMove(int itemNum);
    void OnAddEffect(std::function<void(int, float)> listener);
    void OnClickBt0();
    void OnClickBt1();
    void StartDrag() { dragging = true; }
    void EndDrag() { dragging = false; }
    // Rebuilds the cell list from the panel's children, lays them out and resets the target to 0.
    void RefreshChildren();
    // The scroll view whose content is the panel (on the panel or above it), or null.
    lumar::ui::ScrollRect* scrollRect() const;

    void Awake() override;
    void Update() override;

private:
    void PageByWheel();
    void LerpPos(float pos);
    void LerpEffect(int idx);
    void NotifyView();

    int scrollListener = 0;
    lumar::Weak<lumar::ui::ScrollRect> listenedScroll;
};

} // namespace ExpansionMap
