/*
 * Drives hand-operated checks of fish and bird flocks through on-screen buttons. Each controller
 * tester makes its area boxes in Start, then in Update counts the frame through gameTester and
 * moves the boxes onto their controllers. Its buttons flip a flag and push it to the boxes,
 * changers or landing spots, or hand roamers from one controller to another through HandRoamers.
 * The bird testers instead clone a template into a flock. Scene objects are held through weak
 * handles, so they are looked up and tested for null at each use.
 */
#include "game/devtools/scenes/FlockTesters.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/devtools/scenes/SceneKit.h"
#include "game/fish/ai/flock/BirdController.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_ChangeController.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_LandingSpot.h"

namespace ExpansionMap
{
namespace
{
const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}
} // namespace

// The copy keeps the walk independent of the list that AddChild shrinks. With roamers A, B, C the
// calls run C, B, A.
void HandRoamers(Lumaro_ControllerBase& from, IController& to)
{
    // AddChild makes `to` the child's spawner (taking it out of `from`'s list) and lists it there, so a
    // later hand-over finds it: walk a copy.
    const std::vector<IChild*> roamers = from.GetRoamerList();
    for (auto it = roamers.rbegin(); it != roamers.rend(); ++it)
        to.AddChild(*it);
}

// Appends, so it is meant to run once per tester. New boxes are unit cubes at the origin until the
// first Follow sizes and places them.
void AreaBoxes::Make(std::size_t count, const std::shared_ptr<lumar::render::Material>& material, bool shown)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        lumar::GameObject* box =
            SceneKit::AddBox("Area " + std::to_string(i), glm::vec3(0.0f), glm::vec3(1.0f), material);
        box->SetActive(shown);
        boxes.emplace_back(box);
    }
}

void AreaBoxes::Follow(std::size_t i, const Lumaro_ControllerBase* controller)
{
    // An index past the end and a box that has since been destroyed both end as null, so callers
    // may loop over their controllers without comparing sizes.
    lumar::GameObject* box = i < boxes.size() ? boxes[i].get() : nullptr;
    if (box == nullptr || controller == nullptr)
        return;
    // The waypoint area is a half extent and the box mesh is one unit wide, hence the doubling: an
    // area of (3, 1, 2) gives a box of 6 by 2 by 4. The boxes have no parent, so local scale is
    // also world size.
    box->transform().SetLocalScale(2.0f * controller->GetWayPointArea());
    box->transform().SetPosition(controller->GetWayPointCenterPosition());
}

void AreaBoxes::SetShown(bool shown)
{
    for (const auto& box : boxes)
        if (lumar::GameObject* object = box.get())
            object->SetActive(shown);
}

// Destroyed boxes stay in the result as null, which keeps entry i matched to controller i.
std::vector<lumar::GameObject*> AreaBoxes::objects() const
{
    std::vector<lumar::GameObject*> list;
    for (const auto& box : boxes)
        list.push_back(box.get());
    return list;
}

void group_fly_tester::Start()
{
    // The box count is fixed here, so the scene must fill `controllers` before Start; a controller
    // added later gets no box.
    boxes.Make(controllers.size(), areaMat, showarea);
}

void group_fly_tester::Update()
{
    // This override replaces gameTester's Update, so without this call the frame-rate label would
    // stop changing.
    gameTester::Update();
    // Hidden boxes are moved too, so they are already in place when shown.
    for (std::size_t i = 0; i < controllers.size(); ++i)
        boxes.Follow(i, controllers[i].get());
}

void group_fly_tester::ShowArea()
{
    showarea = !showarea;
    boxes.SetShown(showarea);
}

// Switches the changer's whole object, unlike the navigation tester, which switches only the
// colliders.
void group_fly_tester::ToggleChanger()
{
    ischange = !ischange;
    if (Lumaro_ChangeController* target = changer.get())
        target->gameObject().SetActive(ischange);
}

// Controller 0 is the left flock and its roamers go to the changer's `lhsTarget`. A missing
// changer, flock or target makes the click do nothing.
void group_fly_tester::AllLeftGroup()
{
    Lumaro_ChangeController* target = changer.get();
    Lumaro_FlyController* from = controllers.empty() ? nullptr : controllers[0].get();
    if (target != nullptr && from != nullptr && target->lhsTarget.get() != nullptr)
        HandRoamers(*from, *target->lhsTarget.get());
}

void group_fly_tester::AllRightGroup()
{
    Lumaro_ChangeController* target = changer.get();
    Lumaro_FlyController* from = controllers.size() < 2 ? nullptr : controllers[1].get();
    if (target != nullptr && from != nullptr && target->rhsTarget.get() != nullptr)
        HandRoamers(*from, *target->rhsTarget.get());
}

void group_fly_tester::DrawControls()
{
    if (DevGuiButton("Show Area"))
        ShowArea();
    // The label is built before the click is handled, so the new state shows on the next draw.
    if (DevGuiButton(std::string("Chaner State : ") + TrueFalse(ischange)))
        ToggleChanger();
    if (DevGuiButton("All Left Group"))
        AllLeftGroup();
    if (DevGuiButton("All Right Group"))
        AllRightGroup();
}

void group_fly_spot_tester::Start()
{
    boxes.Make(1, areaMat, showarea);
}

void group_fly_spot_tester::Update()
{
    gameTester::Update();
    boxes.Follow(0, controller.get());
}

lumar::GameObject* group_fly_spot_tester::areaObj() const
{
    const std::vector<lumar::GameObject*> list = boxes.objects();
    return list.empty() ? nullptr : list.front();
}

