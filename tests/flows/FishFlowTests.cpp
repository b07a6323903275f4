// The live fish of the real game headless against its own server: a bought fish swims in the tank and
// again after a restart, and placements over the live-fish cap on the editor's copy bring the tank and
// the live fish back in line once the copy is saved.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/compat/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiComponents.h"
#include "game/fish/CFishCreationView.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishView.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_LandingSpot.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "engine/anim/Animator.h"
#include "game/frame/CStateManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/net/UserContainer.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/screens/fish/CMainFishGeneral.h"
#include "game/screens/fish/CMainFishView.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/UnlockAction.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/tables/RefItem.h"
#include "game/tables/TableRandom.h"
#include "game/ui/CUIManager.h"
#include "game/ui/CDragChecker.h"
#include "game/ui/UIRoot.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

constexpr const char* kApiKey = "FishFlowKey0123456789abcdefghijk";
constexpr int kBought = 1001;
constexpr int kResident = 1002;
constexpr int kSwimmer = 1003; // starts in the sea
constexpr int kBird = 1007;    // starts in the sky

// The date is a valid one, so the optional result is dereferenced without a check.
lumar::compat::DateTime Start()
{
    return *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc);
}

// Every animation the fish table names, as looping clips of one second.
std::string FishController(const std::filesystem::path& shipped)
{
    // The parser throws on a missing or broken table, so such a problem ends the test at once
    // instead of giving a controller without clips.
    std::ifstream in(shipped / "Table/main/main_fish_animation.json");
    std::vector<std::string> names;
    for (const auto& row : nlohmann::json::parse(in))
    {
        // A row without a name gives "" and is skipped. A name used by several rows is kept once,
        // at its first place, so the clips and states have no duplicates.
        const std::string name = row.value("animation_name", "");
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    nlohmann::json clips = nlohmann::json::array();
    nlohmann::json states = nlohmann::json::array();
    for (const std::string& name : names)
    {
        clips.push_back({{"name", name}, {"length", 1}, {"loop", true}});
        states.push_back({{"name", name}, {"clip", name}});
    }
    // Each state has the same name as its clip, so an animation can be played by the name in the
    // table. The extra braces round the layer make "layers" an array with one object. The default
    // state is the first name found, so the table must name at least one animation.
    const nlohmann::json controller = {
        {"name", "FishFlow"},
        {"clips", clips},
        {"layers", {{{"name", "Base Layer"}, {"defaultState", names.front()}, {"states", states}}}}};
    return controller.dump();
}

// The shipped content as it is, with a small animated model for every fish row and base that has none.
void MirrorContentWithFishModels(const std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    // Read while the content root still points at the shipped folder. SetUp switches the root to
    // the mirror only after this function has returned.
    const fs::path shipped = lumar::Resources::ContentRoot();
    // The iterator gives a folder before what lies in it, so the folder exists in the target by
    // the time its files are linked. The files are links and not copies: writing to a linked path
    // would change the shipped file itself.
    for (const auto& entry : fs::recursive_directory_iterator(shipped))
    {
        const fs::path relative = fs::relative(entry.path(), shipped);
        if (entry.is_directory())
            fs::create_directories(target / relative);
        else
            fs::create_symlink(entry.path(), target / relative);
    }
    const auto stub = [&](const std::string& path, const std::string& name)
    {
        // Looks in the shipped content, as the root has not been switched yet. A model that is
        // already there is left alone, so no stub is written through its link.
        if (lumar::Resources::Exists(path))
            return;
        // A row may name a resource in a folder that the shipped content does not have, so the
        // folders are made first.
        fs::create_directories((target / path).parent_path());
        // The name goes into the JSON as it is, without escaping, so it must not contain quotes or
        // backslashes.
        std::ofstream(target / (path + ".prefab.json"))
            << R"({"name": ")" << name
            << R"(", "components": [{"type": "Animator", "controller": "Animation/FishFlow"}],)"
            << R"( "children": [{"name": "bubble_land"}, {"name": "target_land"}]})";
    };
    if (!lumar::Resources::Exists("Animation/FishFlow"))
        std::ofstream(target / "Animation/FishFlow.controller.json") << FishController(shipped);
    stub(CFishManager::kFishBasePath, "AIBase_Penguin");
    // Rows may share a resource. The check above does not see the target folder, so the stub is
    // then simply written again with the same content. A row without a resource gets no stub.
    const std::string fishTable = (shipped / "Table/main/main_fish.json").string();
    std::ifstream in(fishTable);
    const auto rows = nlohmann::json::parse(in);
    for (const auto& row : rows)
    {
        const std::string resource = row.value("resource", "");
        if (!resource.empty())
            stub(resource, fs::path(resource).filename().string());
    }
}

// A fixture of its own instead of the embedded-server one: besides the server and the clock it
// needs the engine's component types and a content folder in which every fish row has a model to
// load.
class FishFlowTests : public ::testing::Test
{
protected:
    // The creation scene opens photo mode on the new fish; the fish get popup waits for it to close.
    void WaitForFishGetPopupAfterPhotoMode(CUIManager& ui)
    {
        // Remembers that photo mode has been seen, so its close button is clicked once even if the
        // popup stays on screen for some frames after the click.
        bool photoModeOpened = false;
        // The limit of 3000 frames is 150 s of game time at the driver's 0.05 s step. When it runs
        // out the loop just ends, and the callers then check that the fish get popup is showing.
        for (int frame = 0; frame < 3000 && !ui.IsShowing(UI_STATE::POPUP_FISH_GET); ++frame)
        {
            if (ui.IsShowing(UI_STATE::POPUP_CAMERA) && !photoModeOpened)
            {
                photoModeOpened = true;
                // Ten frames let the photo screen settle before its button is clicked.
                driver.Step(10);
                lumar::Transform* close = ui.get_object(UI_STATE::POPUP_CAMERA)
                                              ->transform()
                                              .Find("Panel/Main_Container/Menu_Take/Bottom_Menu/Btn_Close");
                ASSERT_NE(close, nullptr);
                flows::ClickObject(driver, close->gameObject());
            }
            driver.Step(1);
        }
        // Catches the case in which the fish get popup comes up directly, without photo mode
        // before it.
        EXPECT_TRUE(photoModeOpened) << "the new fish is shown in photo mode first";
        EXPECT_FALSE(ui.IsShowing(UI_STATE::POPUP_CAMERA));
    }

