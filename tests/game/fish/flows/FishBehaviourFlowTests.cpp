// Two hundred live fish of every movement type in the real game headless, on the fully evolved map, for
// minutes of play at a fixed frame step: sea fish stay in the water, land fish on walkable ground,
// birds above the water, wandering and flying fish keep moving, and every behaviour each movement type
// can reach is reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/compat/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiComponents.h"
#include "game/fish/CFishManager.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/frame/Utility.h"
#include "game/net/UserContainer.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/scene/CMapManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#ifndef LUMAR_FISH_FLOW_SECONDS
#define LUMAR_FISH_FLOW_SECONDS 600
#endif

namespace ExpansionMap
{
namespace
{

using STATE = FISH_AI_STATE;

constexpr const char* kApiKey = "FishBehaviourFlowKey0123456789ab";
constexpr int kFishCount = 200;
constexpr float kFrameStep = 1.0f / 30.0f;
constexpr float kPlaySeconds = LUMAR_FISH_FLOW_SECONDS;
constexpr int kCheckEveryFrames = 10;    // places are checked three times a second
constexpr float kSettleSeconds = 1.0f;   // after a state change the fish is still being handed over
constexpr float kStuckWindow = 60.0f;    // a walking fish covers a body length in this time
constexpr float kNavTolerance = 1.0f;    // a land fish stands this close to the walkable mesh
constexpr float kWaterTolerance = 0.05f; // above the water line, and beside the sea's edges
constexpr std::size_t kReported = 12;    // faults listed per kind

constexpr std::array<STATE, 6> kStates = {STATE::WANDER,  STATE::DIVING, STATE::SCHOOLING,
                                          STATE::JUMPOUT, STATE::FLYING, STATE::BREACHING};

const char* StateName(STATE state)
{
    static constexpr const char* kNames[] = {"WANDER",  "DIVING", "SCHOOLING",
                                             "JUMPOUT", "FLYING", "BREACHING"};
    return kNames[static_cast<int>(state)];
}

std::string MovementName(FISH_MOVEMENT_TYPE type)
{
    return std::string(EnumName(type));
}

lumar::compat::DateTime Start()
{
    return *lumar::compat::DateTime::FromParts(2026, 4, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc);
}

// The behaviours a fish type can reach from its start through the behaviour machine's transitions,
// given the weights its behaviour draws use.
std::set<STATE> ReachableStates(const RefFish& row, const RefFishAIProperty& ai)
{
    const bool leavesWater = ai.state_idle + ai.state_walk + ai.state_sit + ai.state_breaching > 0;
    std::set<STATE> states;
    switch (row.GetInitialLocation())
    {
    case FISH_LOCATION::SKY:
        states = {STATE::FLYING};
        break;
    case FISH_LOCATION::LAND:
        states = {STATE::WANDER};
        if (row.CanWalking() && ai.state_swim > 0)
        {
            states.insert({STATE::DIVING, STATE::SCHOOLING});
            if (leavesWater)
                states.insert(STATE::JUMPOUT);
        }
        break;
    default:
        states = {STATE::SCHOOLING};
        if (row.CanWalking() && leavesWater)
        {
            states.insert({STATE::JUMPOUT, STATE::WANDER});
            if (ai.state_swim > 0)
                states.insert(STATE::DIVING);
        }
        if (!row.CanWalking() && ai.state_breaching > 0)
            states.insert(STATE::BREACHING);
        break;
    }
    return states;
}

// The world box of every mesh under an object.
lumar::render::Bounds WorldBox(lumar::GameObject& object)
{
    lumar::render::Bounds box;
    bool any = false;
    for (const lumar::render::MeshRenderer* renderer :
         object.GetComponentsInChildren<lumar::render::MeshRenderer>(true))
    {
        if (renderer->mesh() == nullptr)
            continue;
        const lumar::render::Bounds b = renderer->bounds();
        if (!any)
            box = b;
        else
            box.Encapsulate(b);
        any = true;
    }
    return box;
}

float Horizontal(const glm::vec3& a, const glm::vec3& b)
{
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// What the flow saw of one fish.
struct Watched
{
    CFish* fish = nullptr;
    std::set<STATE> entered;
    float changedAt = 0.0f; // play time of the last state change
    float bodyLength = 0.2f;
    // The current stuck window: open while the fish wanders or flies.
    bool windowOpen = false;
    float windowStart = 0.0f;
    glm::vec3 windowFrom{0.0f};
    float windowMoved = 0.0f; // farthest from windowFrom so far
    int windowSamples = 0;
    int windowRestingInController = 0; // samples resting (idle, sit or a wait) in a walk controller
};

// One kind of fault: how often it was seen, and the first sighting for each fish type.
struct Faults
{
    int count = 0;
    std::set<int> fishTypes;
    std::vector<std::string> first;
};

class FishBehaviourFlowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine's component types that the map's and the fish's prefabs name, as the program has them.
        lumar::render::RegisterRenderTypes();
        RegisterEngineComponents();
        inputHook = flows::InstallClicks(driver);
        ServerTime::Reset();
        clock = std::make_unique<flows::PlayClock>(Start());
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(store.path() / "fish.sqlite", kApiKey);
        options.api.now = clock->ServerNow();
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
    }
    void TearDown() override
    {
        for (Watched& w : watched)
            if (w.fish != nullptr)
                w.fish->OnRemoveHander_ChangeState(&w);
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        if (server)
            server->Stop();
        server.reset();
        play.reset();
        clock.reset();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        ServerTime::Reset();
        flows::RemoveClicks(driver, inputHook);
    }

