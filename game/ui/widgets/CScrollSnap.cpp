/*
 * Pages a horizontal strip of cells and eases the chosen one to the snap position.
 * movingTargetCellIndex is the shared state: buttons, wheel, flicks and the Move calls only change
 * it, and Update() then moves the panel toward that cell frame by frame while the pointer is not
 * held. RefreshChildren() must have listed the panel's children first, because Update() does
 * nothing with an empty list. The follower view gets the progress when the scroll rect reports a
 * change or the easing moves the panel.
 */
#include "game/ui/widgets/CScrollSnap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/ui/widgets/CScrollSnapView.h"
#include "game/ui/widgets/PrimaryPointer.h"

#include <algorithm>
#include <cmath>

namespace ExpansionMap
{

using lumar::ui::RectTransform;

namespace
{
RectTransform* ChildRect(const lumar::Transform& parent, std::string_view path)
{
    lumar::Transform* t = parent.Find(path);
    return t ? &lumar::ui::EnsureRect(t->gameObject()) : nullptr;
}

float WorldX(const RectTransform* rect)
{
    return rect ? rect->CanvasPivot().x : 0.0f;
}
} // namespace

void CScrollSnap::Awake()
{
    snapState = SNAP_STATE::STOPPED;
    prevSnapState = SNAP_STATE::STOPPED;
    panel = ChildRect(transform(), "SoftMask/ScrollView");
    if (!panel)
        panel = ChildRect(transform(), "ScrollView");
    center = ChildRect(transform(), "Center");

    lumar::Transform* b0 = transform().Find("Button0");
    lumar::Transform* b1 = transform().Find("Button1");
    // The paging buttons come as a pair; when only one of them exists, neither is bound.
    if (b0 && b1)
    {
        lumar::Weak<CScrollSnap> self = this;
        // bind is called right here, so it can hold self by reference; the click listener lives on
        // in the button and takes its own weak copy.
        auto bind = [&self](lumar::Transform& t, void (CScrollSnap::*click)())
        {
            auto* button = t.gameObject().GetComponent<lumar::ui::Button>();
            if (!button)
                button = &t.gameObject().AddComponent<lumar::ui::Button>();
            button->onClick.AddListener(
                [self, click]
                {
                    if (auto* snap = self.get())
                        (snap->*click)();
                });
        };
        bind(*b0, &CScrollSnap::OnClickBt0);
        bind(*b1, &CScrollSnap::OnClickBt1);
    }

    auto* trigger = GetComponent<lumar::ui::EventTrigger>();
    if (!trigger)
        trigger = &gameObject().AddComponent<lumar::ui::EventTrigger>();
    lumar::Weak<CScrollSnap> self = this;
    trigger->onBeginDrag.AddListener(
        [self](lumar::ui::PointerEventData&)
        {
            if (auto* snap = self.get())
                snap->StartDrag();
        });
    trigger->onEndDrag.AddListener(
        [self](lumar::ui::PointerEventData&)
        {
            if (auto* snap = self.get())
                snap->EndDrag();
        });

    // A list that was filled earlier is kept, since RefreshChildren() would also send the target
    // back to the first cell.
    if (panel && panel->transform().childCount() > 0 && items.empty())
        RefreshChildren();
    if (view)
        Initialize(view);
}

lumar::ui::ScrollRect* CScrollSnap::scrollRect() const
{
    return panel ? panel->GetComponentInParent<lumar::ui::ScrollRect>(true) : nullptr;
}

void CScrollSnap::Initialize(CScrollSnapView* followerView)
{
    view = followerView;
    lumar::ui::ScrollRect* scroll = scrollRect();
    // Listening twice to the same scroll rect would notify the view twice per change. A new view
    // still takes effect, as the listener reads the view member when it fires.
    if (!scroll || listenedScroll.get() == scroll)
        return;
    lumar::Weak<CScrollSnap> self = this;
    scrollListener = scroll->onValueChanged.AddListener(
        [self](glm::vec2)
        {
            if (auto* snap = self.get())
                snap->NotifyView();
        });
    listenedScroll = scroll;
}

void CScrollSnap::NotifyView()
{
    if (view && !view->isDestroyed())
        view->OnChangeValue(GetProgress());
}

void CScrollSnap::CreateCellsByPrefab(const lumar::GameObject* cellTemplate, int count)
{
    if (!cellTemplate || !panel)
        return;
    for (int i = 0; i < count; ++i)
        lumar::GameObject::Instantiate(*cellTemplate, &panel->transform());
    if (items.empty())
        RefreshChildren();
}

void CScrollSnap::RemoveCell(lumar::GameObject* cell)
{
    if (!cell)
        return;
    // The callback gets the count from before the removal.
    OnCellRemoved(GetCellCount());
    // Detached first so that RefreshChildren() below does not list the cell again, whenever
    // Destroy takes effect.
    cell->transform().SetParent(nullptr, false);
    lumar::GameObject::Destroy(cell);
    RefreshChildren();
}

void CScrollSnap::RefreshChildren()
{
    items.clear();
    if (panel)
    {
        const int n = panel->transform().childCount();
        for (int i = 0; i < n; ++i)
        {
            RectTransform& cell = lumar::ui::EnsureRect(panel->transform().GetChild(i)->gameObject());
            // Cells are laid out by index from their own width, so even spacing needs cells of
            // equal width: with width 200 and margin 20 they sit at 0, 220 and 440.
            cell.SetAnchoredPosition({static_cast<float>(i) * (cell.rect().width() + margin), 0.0f});
            items.push_back(&cell);
        }
    }
    movingTargetCellIndex = 0;
}

float CScrollSnap::GetProgress() const
{
    // Follows the target cell and not the panel's position, and divides by the count: the last of
    // 5 cells gives 4 / 5 = 0.8, not 1.
    return items.empty() ? 0.0f
                         : static_cast<float>(movingTargetCellIndex) / static_cast<float>(items.size());
}

void CScrollSnap::MoveNext(int jump)
{
    // A jump past the end stops at the last cell: from index 3 of 5, a jump of 4 gives 4.
    movingTargetCellIndex = std::min(movingTargetCellIndex + jump, GetCellCount() - 1);
}

void CScrollSnap::MovePrev(int jump)
{
    movingTargetCellIndex = std::max(movingTargetCellIndex - jump, 0);
}

void CScrollSnap::MoveTo(int index)
{
    // The index is not clamped; Update() leaves the panel where it is while the target is out of
    // range.
    movingTargetCellIndex = index;
}

void CScrollSnap::ForceMove(int itemNum)
{
    if (!items.empty())
        movingTargetCellIndex = itemNum;
}

void CScrollSnap::OnAddEffect(std::function<void(int, float)> listener)
{
    OnEffect.AddListener(std::move(listener));
}

void CScrollSnap::OnClickBt0()
{
    if (!items.empty())
        MovePrev(1);
}

void CScrollSnap::OnClickBt1()
{
    if (!items.empty())
        MoveNext(1);
}

void CScrollSnap::PageByWheel()
{
    const glm::vec2 wheel = lumar::platform::Input::mouseScrollDelta();
    if (wheel == glm::vec2(0.0f))
        return;
    lumar::GameObject* hit =
        lumar::ui::EventSystem::Current().RaycastAt(lumar::platform::Input::mousePosition());
    if (!hit || !hit->transform().IsChildOf(transform()))
        return;
    // Toward the user (or to the right on a sideways wheel) is the next cell.
    const float notch = std::abs(wheel.x) > std::abs(wheel.y) ? wheel.x : -wheel.y;
    // Only the sign counts, so a frame turns at most one cell by wheel: a delta of (0, -3) gives
    // notch 3 and moves on by one.
    if (notch > 0.0f)
        MoveNext(1);
    else if (notch < 0.0f)
        MovePrev(1);
}

void CScrollSnap::Update()
{
    // Snapping waits while the pointer is held, as it would otherwise pull the panel against the
    // drag.
    if (items.empty() || !panel || PrimaryPointer::IsHeld())
        return;
    PageByWheel();
    if (PrimaryPointer::IsReleased())
    {
        if (lumar::ui::ScrollRect* scroll = scrollRect())
        {
            const float v = scroll->velocity().x;
            // A slower release leaves the target as it is and the panel eases to that cell. In a
            // fast one, a negative velocity means the strip moves left, which brings the next
            // cell.
            if (std::abs(v) > kFlickSpeed)
            {
                if (v < 0.0f)
                    MoveNext(1);
                else if (v > 1.0f)
                    MovePrev(1);
                // The remaining inertia would work against the easing below, which now moves the
                // panel itself.
                scroll->StopMovement();
            }
        }
    }
    if (movingTargetCellIndex >= 0 && movingTargetCellIndex < GetCellCount())
    {
        RectTransform* target = items[static_cast<std::size_t>(movingTargetCellIndex)];
        // The panel moves opposite to the cell's offset: a cell at x = 440 is reached with the
        // panel at -440.
        LerpPos(-target->anchoredPosition().x);
        LerpEffect(movingTargetCellIndex);
    }
}

void CScrollSnap::LerpPos(float pos)
{
    glm::vec2 p = panel->anchoredPosition();
    const float before = p.x;
    // Each frame covers a share of the distance that is left, so the motion slows toward the end:
    // with a share of 0.25 the way from 0 to -400 goes to -100, then -175. The clamp keeps a long
    // frame from overshooting.
    const float t = std::clamp(lumar::Time::deltaTime() * kLerpSpeed, 0.0f, 1.0f);
    p.x = before + (pos - before) * t;
    panel->SetAnchoredPosition(p);
    if (p.x != before)
        NotifyView(); // the panel moved: the follower strip takes the progress
    // Within this distance the panel counts as stopped, though later frames go on closing the
    // small gap that is left.
    if (std::abs(p.x - pos) <= kSnapDistance)
    {
        snapState = SNAP_STATE::STOPPED;
        // Raised only on the change from MOVING to STOPPED, so a panel at rest does not report it
        // again each frame, while OnSnapMoving repeats for as long as the panel moves.
        if (prevSnapState == SNAP_STATE::MOVING)
            OnSnapFinished(movingTargetCellIndex);
    }
    else
    {
        snapState = SNAP_STATE::MOVING;
        OnSnapMoving(movingTargetCellIndex);
    }
    prevSnapState = snapState;
}

void CScrollSnap::LerpEffect(int idx)
{
    // Listeners get the target cell's horizontal distance from the center marker, which shrinks as
    // the cell arrives. Without a marker, WorldX gives 0 and the distance is measured from x = 0.
    const float distance = std::abs(WorldX(center) - WorldX(items[static_cast<std::size_t>(idx)]));
    OnEffect.Invoke(idx, distance);
}

} // namespace ExpansionMap