    // The mirror has to be built before the content root is changed, because it is copied from the
    // root in force at that moment. The steps after that follow the same order as in the other
    // fixtures: clock, prefs, agreement, account, scenes, server, scripted play.
    void SetUp() override
    {
        // The engine's component types that the map's and the fish's prefabs name, as the program has them.
        lumar::render::RegisterRenderTypes();
        RegisterEngineComponents();
        inputHook = flows::InstallClicks(driver);
        MirrorContentWithFishModels(content.path());
        lumar::Resources::SetContentRoot(content.path());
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
    // The server is stopped and destroyed before the clock that gives it the time. The content
    // root is reset so that no later test reads from this fixture's temporary folder.
    void TearDown() override
    {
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
        lumar::Resources::SetContentRoot({});
        flows::RemoveClicks(driver, inputHook);
    }

    static CUser& Player() { return *CGameManager::Instance().owner(); }
    // Follows the player and the component without a check, so it may be used only while a game is
    // running. It is a new lookup on each call, which keeps it right after a restart.
    static CFishManager& Fish() { return *Player().gameObject().GetComponent<CFishManager>(); }
    static void Send(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs())
    {
        CGameManager::Instance().SendGameMessage(message, args);
    }
    // Returns the player's record by reference, so what a test changes through it is what the game
    // sees. It may be used for COPY once the editor's copy has been made.
    static FishManagement& Record(USERDATA_TYPE type) { return *Player().userData().GetFishManagement(type); }
    // Counts the fish that are live in the scene, not those in the inventory or the tank record.
    // The tests use the difference to see when a change of the records reaches the scene.
    static int LiveCount(int idx)
    {
        int n = 0;
        for (const CFish* fish : Fish().liveFishes)
            n += fish->refFish()->idx == idx ? 1 : 0;
        return n;
    }
    // Where a live fish belongs in its behaviour: a swimmer in the water, a bird above it, a walker on
    // the walkable ground.
    static void ExpectInItsPlace(const CFish& fish)
    {
        // The water line is at height 0. The place is checked by the state the fish is in now and
        // not by its row, so a fish that changes its behaviour is held to the new one.
        const glm::vec3 p = fish.transform().position();
        char where[128];
        std::snprintf(where, sizeof where, "fish %d at (%.2f, %.2f, %.2f)", fish.refFish()->idx, p.x, p.y,
                      p.z);
        switch (fish.aiManager()->GetCurrentState())
        {
        // The 0.05 above the surface leaves room for a fish that swims right at the water line.
        case FISH_AI_STATE::SCHOOLING:
        case FISH_AI_STATE::BREACHING:
            EXPECT_LE(p.y, 0.05f) << where << " swims in the water";
            break;
        case FISH_AI_STATE::FLYING:
            EXPECT_GT(p.y, 1.0f) << where << " flies above the water";
            break;
        case FISH_AI_STATE::WANDER:
            EXPECT_GT(p.y, 0.0f) << where << " stands above the water line";
            // The walker may be up to 1.0 away from the navigation mesh, so a small offset between
            // its position and the mesh does not fail the check.
            EXPECT_TRUE(lumar::nav::Navigation::SamplePosition(p, 1.0f).has_value())
                << where << " stands on the walkable ground";
            break;
        // The remaining states have no fixed place, so nothing is checked for them.
        default:
            break;
        }
    }
    // A resting walker (idling, sitting or waiting in its walk controller) and a bird held on a landing
    // spot may stand; every other live fish moves.
    static bool MayStand(const CFish& fish)
    {
        // A bird may stand only when it has a landing spot and has stopped moving. A bird that is
        // still on its way to its spot has to move like the others.
        if (fish.aiManager()->GetCurrentState() == FISH_AI_STATE::FLYING)
        {
            const auto* fly = fish.gameObject().GetComponent<Lumaro_FlyChild>();
            return fly != nullptr && fly->boundSpot() != nullptr && !fly->move();
        }
        // A walker counts as resting only with a spawner set and while it wanders. One without a
        // spawner gets no excuse here, so if it does not move the check fails.
        const auto* walk = fish.gameObject().GetComponent<Lumaro_WalkChild>();
        return fish.aiManager()->GetCurrentState() == FISH_AI_STATE::WANDER && walk != nullptr &&
               walk->spawner() != nullptr &&
               (walk->currentState != Lumaro_WalkChild::STATE::MOVABLE || walk->isWaiting());
    }

    // Every live fish is an active object outside the creation scene whose behaviour machine is in a state,
    // in the place of its behaviour, and whose animation plays on and which moves (unless it rests) over
    // the next frames.
    void ExpectLiveAndRunning()
    {
        // Gives one time per live fish in the order of liveFishes. The later loops match the
        // entries by index, so the list must not change during the frames stepped here. It follows
        // the animator without checks, which the loop below makes first.
        auto timesNow = [&]
        {
            std::vector<float> times;
            for (const CFish* fish : Fish().liveFishes)
                times.push_back(fish->aiManager()
                                    ->animationPlayer()
                                    ->animator()
                                    ->GetCurrentAnimatorStateInfo(0)
                                    .normalizedTime);
            return times;
        };
        // This pass has to come before the first call of timesNow: its ASSERTs prove that the
        // managers and animators exist, and timesNow then uses them unchecked.
        for (const CFish* fish : Fish().liveFishes)
        {
            // Under the instance root, or at the scene's top level once its creation scene let it go.
            if (const lumar::Transform* parent = fish->transform().parent())
            {
                EXPECT_EQ(parent->gameObject().name(), "FishInstance");
            }
            EXPECT_TRUE(fish->gameObject().activeInHierarchy());
            ASSERT_NE(fish->aiManager(), nullptr);
            ASSERT_NE(fish->aiManager()->stateManager(), nullptr);
            EXPECT_NE(fish->aiManager()->stateManager()->get_current_state(), nullptr);
            ASSERT_NE(fish->aiManager()->animationPlayer(), nullptr);
            ASSERT_NE(fish->aiManager()->animationPlayer()->animator(), nullptr)
                << "fish " << fish->refFish()->idx;
            ExpectInItsPlace(*fish);
        }
        // The behaviour may start a new clip on any frame; a running animation still advances between
        // most frames, a frozen one never does.
        std::vector<float> before = timesNow();
        // Four frames are judged together, and one frame that advances is enough. If a new clip
        // takes the time from 0.9 back to 0.0, that frame does not count, but the step from 0.0 to
        // 0.05 after it does.
        std::vector<bool> advanced(before.size(), false);
        std::vector<glm::vec3> from;
        std::vector<bool> moved(before.size(), false), rested(before.size(), false);
        for (const CFish* fish : Fish().liveFishes)
            from.push_back(fish->transform().position());
        for (int frame = 0; frame < 4; ++frame)
        {
            driver.Step(1);
            const std::vector<float> after = timesNow();
            for (std::size_t i = 0; i < after.size(); ++i)
            {
                advanced[i] = advanced[i] || after[i] > before[i];
                const CFish& fish = *Fish().liveFishes[i];
                // Measured from the position before the first frame, not from the previous frame,
                // so a slow fish can add up its way over the 0.2 s until it passes 0.001.
                moved[i] = moved[i] || glm::distance(fish.transform().position(), from[i]) > 0.001f;
                // Resting in one of the four frames is enough, as a walker may stop or set off in
                // the middle of the check.
                rested[i] = rested[i] || MayStand(fish);
            }
            // The times just read become the base for the next frame, so each comparison covers a
            // single step.
            before = after;
        }
        for (std::size_t i = 0; i < moved.size(); ++i)
        {
            EXPECT_TRUE(moved[i] || rested[i])
                << "live fish " << i << " (fish " << Fish().liveFishes[i]->refFish()->idx << ") moves";
            // The place is checked a second time after the frames, so a fish that starts right and
            // then leaves its element is caught too.
            ExpectInItsPlace(*Fish().liveFishes[i]);
        }
        for (std::size_t i = 0; i < advanced.size(); ++i)
        {
            EXPECT_TRUE(Fish()
                            .liveFishes[i]
                            ->aiManager()
                            ->animationPlayer()
                            ->animator()
                            ->GetCurrentAnimatorStateInfo(0)
                            .valid);
            EXPECT_TRUE(advanced[i]) << "the animation of live fish " << i << " runs";
        }
    }

    // Declared first and so destroyed last: the mirrored content and the database folder outlast
    // the driver and the server that use them.
    lumar::testing::TempDir content;
    lumar::testing::TempDir store;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
};

TEST_F(FishFlowTests, ABoughtFishSwimsInTheTankAndAgainAfterARestart)
{
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_NE(Player().gameObject().GetComponent<CFishManager>(), nullptr)
        << "the composition root adds the manager";
    ASSERT_NE(CGameManager::Instance().fishView, nullptr);
    EXPECT_EQ(Fish().fishView, CGameManager::Instance().fishView)
        << "the manager tells the game root's fish view";
    int cellRefreshes = 0;
    // Counts how often the fish view is asked to refresh its cells. The test later wants at least
    // one call and does not fix the number.
    Fish().fishView->callbackRefreshCurrentCells.Add(this, [&] { ++cellRefreshes; });
    const RefFish& fish = *RefFish::Find(kBought);
    // The fish is unlocked directly in the record, because its unlock conditions are not what this
    // test is about.
    Player().userData().unlockManagement.unlockedFishInventory.Add(kBought);
    // The vitality is raised by exactly the price of one fish, so the 0 expected after the
    // purchase shows that the price was taken once and in full.
    const BigInteger cost = CFishManager::GetCurrentFishCost();
    Player().userData().vitality.UpdateVitality(cost);
    const std::size_t liveBefore = Fish().liveFishes.size();

    Send(GAME_MESSAGE::BUY_FISH, MakeGameMessageArgs(&fish));
    // No frame has been stepped since the message, so the charge must be made while the message is
    // handled and not when the creation scene ends.
    EXPECT_EQ(Player().userData().vitality.GetCurrentVitality(), BigInteger(0));
    // The bought fish arrives in its creation scene, which ends with the fish get popup; the scene
    // lets the fish go once the popup is closed.
    EXPECT_TRUE(CFishCreationView::IsPlayCreationEffect);
    CUIManager& ui = CUIManager::Instance();
    WaitForFishGetPopupAfterPhotoMode(ui);
    ASSERT_TRUE(ui.IsShowing(UI_STATE::POPUP_FISH_GET)) << "the fish get popup never showed";
    // Ten frames with the popup left open show that the scene does not end by itself. It ends
    // after the click on the popup's button.
    driver.Step(10);
    EXPECT_TRUE(CFishCreationView::IsPlayCreationEffect) << "the scene waits for the popup";
    lumar::GameObject* getPopup = ui.get_object(UI_STATE::POPUP_FISH_GET);
    EXPECT_EQ(getPopup->transform().Find("Text_Fish")->gameObject().GetComponent<lumar::ui::Text>()->text,
              lumar::ui::Localization::Shared().Get(fish.textcode_name));
    flows::ClickObject(driver, getPopup->transform().Find("Btn_Set/Btn_OneBtn")->gameObject());
    // Stops at 3000 frames, so a scene that hangs fails the ASSERT below instead of blocking the
    // test run.
    for (int frame = 0; frame < 3000 && CFishCreationView::IsPlayCreationEffect; ++frame)
        driver.Step(1);
    ASSERT_FALSE(CFishCreationView::IsPlayCreationEffect) << "the creation scene never ended";
    EXPECT_FALSE(ui.IsShowing(UI_STATE::POPUP_FISH_GET));
    driver.Step(10);

    // Checked on both sides: the inventory owns one fish of this kind, and exactly one more fish
    // is live than before the purchase.
    EXPECT_EQ(Record(USERDATA_TYPE::ORIGINAL).fishInventory.GetFishCount(kBought), 1);
    ASSERT_EQ(Fish().liveFishes.size(), liveBefore + 1);
    EXPECT_EQ(LiveCount(kBought), 1);
    EXPECT_GE(cellRefreshes, 1) << "the fish cells hear of the new fish";
    ExpectLiveAndRunning();

    // A granted fish joins without a charge and starts its behaviour at once.
    Send(GAME_MESSAGE::ADD_FISH, MakeGameMessageArgs(RefFish::Find(kResident), false));
    EXPECT_EQ(LiveCount(kResident), 1);
    // The vitality was 0 after the purchase and must still be 0, so the granted fish was neither
    // charged nor paid back.
    EXPECT_EQ(Player().userData().vitality.GetCurrentVitality(), BigInteger(0));
    ExpectLiveAndRunning();
    // A swimmer and a bird start in their own places, and move there.
    for (const int idx : {kSwimmer, kBird})
    {
        Send(GAME_MESSAGE::ADD_FISH, MakeGameMessageArgs(RefFish::Find(idx), false));
        EXPECT_EQ(LiveCount(idx), 1);
    }
    ExpectLiveAndRunning();

    // Everything live is gone with the session, so the fish found after the new start can only
    // come from what was saved.
    play->Quit();
    ASSERT_EQ(play->StartGame(), "");
    EXPECT_EQ(Record(USERDATA_TYPE::ORIGINAL).fishInventory.GetFishCount(kBought), 1);
    EXPECT_EQ(LiveCount(kBought), 1) << "the saved tank brings the fish back live";
    EXPECT_EQ(LiveCount(kResident), 1);
    ExpectLiveAndRunning();
}

// The player's way: the menu, the fish tab, the Create button of an unlocked fish; the fish arrives in
// its creation scene, swims, and the tab opens again at its cell, which counts it.
TEST_F(FishFlowTests, AFishBoughtOnTheFishTabArrivesInItsSceneAndSwims)
{
    ASSERT_EQ(play->StartGame(), "");
    CUIManager& ui = CUIManager::Instance();
    // A missing child is recorded as a failure and the screen's own object is returned in its
    // place, because the lambda has to return a valid reference. The screen itself must exist.
    const auto at = [&](UI_STATE state, const char* path) -> lumar::GameObject&
    {
        lumar::Transform* t = ui.get_object(state)->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t != nullptr ? t->gameObject() : *ui.get_object(state);
    };
    Player().userData().unlockManagement.unlockedFishInventory.Add(kBought);
    const BigInteger cost = CFishManager::GetCurrentFishCost();
    // Set to exactly the price of one fish, so the 0 after the click means one charge and nothing
    // left over.
    Player().userData().vitality.currentVitality = cost;
    const std::size_t liveBefore = Fish().liveFishes.size();

    flows::ClickObject(driver, at(UI_STATE::MAIN_DEFAULT, "Bottom_Menu/Bottom_Menu/Btn_Menu"));
    // Forty frames are two seconds, time for the menu to come up before the fish button in it is
    // clicked.
    driver.Step(40);
    flows::ClickObject(driver,
                       at(UI_STATE::MAIN_UI, "Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Animal"));
    driver.Step(20);
    CMainFishView* tab = CMainFishView::Find();
    ASSERT_NE(tab, nullptr) << "the HUD holds the fish tab";
    ASSERT_TRUE(tab->gameObject().activeInHierarchy());
    // The cell is looked up by the fish's idx, so the test does not depend on where the list
    // places it.
    lumar::GameObject* cell = tab->contentGeneral->FindCell(kBought);
    ASSERT_NE(cell, nullptr);
    flows::ClickObject(driver, cell->transform().Find("Btn_Set/Btn")->gameObject());

    // No frame is stepped here by the test after the click helper returns, so the charge and the
    // start of the scene must follow directly from the click.
    EXPECT_EQ(Player().userData().vitality.GetCurrentVitality(), BigInteger(0));
    EXPECT_TRUE(CFishCreationView::IsPlayCreationEffect) << "the fish arrives in its creation scene";
    WaitForFishGetPopupAfterPhotoMode(ui);
    ASSERT_TRUE(ui.IsShowing(UI_STATE::POPUP_FISH_GET)) << "the fish get popup never showed";
    flows::ClickObject(driver, at(UI_STATE::POPUP_FISH_GET, "Btn_Set/Btn_OneBtn"));
    for (int frame = 0; frame < 3000 && CFishCreationView::IsPlayCreationEffect; ++frame)
        driver.Step(1);
    ASSERT_FALSE(CFishCreationView::IsPlayCreationEffect) << "the creation scene never ended";
    driver.Step(10);
    EXPECT_EQ(Record(USERDATA_TYPE::ORIGINAL).fishInventory.GetFishCount(kBought), 1);
    ASSERT_EQ(Fish().liveFishes.size(), liveBefore + 1);
    EXPECT_EQ(LiveCount(kBought), 1);
    ExpectLiveAndRunning();

    ASSERT_TRUE(tab->gameObject().activeInHierarchy()) << "the fish tab opens again after the scene";
    // The tab was closed and opened again, so the cell is looked up anew instead of trusting the
    // pointer from before the purchase.
    cell = tab->contentGeneral->FindCell(kBought);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->transform()
                  .Find("Text_Number/BG/Main_Text")
                  ->gameObject()
                  .GetComponent<lumar::ui::Text>()
                  ->text,
              "1/1");
}