    static CUser& Player() { return *CGameManager::Instance().owner(); }
    static CFishManager& Fish() { return *Player().gameObject().GetComponent<CFishManager>(); }

    void Frame()
    {
        clock->Advance(kFrameStep);
        driver.Step(1, kFrameStep);
        now += kFrameStep;
    }

    // The stone's next evolution, through its evolution scene.
    void EvolveTheStone()
    {
        try
        {
            Player().HandleMessage(GAME_MESSAGE::STONE_EVOLUTION_ACTION, MakeGameMessageArgs(1 << 20));
        }
        catch (const std::exception& e)
        {
            Thrown(std::string("the stone's evolution: ") + e.what());
        }
    }

    // Two hundred live fish, the table's rows in turn, each started at a random place of its kind.
    void GrantFish()
    {
        std::vector<const RefFish*> rows;
        for (const RefFish& row : RefFish::FindAll())
            rows.push_back(&row);
        ASSERT_FALSE(rows.empty());
        const std::size_t before = Fish().liveFishes.size();
        for (int i = 0; i < kFishCount; ++i)
        {
            const RefFish& row = *rows[static_cast<std::size_t>(i) % rows.size()];
            // A fish whose start throws is still live; the throw is a fault of its own.
            try
            {
                Fish().CreateFishInstances(row, false, 1);
            }
            catch (const std::exception& e)
            {
                Thrown("fish " + std::to_string(row.idx) + ": " + e.what());
            }
        }
        ASSERT_EQ(Fish().liveFishes.size(), before + kFishCount);
        watched.reserve(Fish().liveFishes.size());
        for (CFish* fish : Fish().liveFishes)
        {
            Watched& w = watched.emplace_back();
            w.fish = fish;
            w.entered.insert(fish->aiManager()->GetCurrentState());
            w.changedAt = now;
            const lumar::render::Bounds box = WorldBox(fish->gameObject());
            w.bodyLength = std::max(0.2f, std::max(box.max.x - box.min.x, box.max.z - box.min.z));
            fish->OnAddHander_ChangeState(&w,
                                          [this, &w]
                                          {
                                              w.entered.insert(w.fish->aiManager()->GetCurrentState());
                                              w.changedAt = now;
                                              w.windowOpen = false;
                                          });
        }
    }

