#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TestDriver.h"
#include "game/frame/IState.h"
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
class CFish;
class CTableManager;
class CUser;
class Lumaro_FlyController;
class SchoolController;
} // namespace ExpansionMap

namespace ExpansionMap::SeaTest
{

// Fish idx of the fixture's rows. Walkers (Land_Ocean) draw every 2 s, swimmers (Ocean) every 1 s.
enum FixtureFish : int
{
    kSwimOnlyWalker = 1, // only SWIM draws
    kIdleWalker = 2,     // only IDLE draws
    kMoveWalker = 3,     // only MOVE draws
    kSitWalker = 4,      // only SIT draws
    kBreachWalker = 5,   // only BREACHING draws
    kMixedWalker = 6,    // SWIM and IDLE draws
    kWhale = 7,          // Ocean, only BREACHING draws
    kCalmWhale = 8,      // Ocean, SWIM, IDLE and MOVE draws, state_breaching 0
    kBird = 9,           // Fly, fly controller "Sky"
    kPenguin = 10,       // Land_Ocean penguin, only IDLE draws
    kTwoSwims = 11,      // Ocean dolphin with two swim animations ("swim", "swim2"), draws every 1000 s
};

// The map's schools: "School" (centre (0, -3, 0), half extents 10 x 2 x 10, speeds 2..4), the jump-out
// school "Jump" at (30, -2, 0) with one way out, the breaching school "Breach" (its centre and area
// chosen by the test) and the fly controller "Sky" around (0, 10, 0).
struct SeaMap
{
    CAIController* controller = nullptr;
    SchoolController* school = nullptr;
    SchoolController* jumpSchool = nullptr;
    SchoolController* breachSchool = nullptr;
    Lumaro_FlyController* sky = nullptr;
    lumar::GameObject* way = nullptr; // the jump-out school's way out (CPathContainer)
};

// A headless engine at `frameDelta` frames, the fixture's fish tables, a seeded table random source,
// a current player object and the map above (hooked as the map's AI controller, expansion step 0).
// Animator states of "Base Layer": idle (loop, 1 s), walk (loop, 1 s), swim and swim2 (loop, 2 s),
// jumpout (once, 1 s), breach (once, 2 s).
class SeaWorld
{
public:
    // The map the fish ask for, installed for the world's lifetime (nothing until a test sets it).
    FishTest::FakeFishMap fishMap;

private:
    ScopedServices<IFishMap> fishMapInstalled_{fishMap};

public:
    explicit SeaWorld(float frameDelta = 0.05f, const glm::vec3& breachCentre = {0.0f, -2.0f, 0.0f});
    ~SeaWorld();

    lumar::TestDriver& driver() { return driver_; }
    SeaMap& map() { return map_; }
    CUser& user() { return *user_; }
    // Replaces the points of the jump-out way (world positions, in order).
    void SetWayOut(const std::vector<glm::vec3>& points);
    // A fish object of that row at `position` facing +Z: CFish, SchoolChild, walk and fly children, a
    // navigation agent, a "Model" child with the animator and a mesh renderer, and its machine.
    CFish& MakeFish(int refFishIdx, const glm::vec3& position);

private:
    lumar::TestDriver driver_;
    lumar::testing::TempDir content_;
    std::unique_ptr<CTableManager> tables_;
    CUser* user_ = nullptr;
    SeaMap map_;
};

// Records the messages it gets (stands in for the land state a jump-out hands over to).
class RecordingState : public lumar::Component, public IState
{
public:
    void on_enter() override { ++enters; }
    void on_exit() override {}
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

    int enters = 0;
    std::vector<std::string> messages; // "START_AI_STATE false", ...
};

} // namespace ExpansionMap::SeaTest