TEST_F(FishFlowTests, AFishThatMeetsItsConditionsIsAnnouncedByTheUnlockedPopup)
{
    ASSERT_EQ(play->StartGame(), "");
    // A reference to the player's own inventory and not a copy, so the same variable shows the
    // unlock later in the test.
    const UnlockedFishInventory& unlocked = Player().userData().unlockManagement.unlockedFishInventory;
    // The first locked fish with a single unlock condition.
    const RefFish* target = nullptr;
    // Hidden fish and fish that are already unlocked are passed over. With a single condition, the
    // one action sent below is enough to unlock the fish; with two it would stay locked.
    for (const RefFish* fish : CTableManager::Instance()->fishes_management)
    {
        if (!fish->is_hidden && !unlocked.IsUnlocked(fish->idx) &&
            RefFishUnlockCondition::FindAll(fish->idx).size() == 1)
        {
            target = fish;
            break;
        }
    }
    ASSERT_NE(target, nullptr);
    // The action is made from the fish's own condition and its progress is set to the full amount,
    // so one message meets the condition in one go.
    UnlockAction action(*RefFishUnlockCondition::FindAll(target->idx).front());
    action.UpdateProgress(RefFishUnlockCondition::FindAll(target->idx).front()->amount);
    Send(GAME_MESSAGE::FISH_UNLOCK_ACTION, MakeGameMessageArgs(action));

    CUIManager& ui = CUIManager::Instance();
    // Waits up to 600 frames, 30 s of game time, for the popup. The unlock itself is checked
    // separately afterwards, so a failure tells whether the unlock or its announcement is missing.
    for (int frame = 0; frame < 600 && !ui.IsShowing(UI_STATE::POPUP_FISH_UNLOCKED); ++frame)
        driver.Step(1);
    ASSERT_TRUE(unlocked.IsUnlocked(target->idx));
    ASSERT_TRUE(ui.IsShowing(UI_STATE::POPUP_FISH_UNLOCKED)) << "the unlocked popup never showed";
    lumar::GameObject* popup = ui.get_object(UI_STATE::POPUP_FISH_UNLOCKED);
    EXPECT_EQ(popup->transform().Find("Icon/Title")->gameObject().GetComponent<lumar::ui::Text>()->text,
              lumar::ui::Localization::Shared().Get(target->textcode_name));
    // The fish has one condition, so the first entry of the list is the one that must show its
    // check mark.
    EXPECT_TRUE(popup->transform()
                    .Find("Pannel_Condition/Unlock_List_00/Check/On")
                    ->gameObject()
                    .activeInHierarchy());
    flows::ClickObject(driver, popup->transform().Find("Btn_Set/Btn_OneBtn")->gameObject());
    driver.Step(30);
    EXPECT_FALSE(ui.IsShowing(UI_STATE::POPUP_FISH_UNLOCKED));
}