void group_fly_spot_tester::ChangeArea()
{
    showarea = !showarea;
    boxes.SetShown(showarea);
}

// Occupied spots are emptied on both switches, on as well as off, so no fish stays bound to a spot
// from the previous mode.
void group_fly_spot_tester::ChangeSpotUse()
{
    isspot = !isspot;
    for (const auto& entry : spots)
    {
        Lumaro_LandingSpot* spot = entry.get();
        if (spot == nullptr)
            continue;
        spot->ignoreTrigger = !isspot;
        if (spot->HasChild())
            spot->ReleaseTarget();
    }
}

void group_fly_spot_tester::Landing()
{
    Lumaro_FlyController* flock = controller.get();
    if (flock == nullptr)
        return;
    for (const auto& entry : spots)
    {
        Lumaro_LandingSpot* spot = entry.get();
        if (spot == nullptr || spot->HasChild())
            continue;
        // The list is read afresh for each spot, so a roamer seated on an earlier spot is judged
        // again by ValidSpot in its current state.
        for (IChild* child : flock->GetRoamerList())
        {
            if (child->ValidSpot(spot))
            {
                spot->SetTarget(child);
                // One fish per spot; leaving at once also avoids walking the list further after
                // SetTarget has changed the child's state.
                break;
            }
        }
    }
}

void group_fly_spot_tester::DrawControls()
{
    if (DevGuiButton(std::string("Change Area : ") + TrueFalse(showarea)))
        ChangeArea();
    if (DevGuiButton(std::string("Change Spot Use : ") + TrueFalse(isspot)))
        ChangeSpotUse();
    if (DevGuiButton("Landing"))
        Landing();
}

void navmesh_surface_group_tester::Start()
{
    boxes.Make(controllers.size(), areaMat, showarea);
}

void navmesh_surface_group_tester::Update()
{
    gameTester::Update();
    for (std::size_t i = 0; i < controllers.size(); ++i)
        boxes.Follow(i, controllers[i].get());
}

void navmesh_surface_group_tester::ShowArea()
{
    showarea = !showarea;
    boxes.SetShown(showarea);
}

void navmesh_surface_group_tester::ToggleChangers()
{
    ischange = !ischange;
    // Only the collider is switched, so the changer's object stays active. Changers that are gone
    // or have no collider are passed over.
    for (const auto& entry : changers)
        if (Lumaro_ChangeController* changer = entry.get())
            if (auto* collider = changer->GetComponent<lumar::physics::Collider>())
                collider->SetEnabled(ischange);
}

// Out-of-range targets and missing controllers are ignored. With four controllers, target 2
// receives the roamers of 0, 1 and 3, in that order; the target is skipped so that it is never
// handed its own roamers.
void navmesh_surface_group_tester::MoveAll(int target)
{
    constexpr int kGroups = 4;
    if (target < 0 || target >= kGroups || target >= static_cast<int>(controllers.size()))
        return;
    Lumaro_ControllerBase* to = controllers[static_cast<std::size_t>(target)].get();
    if (to == nullptr)
        return;
    for (int i = 0; i < kGroups && i < static_cast<int>(controllers.size()); ++i)
        if (Lumaro_ControllerBase* from = controllers[static_cast<std::size_t>(i)].get(); i != target && from)
            HandRoamers(*from, *to);
}

void navmesh_surface_group_tester::DrawControls()
{
    if (DevGuiButton("Show Area"))
        ShowArea();
    if (DevGuiButton(std::string("Chaner State : ") + TrueFalse(ischange)))
        ToggleChangers();
    // Labels count from one and indexes from zero: "Move all 3" calls MoveAll(2).
    for (int k = 0; k < 4; ++k)
        if (DevGuiButton("Move all " + std::to_string(k + 1)))
            MoveAll(k);
}

void birdflocktester::AddBird()
{
    lumar::GameObject* bird = birdTemplate.get();
    Lumaro_BirdController* flock = controller.get();
    if (bird == nullptr)
    {
        lumar::Log::Warning("bird flock tester {}: the bird template is missing", name());
        return;
    }
    if (flock == nullptr)
    {
        lumar::Log::Warning("Flock Controller is Null");
        return;
    }
    // The copy becomes a child of the flock's transform, and is activated before it joins so that
    // an inactive template still yields active birds.
    lumar::GameObject* copy = lumar::GameObject::Instantiate(*bird, &flock->transform());
    copy->SetActive(true);
    flock->AddBird(*copy);
}

void birdflocktester::AddBirdAmount()
{
    for (int i = 0; i < amount; ++i)
        AddBird();
}

// The count is written into the tester's `amount` and stays there for later AddBirdAmount calls;
// zero or less adds nothing.
void FlockingTester::Add(birdflocktester* tester, int count)
{
    if (tester == nullptr)
        return;
    tester->amount = count;
    tester->AddBirdAmount();
}

void FlockingTester::OnEnable()
{
    gui.Show("Flocking",
             [this]
             {
                 // The table is rebuilt on each draw and refers to the member handles, so a click
                 // uses whichever tester they point to at that moment.
                 const struct
                 {
                     const char* label;
                     lumar::Weak<birdflocktester>& tester;
                     int amount;
                 } buttons[] = {{"flock 10", flocking, 10},
                                {"flock 50", flocking, 50},
                                {"no flock 10", noflocking, 10},
                                {"no flock 50", noflocking, 50}};
                 for (const auto& button : buttons)
                     if (DevGuiButton(button.label, 0.2f, 0.1f))
                         Add(button.tester.get(), button.amount);
             });
}

} // namespace ExpansionMap
