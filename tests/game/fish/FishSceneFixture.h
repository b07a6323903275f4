#pragma once

#include <string>
#include <vector>

#include "engine/core/TestDriver.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
class CFish;
class CFishResourceManager;
class CUser;
} // namespace ExpansionMap

namespace ExpansionMap::FishSceneTest
{

// Fish idx of the fixture's rows (all on the same model, "Fish/scene_fish").
enum FixtureFish : int
{
    kLandFish = 11, // "Land", creation_distance 5, target_distance 6, movement Land
    kSeaFish = 12,  // "Sea", distances 0 (7 is used)
    kSkyFish = 13,  // "Fly", movement Land_Fly (can fly)
    kCashFish = 14, // "Sea", bought with CASH
};

// The shipped tables with the fixture's fish, animation and bubble rows (bubble: 2 at a time, every
// 8 s, 12 s long, multiple 8); a headless engine; a content root holding the game's creation and
// bubble prefabs, their materials, and the fish model (an animator with "idle" and "swim", a body of
// two materials, anchors "bubble_land" at (0, 2, 0) and "bubble_water" at (0, 1, 0)); a player object
// whose messages of interest are recorded.
class FishSceneTest : public UserDataTest::RecordTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A live fish of that row under the scene root (its behaviour not started).
    CFish& SpawnFish(int idx);
    // Sets the owned count of a fish in the player's records.
    void Own(int idx, int count);
    void Frames(int count, float delta) { driver.Step(count, delta); }

    struct Sent
    {
        GAME_MESSAGE message;
        GameMessageArgs args;
    };
    std::vector<GAME_MESSAGE> SentMessages() const;
    int Count(GAME_MESSAGE message) const;

    FishTest::FishFakes fakes;
    lumar::TestDriver driver;
    lumar::testing::TempDir content;
    CUser* user = nullptr;
    CFishResourceManager* pools = nullptr;
    std::vector<Sent> sent;
};

} // namespace ExpansionMap::FishSceneTest