TEST_F(FishFlowTests, PlacementsOverTheCapOnTheCopyReachTheLiveFishOnceSaved)
{
    ASSERT_EQ(play->StartGame(), "");
    FishManagement& original = Record(USERDATA_TYPE::ORIGINAL);
    // Places as many residents as may be live at once, so the tank starts full and any further
    // fish has to push one out.
    for (int i = 0; i < CFishManager::GetMaxLiveCount(); ++i)
        original.CreateNewFish(*RefFish::Find(kResident));
    // The two bought fish go into the inventory without being placed. They are the stock the
    // editor takes from.
    ASSERT_TRUE(original.fishInventory.Add(*RefFish::Find(kBought), 2).ok());
    Send(GAME_MESSAGE::REFRESH_LIVE_FISHES);
    ASSERT_EQ(LiveCount(kResident), CFishManager::GetMaxLiveCount());

    // The editor: two units of another kind into the full tank.
    Player().userData().MakeTempData();
    // The active tank's row identifies the tank in both records, so the same idx finds the copy's
    // tank after the request.
    const RefItem& tankRow = *RefItem::Find(original.tankInventory.refCurrentTankIdx);
    Send(GAME_MESSAGE::REQUEST_FISH_TO_TANK, MakeGameMessageArgs(RefFish::Find(kBought), &tankRow));
    FishTank* copyTank = Record(USERDATA_TYPE::COPY).tankInventory.Find(tankRow.idx);
    // Confirms two units in the full tank. With a cap of N, the copy ends with 2 bought fish and N
    // - 2 residents, so the total stays at the cap.
    Send(GAME_MESSAGE::CONFIRM_FISH_TO_TANK, MakeGameMessageArgs(RefFish::Find(kBought), copyTank, 2));
    EXPECT_EQ(copyTank->GetFishCount(kBought), 2);
    EXPECT_EQ(copyTank->GetFishCount(kResident), CFishManager::GetMaxLiveCount() - 2)
        << "two residents went back";
    // The copy has changed but the scene still shows the original, with the full number of
    // residents.
    EXPECT_EQ(LiveCount(kResident), CFishManager::GetMaxLiveCount()) << "the live fish wait for the save";

    // The pointers are kept to look at the replaced fish afterwards. They stay usable because a
    // removed fish goes back to a pool and is only switched off.
    const std::vector<CFish*> before = Fish().liveFishes;
    // The copy has to be written to the original before the refresh, since the live fish are
    // brought in line with the original record.
    Player().userData().ApplyTempDataToOriginal();
    Send(GAME_MESSAGE::REFRESH_LIVE_FISHES);
    driver.Step(5);
    EXPECT_EQ(LiveCount(kBought), 2);
    EXPECT_EQ(LiveCount(kResident), CFishManager::GetMaxLiveCount() - 2);
    EXPECT_EQ(CFishManager::GetCurrentLiveCount(), CFishManager::GetMaxLiveCount());
    EXPECT_FALSE(before[0]->gameObject().activeSelf()) << "the first residents went back to their pool";
    EXPECT_FALSE(before[1]->gameObject().activeSelf());
    ExpectLiveAndRunning();
}

