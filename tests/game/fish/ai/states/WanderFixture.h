#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/TestDriver.h"
#include "game/fish/ai/FishAITypes.h"
#include "game/fish/ai/IController.h"
#include "game/base/Service.h"
#include "tests/game/fish/ai/FakeFishMap.h"
#include "tests/support/TempDir.h"

namespace lumar
{
class GameObject;
}

namespace ExpansionMap
{
class CAIController;
class CDivingPoint;
class CFish;
class CTableManager;
class CWalkControllerSet;
} // namespace ExpansionMap

namespace ExpansionMap::WanderTest
{

// Fish idx of the fixture's rows. All walk at 2 units per second and dive at the point named "Shore".
enum FixtureFish : int
{
    kWalker = 1,  // Mustelid; decides every 2 s, always MOVE
    kSwimmer = 2, // Mustelid; decides every frame, always SWIM
    kLoner = 3,   // Mustelid; ignores the group, decides every 2 s, always SIT
    kPenguin = 4, // Penguin; decides every frame, always SWIM
    kBear = 5,    // Bear; decides every frame, always SWIM
    kMixed = 6,   // Mustelid; decides every frame, IDLE, MOVE and SIT alike
    kRanged = 7,  // Mustelid; walks at 1 to 3, decides every frame, always SWIM
};

// A controller that records its children and publishes a fixed blackboard (none until set).
class FakeController : public IController
{
public:
    void AddChild(IChild* obj) override;
    void RemoveChild(IChild* obj) override;
    bool IsAddChild(lumar::GameObject&) override { return false; }
    bool Exists(int) const override { return !children.empty(); }
    int GetChildCount(int) const override { return static_cast<int>(children.size()); }
    std::vector<int> GetOverflowFishes() const override { return {}; }
    void MoveChildrenTo(IController*, int, int) override {}
    const std::vector<IChild*>& GetRoamerList() const override { return children; }
    lumar::GameObject* GetGameObject() override { return nullptr; }
    void UpdateAIBehaviour(int) override {}
    std::shared_ptr<const CFishAIBlackboard> GetCurrentAIBehaviour(int) const override { return board; }
    FISH_FAMILY_TYPE GetFamilyType() const override { return FISH_FAMILY_TYPE::None; }
    const std::vector<FISH_FAMILY_TYPE>* GetExcludeFamilyTypes() const override { return nullptr; }
    bool IsFixedController() const override { return false; }

    std::vector<IChild*> children;
    int added = 0;
    int removed = 0;
    std::shared_ptr<CFishAIBlackboard> board;
};

// A headless engine at 0.1 s frames; the fixture's fish tables; a seeded table random source; a
// flat walkable ground (nav mesh and a collider on "NavMesh") of half size 20 at height 0; a hooked
// map AI controller whose step-0 set holds the diving-point container "Shore" (empty until
// AddDivingPoint); an animator controller with idle, walk, swim and dive states.
class WanderWorld
{
public:
    // The map the fish ask for, installed for the world's lifetime (nothing until a test sets it).
    FishTest::FakeFishMap fishMap;

private:
    ScopedServices<IFishMap> fishMapInstalled_{fishMap};

public:
    explicit WanderWorld(float frameDelta = 0.1f);
    ~WanderWorld();

    lumar::TestDriver& driver() { return driver_; }
    // A fish of that row at `position` facing +Z, with an agent, a walk child, a disabled school child,
    // an animator and its behaviour machine (no state yet).
    CFish& MakeFish(int refFishIdx, const glm::vec3& position);
    CDivingPoint& AddDivingPoint(const glm::vec3& position);
    // A walk controller of the step-0 set, where fish that look for their landing controller go.
    void AddLandingController(IController& controller);
    // Steps frames until the fish's machine is in `state`; false after maxFrames.
    bool RunUntilState(CFish& fish, FISH_AI_STATE state, int maxFrames = 10000);

private:
    lumar::TestDriver driver_;
    lumar::testing::TempDir content_;
    std::unique_ptr<CTableManager> tables_;
    CAIController* ai_ = nullptr;
    CWalkControllerSet* set_ = nullptr;
    lumar::GameObject* shore_ = nullptr;
};

} // namespace ExpansionMap::WanderTest
