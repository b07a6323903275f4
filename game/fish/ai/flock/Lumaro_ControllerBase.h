#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/fish/ai/IController.h"

namespace ExpansionMap
{

// Base of the walk and fly flock controllers: a box-shaped roaming area with a smaller waypoint box
// that moves inside it, the children in joining order and per species, and the per-species group
// decision. Children are not owned; a child that is destroyed leaves on its own.
class Lumaro_ControllerBase : public lumar::Component, public IController
{
public:
    Lumaro_ControllerBase() = default;
    Lumaro_ControllerBase(const Lumaro_ControllerBase& other);

    // Makes the empty child lists and boards; the subclasses call it when they are created.
    void Initialize();

    // IController.
    void AddChild(IChild* child) override;
    void RemoveChild(IChild* child) override;
    bool IsAddChild(lumar::GameObject& obj) override;
    bool Exists(int refFishIdx) const override;
    int GetChildCount(int refFishIdx) const override;
    std::vector<int> GetOverflowFishes() const override;
    void MoveChildrenTo(IController* targetController, int refFishIdx, int quantity) override;
    const std::vector<IChild*>& GetRoamerList() const override;
    lumar::GameObject* GetGameObject() override;
    void UpdateAIBehaviour(int currentTickSec) override;
    std::shared_ptr<const CFishAIBlackboard> GetCurrentAIBehaviour(int refFishIdx) const override;
    FISH_FAMILY_TYPE GetFamilyType() const override;
    const std::vector<FISH_FAMILY_TYPE>* GetExcludeFamilyTypes() const override;
    bool IsFixedController() const override;

    // The area of the subclass: half extents and centres of the waypoint box and the roaming area.
    virtual glm::vec3 GetWayPointArea() const = 0;
    virtual glm::vec3 GetWayPointCenterPosition() const = 0;
    virtual glm::vec3 GetMoveArea() const = 0;
    virtual glm::vec3 GetMoveCenterPosition() const = 0;
    // A fresh random target inside the current waypoint box (each child calls it for every target).
    virtual glm::vec3 CalcRandomPointWithWayPoint() = 0;
    // A random point of the roaming area that keeps a whole waypoint box inside it.
    virtual glm::vec3 GetRandomAreaPosion() = 0;
    // Whether a child standing at `startpos` can reach this controller's area.
    virtual bool ValidController(const glm::vec3& startpos);

    // center + a uniform draw in [-size, size] per axis, drawn x, y, z (table random source).
    static glm::vec3 GetRandomPosition(const glm::vec3& center, const glm::vec3& size);

    // Internal to the children: forgets a child that is being destroyed (it is not stopped).
    void ForgetChild(IChild* child);

    // The shared debug text of every controller's group tick; the group manager empties it at
    // the start of each tick.
    static inline std::string aiDebugMsg;
    // Told the shared debug text after a controller's group tick added to it.
    static inline std::function<void(const std::string&)> onDebugMessageChanged = [](const std::string&) {};

    glm::vec3 moveArea{25.0f, 5.0f, 5.0f};    // half extents of the roaming area
    glm::vec3 currentMoveAreaPosition{0.0f};  // added to every waypoint-box centre
    glm::vec3 waypointArea{3.0f, 1.0f, 3.0f}; // half extents of the waypoint box
    glm::vec3 currentWaypointPosition{0.0f};  // the waypoint box's current position
    float randomWaypointIntervalMin = 4.0f;   // seconds
    float randomWaypointIntervalMax = 10.0f;  // seconds
    bool isChangeRandomWaypoint = true;       // the waypoint loop moves the box
    bool _forceChildWaypoints = false;        // moving the box sends every child on anew

protected:
    // The waypoint loop's interval: drawn once in [min, max], at least 1 s.
    float DrawWaypointInterval() const;
    // Calls ChangeWayPoint on every child, in joining order.
    void ForceChildWaypoints();

private:
    using SpeciesList = std::pair<int, std::vector<IChild*>>;
    std::vector<IChild*>* SpeciesChildren(int refFishIdx);
    const std::vector<IChild*>* SpeciesChildren(int refFishIdx) const;
    bool Erase(IChild* child);

    std::vector<IChild*> _roamers;
    // Species keys in the order they were first made; a key is never removed.
    std::vector<SpeciesList> roamersByIdx;
    std::vector<std::pair<int, std::shared_ptr<CFishAIBlackboard>>> blackboardByFishIdx;
};

} // namespace ExpansionMap