// Each kind of bird alone in the sky for a minute: it starts and stays above the water, flies, and a
// landing spot of its flock catches and holds it.
TEST_F(FishFlowTests, EveryFlyingKindFliesAboveTheWaterAndReachesALandingSpot)
{
    ASSERT_EQ(play->StartGame(), "");
    // A fixed seed makes the table's random choices the same on each run, so a bird that misses
    // its spot does so repeatably.
    TableRandom::Seed(11);
    // 1800 frames of 1/30 s make up the minute that each kind is given.
    constexpr float kFrame = 1.0f / 30.0f;
    constexpr int kFrames = 60 * 30;
    const std::vector<Lumaro_LandingSpot*> spots = lumar::GameObject::FindObjectsOfType<Lumaro_LandingSpot>();
    ASSERT_FALSE(spots.empty());
    int kinds = 0;
    for (const RefFish& row : RefFish::FindAll())
    {
        if (row.GetInitialLocation() != FISH_LOCATION::SKY)
            continue;
        // Counts the kinds that were really flown. Without the check at the end, a table without
        // birds would pass with nothing tested.
        ++kinds;
        SCOPED_TRACE("fish " + std::to_string(row.idx));
        // Creates the live bird directly, without inventory or tank. It is then the last entry of
        // liveFishes.
        Fish().CreateFishInstances(row, false, 1);
        ASSERT_EQ(LiveCount(row.idx), 1);
        const CFish* bird = Fish().liveFishes.back();
        const auto* flier = bird->gameObject().GetComponent<Lumaro_FlyChild>();
        ASSERT_NE(flier, nullptr);
        const glm::vec3 start = bird->transform().position();
        // The lowest height starts at the starting height, so a bird that begins too low fails as
        // well as one that sinks later.
        float lowest = start.y, farthest = 0.0f;
        bool caught = false, landed = false;
        for (int frame = 0; frame < kFrames; ++frame)
        {
            // The play clock and the frame advance by the same 1/30 s, so code that reads the
            // clock and code that adds up frame times see the same minute.
            clock->Advance(kFrame);
            driver.Step(1, kFrame);
            const glm::vec3 p = bird->transform().position();
            lowest = std::min(lowest, p.y);
            farthest = std::max(farthest, glm::distance(p, start));
            for (const Lumaro_LandingSpot* spot : spots)
            {
                // Being chosen as the target and being held are recorded separately. Only being
                // held counts for the test, while the first tells the failure message how far the
                // bird got.
                caught = caught || spot->target() == flier;
                landed = landed || (spot->landing() && spot->target() == flier);
            }
        }
        EXPECT_EQ(bird->aiManager()->GetCurrentState(), FISH_AI_STATE::FLYING);
        char where[96];
        std::snprintf(where, sizeof where, "started at (%.1f, %.1f, %.1f)", start.x, start.y, start.z);
        // Height 1.0 is the same limit that ExpectInItsPlace sets for flying fish, here applied to
        // the whole minute.
        EXPECT_GT(lowest, 1.0f) << "the bird flew down to the water; " << where;
        EXPECT_GT(farthest, 5.0f) << "the bird hardly moved; " << where;
        EXPECT_TRUE(landed) << (caught ? "a landing spot caught the bird but never held it; "
                                       : "no landing spot caught the bird; ")
                            << where;
        // The bird is removed before the next kind starts, so it cannot occupy a landing spot that
        // the next one needs.
        ASSERT_TRUE(Fish().RemoveFishInstances(row, 1));
    }
    EXPECT_GT(kinds, 0) << "the fish table has birds";
}

