#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/devtools/scenes/DevGuiPanel.h"
#include "game/devtools/scenes/FrameRateCounters.h"

namespace lumar::render
{
class Material;
}

namespace ExpansionMap
{

class IController;
class Lumaro_BirdController;
class Lumaro_ChangeController;
class Lumaro_ControllerBase;
class Lumaro_FlyController;
class Lumaro_LandingSpot;

// Hands every roamer of `from` to `to`, which becomes its spawner, from the last roamer to the first.
void HandRoamers(Lumaro_ControllerBase& from, IController& to);

// The area boxes of the controller testers: one box per controller, sized to twice its waypoint
// area and centred on it every frame, shown while `showarea` is set.
class AreaBoxes
{
public:
    void Make(std::size_t count, const std::shared_ptr<lumar::render::Material>& material, bool shown);
    // Box i follows the controller's waypoint box; a missing controller leaves its box as it is.
    void Follow(std::size_t i, const Lumaro_ControllerBase* controller);
    void SetShown(bool shown);
    std::vector<lumar::GameObject*> objects() const;

private:
    std::vector<lumar::Weak<lumar::GameObject>> boxes;
};

// Two fly flocks and a change controller between them: the area boxes, the changer on and off, and
// every roamer of one flock sent to the changer's target on that side.
class group_fly_tester : public gameTester
{
public:
    std::shared_ptr<lumar::render::Material> areaMat;
    std::vector<lumar::Weak<Lumaro_FlyController>> controllers;
    lumar::Weak<Lumaro_ChangeController> changer;
    bool showarea = false;
    bool ischange = true;

    void Start() override;
    void Update() override;

    void ShowArea();
    void ToggleChanger();
    void AllLeftGroup();
    void AllRightGroup();
    std::vector<lumar::GameObject*> areaObjs() const { return boxes.objects(); }

protected:
    void DrawControls() override;

private:
    AreaBoxes boxes;
};

// One fly flock and its landing spots: the area box, the spots' triggers on and off, and a landing
// on every free spot.
class group_fly_spot_tester : public gameTester
{
public:
    std::shared_ptr<lumar::render::Material> areaMat;
    lumar::Weak<Lumaro_FlyController> controller;
    std::vector<lumar::Weak<Lumaro_LandingSpot>> spots;
    bool showarea = false;
    bool isspot = true;

    void Start() override;
    void Update() override;

    void ChangeArea();
    void ChangeSpotUse();
    // Every spot without a child takes the controller's first roamer that is free to land.
    void Landing();
    lumar::GameObject* areaObj() const;

protected:
    void DrawControls() override;

private:
    AreaBoxes boxes;
};

// Walk flocks on a navigation surface with change controllers between them: the area boxes, the
// changers' colliders on and off, and every roamer moved to one controller.
class navmesh_surface_group_tester : public gameTester
{
public:
    std::shared_ptr<lumar::render::Material> areaMat;
    std::vector<lumar::Weak<Lumaro_ControllerBase>> controllers;
    std::vector<lumar::Weak<Lumaro_ChangeController>> changers;
    bool showarea = false;
    bool ischange = true;

    void Start() override;
    void Update() override;

    void ShowArea();
    void ToggleChangers();
    // The roamers of the first four controllers other than `target` go to controller `target`.
    void MoveAll(int target);
    std::vector<lumar::GameObject*> areaObjs() const { return boxes.objects(); }

protected:
    void DrawControls() override;

private:
    AreaBoxes boxes;
};

// Adds copies of a bird template to a bird flock.
class birdflocktester : public lumar::Component
{
public:
    lumar::Weak<lumar::GameObject> birdTemplate;
    lumar::Weak<Lumaro_BirdController> controller;
    int amount = 10;

    void AddBird();
    void AddBirdAmount();
};

// Birds on demand for a flocking and a non-flocking flock, side by side.
class FlockingTester : public lumar::Component
{
public:
    lumar::Weak<birdflocktester> flocking;
    lumar::Weak<birdflocktester> noflocking;

    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    static void Add(birdflocktester* tester, int amount);

private:
    DevGuiPanel gui;
};

} // namespace ExpansionMap
