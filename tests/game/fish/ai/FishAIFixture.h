#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/TestDriver.h"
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
class CFishResourceManager;
} // namespace ExpansionMap

namespace ExpansionMap::FishAITest
{

// Fish idx of the fixture's rows.
enum FixtureFish : int
{
    kLandFish = 1,     // "Land" (walks on land), model with Pelvis and the four anchors, scale 0.8..1.2
    kSeaFish = 2,      // "Sea", same model, target_distance 0
    kSkyFish = 3,      // "Fly", same model, negative distances
    kColliderFish = 4, // model that carries its own box collider
    kSealFish = 5,     // a seal on land (walks), independent
    kPlainFish = 6,    // model without Pelvis (sphere on the root)
    kBrokenFish = 7,   // model path that does not exist
};

// Collects the lines written to the default spdlog logger while alive (the tables log there).
class TableLogCapture
{
public:
    TableLogCapture();
    ~TableLogCapture();
    bool Contains(const std::string& text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

// A headless engine, the fixture's fish tables made current, and a content root with the fish models
// and their animator controller:
//   states of layer "Base Layer": idle (loop, 1 s), walk (loop, 1 s, root motion 0 0 2 per s),
//   swim (loop, 2 s), dive (once, 1 s), jumpout (once, 1 s, the default state is idle).
// Animation rows (family None, size SMALL): IDLE idle, MOVE walk, SWIM swim, DIVING dive, JUMPOUT
// jumpout, BREACHING jumpout; no row for SIT.
class FishWorld
{
public:
    // The map the fish ask for, installed for the world's lifetime (nothing until a test sets it).
    FishTest::FakeFishMap fishMap;

private:
    ScopedServices<IFishMap> fishMapInstalled_{fishMap};

public:
    FishWorld();
    ~FishWorld();

    lumar::TestDriver& driver() { return driver_; }
    // A fresh pool manager on its own object.
    CFishResourceManager& MakePools(int objectCount = 5, const std::string& basePath = {});
    const lumar::testing::TempDir& content() const { return content_; }
    // A live fish of that row from the world's own pools, under the "Tank" object.
    CFish* Spawn(int refFishIdx);
    CFishResourceManager& pools();
    lumar::GameObject& tank();

private:
    lumar::TestDriver driver_;
    lumar::testing::TempDir content_;
    std::unique_ptr<CTableManager> tables_;
    CFishResourceManager* pools_ = nullptr;
    lumar::GameObject* tank_ = nullptr;
};

// Registers the stand-in states for the sea and sky keys (schooling, jump-out, flying, breaching) in
// place of the real ones, for tests of the machine and the fish object that run without a map.
void UseStandIns(CFish& fish);

} // namespace ExpansionMap::FishAITest