// Two birds of different kinds held side by side in front of the camera: a tap on either one makes it
// the camera's target, and the camera manager names the tapped fish's row.
TEST_F(FishFlowTests, ATappedFishIsTheCamerasTargetedFish)
{
    ASSERT_EQ(play->StartGame(), "");
    CCameraManager& cameras = CCameraManager::Instance();
    UltimateOrbitCamera* orbit = cameras.OrbitCamera();
    ASSERT_NE(orbit, nullptr);
    ASSERT_EQ(orbit->CameraMode(), UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
    orbit->EnableTouchControl(true); // as the HUD's view button does
    // The camera the windowed game draws with (a headless game has none to tap through).
    lumar::Transform* eyeObject = orbit->transform().Find("Main Camera");
    ASSERT_NE(eyeObject, nullptr);
    eyeObject->gameObject().AddComponent<lumar::render::Camera>();
    ASSERT_NE(cameras.MainCamera(), nullptr);
    // Nothing is targeted at the start, so a target found later must come from the taps.
    EXPECT_EQ(cameras.GetTargetedFish(), nullptr);

    // Takes the first two kinds that start in the sky. They have to differ, because the targeted
    // fish is compared by its row and two birds of one kind could not be told apart.
    std::vector<const RefFish*> kinds;
    for (const RefFish& row : RefFish::FindAll())
        if (row.GetInitialLocation() == FISH_LOCATION::SKY && kinds.size() < 2)
            kinds.push_back(&row);
    ASSERT_EQ(kinds.size(), 2u);
    std::vector<CFish*> birds;
    for (const RefFish* row : kinds)
    {
        Send(GAME_MESSAGE::ADD_FISH, MakeGameMessageArgs(row, false));
        ASSERT_EQ(LiveCount(row->idx), 1);
        birds.push_back(Fish().liveFishes.back());
    }
    driver.Step(2);

    // A frame so short that the birds stay where they are put.
    constexpr float kInstant = 0.0005f;
    // Puts the birds 10 units in front of the camera, the first 2 units to the left and the second
    // 2 units to the right. SyncTransforms then brings the colliders to the new positions; without
    // it a tap would be tested against the old ones.
    const auto hold = [&]
    {
        const lumar::Transform& eye = cameras.MainCamera()->transform();
        for (std::size_t i = 0; i < birds.size(); ++i)
            birds[i]->transform().SetPosition(eye.position() + eye.forward() * 10.0f +
                                              eye.right() * (i == 0 ? -2.0f : 2.0f));
        lumar::physics::Physics::SyncTransforms();
    };
    // The second bird is tapped first and the first one after it, so the second round also shows
    // that a tap moves the target from one fish to the other.
    for (const std::size_t tapped : {std::size_t{1}, std::size_t{0}})
    {
        SCOPED_TRACE("bird " + std::to_string(tapped));
        hold();
        // The tap aims at the object that carries the collider, which may be a child of the fish
        // and lie away from the fish's own position.
        const auto* body = birds[tapped]->gameObject().GetComponentInChildren<lumar::physics::Collider>();
        ASSERT_NE(body, nullptr);
        const glm::vec3 screen = cameras.MainCamera()->WorldToScreenPoint(body->transform().position());
        // A point behind the camera also gets screen coordinates, so the depth is checked before
        // the point is used for a tap.
        ASSERT_GT(screen.z, 0.0f) << "the bird is in front of the camera";
        // Press and release go into separate frames. The birds are put back after each, so the
        // same bird is still under the pointer at the release.
        for (const bool down : {true, false})
        {
            lumar::platform::Input::QueueMouseButton(0, down, glm::vec2(screen));
            driver.Step(1, kInstant);
            hold();
        }
        EXPECT_TRUE(cameras.IsFishTargeted());
        EXPECT_EQ(cameras.GetTargetedFish(), kinds[tapped]);
    }
}

// ---- fish management, through its screen ----

class FishManagementFlowTests : public FishFlowTests
{
protected:
    // Finds an object below the UI root, and gives null if it is missing or not shown. The tests
    // can therefore treat a hidden object like one that is not there.
    static lumar::GameObject* Ui(const std::string& path)
    {
        lumar::Transform* found = UIRoot::Get() != nullptr ? UIRoot::Get()->transform().Find(path) : nullptr;
        return found != nullptr && found->gameObject().activeInHierarchy() ? &found->gameObject() : nullptr;
    }
    // Takes the centre of the object's rectangle on its canvas and turns it into screen pixels,
    // where the queued pointer events are placed. The object must lie under a canvas.
    static glm::vec2 ScreenCentre(lumar::GameObject& object)
    {
        auto* canvas = object.GetComponentInParent<lumar::ui::Canvas>();
        return canvas->CanvasToScreen(lumar::ui::EnsureRect(object).CanvasRect().center());
    }
    // Fails with the path if the object is not shown. The six frames afterwards let the screen
    // react before the next step looks at it.
    void Click(const std::string& path)
    {
        lumar::GameObject* object = Ui(path);
        ASSERT_NE(object, nullptr) << path << " is not shown";
        flows::ClickObject(driver, *object);
        driver.Step(6);
    }
    // The HUD's menu, then its fish button.
    void OpenFishManagement()
    {
        Click("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu");
        driver.Step(20);
        Click("UI_Main/Main_Container/Container_Cost/Menu_Cost/Button_Fish");
        ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_FISH_MANAGEMENT));
    }
    static std::string Tab(const std::string& path)
    {
        return "UI_Popup/Popup_Management/Management/Panel/Tab_Placement/" + path;
    }
    // The pages are children of the scroll view, one per tank in order, so index 1 is the second
    // tank. The index must exist. Null means that the scroll view itself is not shown.
    static lumar::GameObject* Page(int index)
    {
        lumar::GameObject* pages = Ui(Tab("View_Tank/ScrollView"));
        return pages != nullptr ? &pages->transform().GetChild(index)->gameObject() : nullptr;
    }
    // Reads the first cell anew on each call, because the list fills the place again after a fish
    // has been moved out.
    static lumar::GameObject* FirstStoredCell()
    {
        lumar::GameObject* list = Ui(Tab("View_StoredFish/List"));
        auto* cells = list != nullptr ? list->GetComponent<lumar::ui::RecyclingList>() : nullptr;
        return cells != nullptr ? cells->CellAt(0) : nullptr;
    }
    // Press, hold past the drag delay and move onto `to`; the release is the caller's.
    void Lift(lumar::GameObject& from, lumar::GameObject& to)
    {
        // The five frames between press and move are 0.25 s, longer than the drag delay. Moving at
        // once would not lift the fish.
        lumar::platform::Input::QueueMouseButton(0, true, ScreenCentre(from));
        driver.Step(5);
        lumar::platform::Input::QueueMouseMove(ScreenCentre(to));
        driver.Step(2);
    }
    void Release(lumar::GameObject& at)
    {
        // The release is apart from Lift so that a test can do something while the fish is in the
        // air, such as pressing the back key.
        lumar::platform::Input::QueueMouseButton(0, false, ScreenCentre(at));
        driver.Step(3);
    }
    // The fish record of the device's saved game.
    static nlohmann::json SavedFishRecord()
    {
        // Parsing is told not to throw: an absent or broken save gives a value that is not an
        // object, and the result is then null JSON instead of an exception.
        const auto saved = nlohmann::json::parse(
            lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN), nullptr, false);
        return saved.is_object() ? saved.value("fishManagement", nlohmann::json()) : nlohmann::json();
    }
    static UltimateOrbitCamera::POWER CameraPower()
    {
        return CCameraManager::Instance().OrbitCamera()->power();
    }
};

