#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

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
class IController;
} // namespace ExpansionMap

namespace ExpansionMap::AIControllerTest
{

using Json = nlohmann::ordered_json;

// Fish idx of the fixture's rows (main_fish and main_fish_ai_property).
enum FixtureFish : int
{
    kGatherer = 1,    // Land, Mustelid, gathers with its species
    kLoner = 2,       // Land, Penguin, independent
    kFixedWalker = 3, // Land, fixed walk controller "Fixed_A"
    kLostWalker = 4,  // Land, fixed walk controller "Nowhere"
    kSeaFish = 5,     // Ocean, school "School_A"
    kShoreFish = 6,   // Land_Ocean, independent
    kSurfaceFish = 7, // Land_Surface, independent
    kSkyFish = 8,     // Land_Fly, fly controller "Fly_A"
    // Group-tick species (Land, Mustelid): threshold 2, group size 3, transfer 50 %, unless noted.
    kEverySecond = 11, // frequency_group_change 1
    kMinusOne = 12,    // frequency_group_change -1
    kNever = 13,       // frequency_group_change 0
    kEveryOther = 14,  // frequency_group_change 2
    kTrickle = 15,     // frequency 1, transfer 10 %
    kCrowded = 16,     // frequency 1, group size 1
};

// A headless engine at 0.1 s frames with the fixture's tables current, a seeded table random source
// and a content root of its own.
class AIWorld
{
public:
    // The map the fish ask for, installed for the world's lifetime (nothing until a test sets it).
    FishTest::FakeFishMap fishMap;

private:
    ScopedServices<IFishMap> fishMapInstalled_{fishMap};

public:
    AIWorld();
    ~AIWorld();

    lumar::TestDriver& driver() { return driver_; }
    const lumar::testing::TempDir& content() const { return content_; }
    // Writes `tree` as the AI controller resource of map main.
    void WriteAIController(const Json& tree) const;
    // A fish object of that row with a walk child, placed at `position`.
    lumar::GameObject& MakeWalker(int refFishIdx, const glm::vec3& position = glm::vec3(0.0f));

private:
    lumar::TestDriver driver_;
    lumar::testing::TempDir content_;
    std::unique_ptr<CTableManager> tables_;
};

// Prefab nodes.
Json Node(const std::string& name, const glm::vec3& position = glm::vec3(0.0f));
Json& With(Json& node, Json component);
Json& Child(Json& parent, Json child);
// A square of walkable ground of half size `half` around (cx, cz) at height `y`.
Json GroundPiece(float cx, float cz, float half, float y);

// The small AI controller of the fixture:
//   SchoolControllers: School_A, School_B.  FlyControllers: Fly_A.
//   WalkControllers: collision meshes Col_0, Col_1, Col_2 and two sets:
//     Set_0: free Walk_0a (excludes Penguin), Walk_0b, fixed Fixed_A; Ground (x -10..10, y 0);
//            Dive_A with points at x = 2, 4, 6 (z 0), Dive_B with one point at x = -3;
//            JumpoutControllers/Jump_A/Jump_A_school with path_01 ending at (5, 1.5, 0) and path_02
//            ending at (50, 1.5, 50) (over no ground); BreachingControllers/Breach_A/Breach_A_school.
//     Set_1: free Walk_1a; Ground (x 20..40, y 1); Dive_C with one point at x = 30;
//            Jump_C/Jump_C_school; Breach_C/Breach_C_school.
Json SmallAIController();

} // namespace ExpansionMap::AIControllerTest