    // The sea: under the water surface's box, above the ground's lowest point.
    void FindTheSea()
    {
        CMapManager* map = CGameManager::Instance().mapManager;
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->mapRoot(), nullptr);
        lumar::Transform* surface =
            map->mapRoot()->transform().Find("bg_theme/bg_water_glow/bg_water_surface");
        lumar::Transform* ground = map->mapRoot()->transform().Find("bg_theme/bg_ground");
        ASSERT_NE(surface, nullptr);
        ASSERT_NE(ground, nullptr);
        sea = WorldBox(surface->gameObject());
        sea.min.y = WorldBox(ground->gameObject()).min.y;
        sea.max.y = 0.0f;
        ASSERT_LT(sea.min.x, sea.max.x);
        ASSERT_LT(sea.min.y, sea.max.y);
    }

    // Each distinct throw once.
    void Thrown(const std::string& what)
    {
        if (std::find(thrown.begin(), thrown.end(), what) == thrown.end())
            thrown.push_back(what);
    }

    void Fault(Faults& faults, const Watched& w, const std::string& what)
    {
        ++faults.count;
        if (!faults.fishTypes.insert(w.fish->refFish()->idx).second || faults.first.size() >= kReported)
            return;
        const glm::vec3 p = w.fish->transform().position();
        char text[256];
        std::snprintf(text, sizeof text, "t=%.1fs fish %d (%s, %s) at (%.2f, %.2f, %.2f): %s", now,
                      w.fish->refFish()->idx, MovementName(w.fish->refFish()->movement_type).c_str(),
                      StateName(w.fish->aiManager()->GetCurrentState()), p.x, p.y, p.z, what.c_str());
        faults.first.emplace_back(text);
    }

    void CheckPlaces(Watched& w)
    {
        const STATE state = w.fish->aiManager()->GetCurrentState();
        const glm::vec3 p = w.fish->transform().position();
        const bool settled = now - w.changedAt >= kSettleSeconds;
        if (settled && (state == STATE::SCHOOLING || state == STATE::BREACHING))
        {
            const bool inside = p.y <= sea.max.y + kWaterTolerance && p.y >= sea.min.y - kWaterTolerance &&
                                p.x >= sea.min.x - kWaterTolerance && p.x <= sea.max.x + kWaterTolerance &&
                                p.z >= sea.min.z - kWaterTolerance && p.z <= sea.max.z + kWaterTolerance;
            if (!inside)
                Fault(outOfWater, w, "outside the water");
        }
        if (settled && state == STATE::FLYING && p.y <= sea.max.y + kWaterTolerance)
            Fault(underWater, w, "at or under the water line");
        if (settled && state == STATE::WANDER)
        {
            const auto hit = lumar::nav::Navigation::SamplePosition(p, kNavTolerance);
            if (!hit)
            {
                const auto farther = lumar::nav::Navigation::SamplePosition(p, 20.0f);
                char what[96];
                std::snprintf(what, sizeof what, "the walkable ground is %.2f away",
                              farther ? farther->distance : 20.0f);
                Fault(offMesh, w, what);
            }
        }

        if (state != STATE::WANDER && state != STATE::FLYING)
            return;
        const bool flying = state == STATE::FLYING;
        const Lumaro_WalkChild* walk =
            flying ? nullptr : w.fish->gameObject().GetComponent<Lumaro_WalkChild>();
        if (!w.windowOpen)
        {
            w.windowOpen = true;
            w.windowStart = now;
            w.windowFrom = p;
            w.windowMoved = 0.0f;
            w.windowSamples = 0;
            w.windowRestingInController = 0;
        }
        // A bird may climb or sink as it flies; a walker moves over the ground.
        w.windowMoved =
            std::max(w.windowMoved, flying ? glm::distance(p, w.windowFrom) : Horizontal(p, w.windowFrom));
        ++w.windowSamples;
        // A wake-up lets the idle or sit wait under way finish: the child still stands by design.
        if (walk != nullptr && walk->spawner() != nullptr &&
            (walk->currentState != Lumaro_WalkChild::STATE::MOVABLE || walk->isWaiting()))
            ++w.windowRestingInController;
        if (now - w.windowStart < kStuckWindow)
            return;
        // A fish that rested in its controller most of the window may stand; any other must walk.
        const bool rested = 2 * w.windowRestingInController >= w.windowSamples;
        if (!rested && w.windowMoved < w.bodyLength)
        {
            char what[160];
            std::snprintf(what, sizeof what, "moved %.2f in %.0f s, under its body length %.2f%s",
                          w.windowMoved, kStuckWindow, w.bodyLength,
                          flying                                          ? ""
                          : walk == nullptr || walk->spawner() == nullptr ? " (in no walk controller)"
                                                                          : "");
            Fault(stuck, w, what);
        }
        w.windowOpen = false;
    }