TEST_F(FishManagementFlowTests, ThreeFishMovedToTheSecondTankAreThereAfterARestart)
{
    ASSERT_EQ(play->StartGame(), "");
    FishManagement& original = Record(USERDATA_TYPE::ORIGINAL);
    // at(1) throws when the table has fewer than two tank presets, so the test cannot go on with a
    // wrong row.
    const int second = RefItem::FindAll(ITEM_TYPE::TANK_PRESET).at(1)->idx;
    original.tankInventory.AddTank(*RefItem::Find(second));
    const int kinds[] = {kBought, kResident, kSwimmer};
    for (const int idx : kinds)
        ASSERT_TRUE(original.fishInventory.Add(*RefFish::Find(idx), 1).ok());
    // Saved before the popup is opened, so the new tank and the three stored fish are in the save
    // from the start and the moves are the only change after it.
    Player().Save(true);
    OpenFishManagement();
    EXPECT_EQ(CameraPower(), UltimateOrbitCamera::POWER::OFF) << "the popup holds the camera still";
    Click(Tab("Tank_Set/Tank (2)/Tank_Off/BG"));
    driver.Step(20);
    // Each round drags the first stored cell, because a moved fish leaves the list and the next
    // one takes its place. After three rounds the three kinds have been moved, whatever their
    // order in the list.
    for (int moved = 0; moved < 3; ++moved)
    {
        lumar::GameObject* cell = FirstStoredCell();
        ASSERT_NE(cell, nullptr) << "stored fish left after " << moved << " moves";
        ASSERT_NE(Page(1), nullptr);
        Lift(*cell, *Page(1));
        Release(*Page(1));
    }
    // The two records differ at this point: the copy has the three fish, the original none.
    // Closing the popup brings the copy over.
    EXPECT_EQ(Record(USERDATA_TYPE::COPY).tankInventory.Find(second)->GetTotalFishCount(), 3);
    EXPECT_EQ(original.tankInventory.Find(second)->GetTotalFishCount(), 0) << "saved only on close";
    Click("UI_Popup/Popup_Management/Management/Panel/Btn_Exit");
    driver.Step(10);
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_FISH_MANAGEMENT));
    EXPECT_EQ(CameraPower(), UltimateOrbitCamera::POWER::ON);
    // Choosing the second tank in the popup also makes it the active one, which is why the moved
    // fish turn live right after the close.
    EXPECT_EQ(original.tankInventory.refCurrentTankIdx, second) << "the chosen tank is the active one";
    for (const int idx : kinds)
        EXPECT_EQ(LiveCount(idx), 1) << "fish " << idx << " swims in the second tank";

    play->Quit();
    ASSERT_EQ(play->StartGame(), "");
    // The record is fetched again after the restart instead of using the reference from the
    // session that has ended.
    FishManagement& loaded = Record(USERDATA_TYPE::ORIGINAL);
    EXPECT_EQ(loaded.tankInventory.refCurrentTankIdx, second);
    for (const int idx : kinds)
    {
        EXPECT_EQ(loaded.tankInventory.Find(second)->GetFishCount(idx), 1) << "fish " << idx;
        EXPECT_EQ(LiveCount(idx), 1) << "fish " << idx << " is live again";
    }
    // The total is checked too, so fish of other kinds or doubles brought in by the load would
    // fail.
    EXPECT_EQ(CFishManager::GetCurrentLiveCount(), 3);
}

