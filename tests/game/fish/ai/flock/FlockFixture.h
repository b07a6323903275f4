#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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
class CTableManager;
class CFish;
class IController;
class Lumaro_WalkChild;
class Lumaro_FlyChild;
class Lumaro_WalkController;
class Lumaro_FlyController;
} // namespace ExpansionMap

namespace ExpansionMap::FlockTest
{

// Fish idx of the fixture's rows.
enum FixtureFish : int
{
    kWalker = 1,  // Mustelid, walks at 2, turns at 4; threshold 3, decides every 3 s, always active
    kPenguin = 2, // Penguin, walks at 2; threshold 2, decides every tick (-1)
    kFlier = 3,   // Laridae, flies at 4; never decides (frequency 0)
    kOther = 4,   // Mustelid, walks 1..3; threshold 5, decides every 2 s, never active
};

// Collects the engine's log lines while alive.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    bool Contains(const std::string& text) const;

private:
    int id_ = 0;
    std::shared_ptr<std::vector<std::string>> lines_;
};

// Which components a test fish carries besides CFish.
struct FishParts
{
    bool walkChild = false;
    bool flyChild = false;
    bool agent = false;
    bool machine = false; // the behaviour machine, with the recording wander state below
};

// A headless engine at 0.1 s frames, the fixture's fish tables, a seeded table random source.
class FlockWorld
{
public:
    // The map the fish ask for, installed for the world's lifetime (nothing until a test sets it).
    FishTest::FakeFishMap fishMap;

private:
    ScopedServices<IFishMap> fishMapInstalled_{fishMap};

public:
    explicit FlockWorld(float frameDelta = 0.1f);
    ~FlockWorld();

    lumar::TestDriver& driver() { return driver_; }
    // The content root of this world (prefabs a test writes).
    const lumar::testing::TempDir& content() const { return content_; }
    // A fish object of that row at `position`, facing +Z.
    lumar::GameObject& MakeFish(int refFishIdx, const glm::vec3& position, FishParts parts);
    // Controllers made inactive, set up by `setup`, then activated (so Awake sees the values).
    template <class T, class Setup>
    T& MakeController(const std::string& name, const glm::vec3& position, Setup setup);
    // A flat walkable nav mesh of half size `half` at height 0 and a ground collider on "NavMesh".
    void BuildGround(float half = 20.0f);

private:
    lumar::GameObject& NewInactive(const std::string& name, const glm::vec3& position);
    void Activate(lumar::GameObject& object);

    lumar::TestDriver driver_;
    lumar::testing::TempDir content_;
    std::unique_ptr<CTableManager> tables_;
};

// Stands in for the wander state's hand-over: on MOVE_TO_OTHER_CONTROLLER it leaves the old
// controller, takes the given mode and joins the given controller with the fish's walk child.
class HandOverState : public lumar::Component, public IState
{
public:
    void on_enter() override {}
    void on_exit() override {}
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

    IController* controller = nullptr;
    int moves = 0;
};

template <class T, class Setup>
T& FlockWorld::MakeController(const std::string& name, const glm::vec3& position, Setup setup)
{
    lumar::GameObject& object = NewInactive(name, position);
    T& controller = object.AddComponent<T>();
    setup(controller);
    Activate(object);
    return controller;
}

} // namespace ExpansionMap::FlockTest