    lumar::testing::TempDir store;
    lumar::TestDriver driver{kFrameStep};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;

    float now = 0.0f;
    lumar::render::Bounds sea;
    std::vector<Watched> watched;
    std::vector<std::string> thrown;
    Faults outOfWater, underWater, offMesh, stuck;
};

std::string Lines(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& line : list)
        text += "\n  " + line;
    return text;
}

std::string Lines(const Faults& faults)
{
    return " (" + std::to_string(faults.count) + " checks, " + std::to_string(faults.fishTypes.size()) +
           " fish types; the first of each):" + Lines(faults.first);
}

TEST_F(FishBehaviourFlowTests, TwoHundredFishKeepToTheirPlacesAndReachEveryBehaviourOfTheirKind)
{
    ASSERT_EQ(play->StartGame(), "");
    Utility::rng().seed(7);
    TableRandom::Seed(7);
    lumar::testing::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(FindTheSea());
    ASSERT_NO_FATAL_FAILURE(GrantFish());

    // The land of every step comes while the fish live: the stone evolves at once and again 8 s later.
    const long frames = std::lround(kPlaySeconds / kFrameStep);
    const long secondEvolution = std::lround(8.0f / kFrameStep);
    for (long frame = 0; frame < frames; ++frame)
    {
        if (frame == 0 || frame == secondEvolution)
            EvolveTheStone();
        Frame();
        if (frame % kCheckEveryFrames == 0)
            for (Watched& w : watched)
                CheckPlaces(w);
    }
    EXPECT_EQ(Player().userData().stone.evolutionLevel, 2) << "the land of every step is there";

    EXPECT_TRUE(thrown.empty()) << "calls into the fish behaviour threw:" << Lines(thrown);
    EXPECT_EQ(outOfWater.count, 0) << "sea fish left the water" << Lines(outOfWater);
    EXPECT_EQ(underWater.count, 0) << "flying fish went under the water" << Lines(underWater);
    EXPECT_EQ(offMesh.count, 0) << "land fish left the walkable ground" << Lines(offMesh);
    EXPECT_EQ(stuck.count, 0) << "wandering and flying fish stood still" << Lines(stuck);

    // Per movement type: the behaviours its fish can reach, and those they did.
    std::map<std::string, std::set<STATE>> reachable, entered;
    for (const Watched& w : watched)
    {
        const RefFish& row = *w.fish->refFish();
        const std::string type = MovementName(row.movement_type);
        const std::set<STATE> can = ReachableStates(row, *w.fish->refProperty());
        reachable[type].insert(can.begin(), can.end());
        entered[type].insert(w.entered.begin(), w.entered.end());
    }
    EXPECT_GE(reachable.size(), 7u) << "the fish cover every movement type of the table";
    for (const auto& [type, states] : reachable)
        for (STATE state : kStates)
        {
            if (states.count(state) != 0)
                EXPECT_EQ(entered[type].count(state), 1u)
                    << type << " fish never entered " << StateName(state);
            else
                EXPECT_EQ(entered[type].count(state), 0u)
                    << type << " fish entered " << StateName(state) << ", which their kind cannot reach";
        }

    std::vector<std::string> errors;
    for (const auto& entry : log.entries())
        if (entry.level >= lumar::LogLevel::Error && errors.size() < kReported)
            errors.push_back(entry.text);
    EXPECT_TRUE(errors.empty()) << "errors logged during play:" << Lines(errors);
}

} // namespace
} // namespace ExpansionMap