TEST_F(FishManagementFlowTests, ACancelledMoveLeavesTheSaveAsItWas)
{
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_TRUE(Record(USERDATA_TYPE::ORIGINAL).fishInventory.Add(*RefFish::Find(kResident), 1).ok());
    Player().Save(true);
    // The saved record is kept as JSON and compared as a whole later, so a change in any of its
    // fields is noticed and not just the count of this fish. The is_object check keeps two missing
    // saves from passing as equal.
    const nlohmann::json before = SavedFishRecord();
    ASSERT_TRUE(before.is_object());
    const std::size_t liveBefore = Fish().liveFishes.size();

    OpenFishManagement();
    lumar::GameObject* cell = FirstStoredCell();
    ASSERT_NE(cell, nullptr);
    lumar::GameObject* page = Page(0);
    Lift(*cell, *page);
    // Makes sure that a drag is really under way. Without it the test would pass simply because
    // nothing had been lifted.
    ASSERT_TRUE(CDragChecker::isDraggingGlobal) << "the fish is lifted";
    // The back key cancels the drag, then closes the popup, which saves what it holds: no move.
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, true);
    driver.Step(1);
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, false);
    driver.Step(1);
    // The button is let go after the popup has closed. This late release over the tank page must
    // not place the fish after all.
    Release(*page);
    driver.Step(10);
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_FISH_MANAGEMENT));
    EXPECT_EQ(Record(USERDATA_TYPE::ORIGINAL).GetRemainFishCountInInventory(kResident), 1);
    EXPECT_EQ(SavedFishRecord(), before);

    play->Quit();
    // Quitting may save again, so the record is compared a second time, and the live fish are
    // counted after a new start.
    EXPECT_EQ(SavedFishRecord(), before);
    ASSERT_EQ(play->StartGame(), "");
    EXPECT_EQ(Fish().liveFishes.size(), liveBefore);
}

TEST_F(FishManagementFlowTests, AHideOfEveryScreenSavesThePlacementAndFreesTheCamera)
{
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_TRUE(Record(USERDATA_TYPE::ORIGINAL).fishInventory.Add(*RefFish::Find(kResident), 1).ok());
    OpenFishManagement();
    // The camera must be off first. Otherwise the ON after the hide would say nothing about the
    // camera being given back.
    ASSERT_EQ(CameraPower(), UltimateOrbitCamera::POWER::OFF);
    lumar::GameObject* cell = FirstStoredCell();
    ASSERT_NE(cell, nullptr);
    Lift(*cell, *Page(0));
    Release(*Page(0));
    // A tutorial's hide of every screen, without the popup's exit.
    CUIManager::Instance().hide_all();
    driver.Step(10);
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_FISH_MANAGEMENT));
    EXPECT_EQ(CameraPower(), UltimateOrbitCamera::POWER::ON);
    const int active = Record(USERDATA_TYPE::ORIGINAL).tankInventory.refCurrentTankIdx;
    // The saved record is read back through the game's own FromJson, so the test sees what a load
    // would see. It goes through text because the helper's JSON and the ordered JSON parsed here
    // are different types.
    FishManagement saved;
    FishManagement::FromJson(nlohmann::ordered_json::parse(SavedFishRecord().dump()), saved);
    ASSERT_NE(saved.tankInventory.Find(active), nullptr);
    EXPECT_EQ(saved.tankInventory.Find(active)->GetFishCount(kResident), 1)
        << "the placement reached the save";
    // The player's record and the scene must agree with the save: the placement is in the original
    // and the fish is live without a restart.
    EXPECT_EQ(Record(USERDATA_TYPE::ORIGINAL).tankInventory.Find(active)->GetFishCount(kResident), 1);
    EXPECT_EQ(LiveCount(kResident), 1);
}

} // namespace
} // namespace ExpansionMap
