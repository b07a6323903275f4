// Scripted play of the real game headless against its own server in this process: a first hour of taps
// and buys, a restart, and the same script run twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/compat/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/base/NumberUtil.h"
#include "game/net/CApiManager.h"
#include "game/net/UserContainer.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefCoral.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/CUIManager.h"
#include "game/screens/fish/CMainFishView.h"
#include "game/ui/UIRoot.h"
#include "game/scene/CCameraManager.h"
#include "engine/render/Camera.h"
#include "game/tables/RefStone.h"
#include <filesystem>
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/progression/CCoralGroup.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainTop.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/ComingSoon.h"
#include "engine/ui/Selectable.h"
#include "game/ui/hud/CStoneVitalityPool.h"
#include "game/ui/hud/CMainNextFishNotiSlot.h"
#include "game/ui/menus/CMainMenuSkillButton.h"
#include "game/ui/menus/CMainMenuSkillCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/CSkillEffect.h"
#include "game/ui/menus/MainMenuTabs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/fish/CFishManager.h"
#include "game/fish/ai/CFish.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "engine/ui/RecyclingList.h"
#include "game/userdata/ServerTime.h"
#include "game/services/CPopupAdsOut.h"
#include "game/services/CRateUsManager.h"
#include "game/services/CVideoAdManager.h"
#include "game/services/LocalVideoService.h"
#include "server/http/GameServer.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"
// The option, language and about popups.
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "game/screens/CPopupLanguage.h"
#include "game/screens/CPopupOption.h"
#include "game/ui/CPopupDialog.h"
#include "game/userdata/GlobalDataContainer.h"

namespace ExpansionMap
{
namespace
{
using flows::PlayAction;
using flows::PlayScript;
using flows::PlayStep;

constexpr const char* kApiKey = "ScriptedPlayKey0123456789abcdefg";

lumar::compat::DateTime ScriptStart()
{
    return *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc);
}

// The first `n` corals of the coral list (the visible rows come first).
std::vector<int> ListedCorals(std::size_t n)
{
    std::vector<int> idx;
    for (const RefCoral& row : CTableManager::Instance()->corals)
        if (row.visible == 1 && idx.size() < n)
            idx.push_back(row.idx);
    return idx;
}

// An hour as a new player plays it: five taps a second; every 20 s a stone level-up (1, 10, max in
// turn); every 20 s, ten seconds later, each of the first corals is bought (refused until it is
// unlocked and paid for) and levelled (1, 10, 100, max in turn).
PlayScript FirstHour(std::uint32_t seed)
{
    PlayScript script;
    script.seed = seed;
    script.frameStep = 1.0f; // the corals pay once a second; a longer frame would skip payments
    script.length = 3600.0f;
    const std::vector<int> corals = ListedCorals(6);
    const int stoneLevels[] = {1, 10, flows::kMaxLevels};
    const int coralLevels[] = {1, 10, 100, flows::kMaxLevels};
    for (int second = 0; second < 3600; ++second)
    {
        const float at = static_cast<float>(second);
        script.steps.push_back({at, PlayAction::Tap, 5, 0});
        if (second % 20 == 5)
            script.steps.push_back({at, PlayAction::StoneLevelUp, stoneLevels[(second / 20) % 3], 0});
        if (second % 20 == 15)
            for (int coral : corals)
            {
                script.steps.push_back({at, PlayAction::BuyCoral, 1, coral});
                script.steps.push_back({at, PlayAction::CoralLevelUp, coralLevels[(second / 20) % 4], coral});
            }
    }
    return script;
}

// What the player finds again: vitality, the stone's record and every coral's record.
struct Progress
{
    std::string vitality;
    std::string stone;
    std::string corals;
    bool operator==(const Progress&) const = default;
};

// A coral bought in play carries balance version 0 until the next start rebuilds it for the current
// version, with the same values; the values are compared, not that stamp.
Progress Snapshot(UserData& data)
{
    nlohmann::ordered_json corals = nlohmann::ordered_json::array();
    for (const Coral& coral : data.corals)
    {
        nlohmann::ordered_json record = coral.ToJson();
        if (record.contains("growth"))
            record["growth"].erase("currentBalanceVersion");
        corals.push_back(record);
    }
    return {data.vitality.ToJson().dump(), data.stone.ToJson().dump(), corals.dump()};
}

void PrintTo(const Progress& p, std::ostream* os)
{
    *os << p.vitality << "\n" << p.stone << "\n" << p.corals;
}

// The first line where two saved texts part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream left(a);
    std::istringstream right(b);
    std::string l;
    std::string r;
    for (int line = 1;; ++line)
    {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight)
            return "no difference";
        if (l != r || moreLeft != moreRight)
            return "line " + std::to_string(line) + ": '" + l + "' vs '" + r + "'";
    }
}

class ScriptedPlayTests : public ::testing::Test
{
protected:
    void SetUp() override { inputHook = flows::InstallClicks(driver); }
    void TearDown() override
    {
        TakeDown();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        ServerTime::Reset();
        flows::RemoveClicks(driver, inputHook);
    }

    // Closes the fish unlocked and fish get popups the play brought up, one after another, as a
    // player reads and closes each; stops once none has shown for a while.
    void CloseFishAnnouncements()
    {
        CUIManager& ui = CUIManager::Instance();
        int quiet = 0;
        for (int round = 0; round < 200 && quiet < 6; ++round)
        {
            driver.Step(10);
            bool closed = false;
            for (const UI_STATE state : {UI_STATE::POPUP_FISH_UNLOCKED, UI_STATE::POPUP_FISH_GET})
            {
                if (!ui.IsShowing(state))
                    continue;
                lumar::Transform* ok = ui.get_object(state)->transform().Find("Btn_Set/Btn_OneBtn");
                ASSERT_NE(ok, nullptr);
                flows::ClickObject(driver, ok->gameObject());
                closed = true;
            }
            quiet = closed ? 0 : quiet + 1;
        }
        driver.Step(30);
    }

    // The fish announcements and the item-get announcements (unlocked skills and artifacts) the play
    // brought up, closed one after another as a player reads each; the item-get ones closed.
    int CloseAnnouncements()
    {
        int items = 0;
        for (int round = 0; round < 12; ++round)
        {
            CloseFishAnnouncements();
            if (!CUIManager::Instance().IsShowing(UI_STATE::POPUP_ITEMGET))
                break;
            CUIManager::Instance().get_component<CPopupItemGet>()->Exit();
            ++items;
            driver.Step(30);
        }
        EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_ITEMGET));
        return items;
    }

    // A new device and a new server (its own store file), the clocks at the script's start.
    void NewWorld(const std::string& name)
    {
        TakeDown();
        ServerTime::Reset();
        clock = std::make_unique<flows::PlayClock>(ScriptStart());
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();

        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(dir.path() / (name + ".sqlite"), kApiKey);
        options.api.now = clock->ServerNow();
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
    }

    void TakeDown()
    {
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        if (server)
            server->Stop();
        server.reset();
        play.reset();
        clock.reset();
    }

    static UserData& Records() { return CGameManager::Instance().owner()->userData(); }

    // Both saved texts of the device, as stored.
    static std::string SavedBytes()
    {
        return lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN) + "\n----\n" +
               lumar::prefs::PlayerPrefs::GetString(SharingDataKey::SHARINGDATA_KEY);
    }

    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
};

TEST_F(ScriptedPlayTests, AScriptedFirstHourIsFoundAgainAfterARestart)
{
    const auto wallStart = std::chrono::steady_clock::now();
    NewWorld("server");
    ASSERT_EQ(play->StartGame(), "");
    play->Run(FirstHour(7));
    const Progress played = Snapshot(Records());
    const BigInteger vitalityPlayed = Records().vitality.GetCurrentVitality();
    const Stone stone = Records().stone;
    EXPECT_GT(stone.level, 20) << "the hour's taps and level-ups raised the stone";
    EXPECT_GE(Records().corals.size(), 2u) << "at least two corals were bought";
    EXPECT_GE(std::count_if(Records().corals.begin(), Records().corals.end(),
                            [](const Coral& c) { return c.level > 1; }),
              2)
        << "at least two corals were levelled";
    EXPECT_GT(Records().vitality.GetCurrentVitality(), BigInteger()) << "the corals pay income";
    EXPECT_EQ(play->sent().taps, 5 * 3600);

    play->Quit();
    std::optional<Progress> loaded;
    play->onPlayerLoaded = [&](CUser& player) { loaded = Snapshot(player.userData()); };
    ASSERT_EQ(play->BootToTitle(), "");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, played) << "the restart loads the hour's vitality, stone and corals";

    // Into play: the same stone and corals, and the vitality grew only by their income meanwhile.
    ASSERT_EQ(play->TapTitle(), "");
    const Progress again = Snapshot(Records());
    EXPECT_EQ(again.stone, played.stone);
    EXPECT_EQ(again.corals, played.corals);
    EXPECT_GE(Records().vitality.GetCurrentVitality(), vitalityPlayed);
    RecordProperty("wall_ms", std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now() - wallStart)
                                                 .count()));
}

// Each level count of a scripted level-up reaches the game as that many levels; max buys exactly the
// levels the vitality pays for.
TEST_F(ScriptedPlayTests, EachLevelCountOfTheScriptLevelsTheStoneAndACoralByThatMuch)
{
    NewWorld("server");
    ASSERT_EQ(play->StartGame(), "");
    const int coral = ListedCorals(1).at(0);
    Vitality& vitality = Records().vitality;
    vitality.UpdateVitality(BigInteger(1.0, 300));
    play->Run({1, 1.0f, 1.0f, {{0.0f, PlayAction::BuyCoral, 1, coral}}});
    ASSERT_EQ(CCoralManager::GetCoralLevel(coral), 1) << "the first listed coral is bought";

    struct Case
    {
        PlayAction action;
        int count;
        int affordable; // levels the vitality is set to pay for, 0: plenty
        int raised;
    };
    const Case cases[] = {
        {PlayAction::StoneLevelUp, 1, 0, 1},
        {PlayAction::StoneLevelUp, 10, 0, 10},
        {PlayAction::StoneLevelUp, 100, 0, 100},
        {PlayAction::StoneLevelUp, flows::kMaxLevels, 37, 37},
        {PlayAction::StoneLevelUp, 10, 9, 0},
        {PlayAction::CoralLevelUp, 1, 0, 1},
        {PlayAction::CoralLevelUp, 10, 0, 10},
        {PlayAction::CoralLevelUp, 100, 0, 100},
        {PlayAction::CoralLevelUp, flows::kMaxLevels, 23, 23},
        {PlayAction::CoralLevelUp, 100, 99, 0},
    };
    for (const Case& c : cases)
    {
        const bool stone = c.action == PlayAction::StoneLevelUp;
        const auto level = [&]
        { return stone ? Records().stone.level : CCoralManager::GetCoralLevel(coral); };
        const int before = level();
        if (c.affordable > 0)
            vitality.UpdateVitality(stone ? CStoneManager::GetUpgradeCost(c.affordable)
                                          : CCoralManager::GetUpgradeCost(coral, c.affordable));
        else
            vitality.UpdateVitality(BigInteger(1.0, 300));
        play->Run({1, 1.0f, 1.0f, {{0.0f, c.action, c.count, coral}}});
        EXPECT_EQ(level() - before, c.raised)
            << (stone ? "stone" : "coral") << " x" << c.count << " paying for " << c.affordable;
    }
}

TEST_F(ScriptedPlayTests, TheSameScriptAndSeedTwiceSaveTheSameBytes)
{
    std::string saves[2];
    for (int run = 0; run < 2; ++run)
    {
        NewWorld("server-" + std::to_string(run));
        ASSERT_EQ(play->StartGame(), "") << "run " << run;
        PlayScript script = FirstHour(11);
        script.length = 600.0f; // ten minutes buy corals and level the stone past its first bonus steps
        play->Run(script);
        ASSERT_GE(Records().corals.size(), 1u);
        play->Quit();
        saves[run] = SavedBytes();
        ASSERT_FALSE(lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN).empty());
    }
    EXPECT_TRUE(saves[0] == saves[1]) << FirstDifference(saves[0], saves[1]);
}

// The HUD's menu as a player uses it: the menu button opens the stone tab, its level-up button
// levels the stone; the coral tab's first cell buys the first coral, then levels it.
TEST_F(ScriptedPlayTests, TheMenuOnScreenLevelsTheStoneAndBuysAndLevelsACoral)
{
    NewWorld("menu");
    ASSERT_EQ(play->StartGame(), "");
    Records().vitality.currentVitality = BigInteger(std::int64_t{1000000});

    lumar::Transform& ui = UIRoot::Get()->transform();
    auto click = [&](const std::string& path)
    {
        lumar::Transform* object = ui.Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->gameObject().activeInHierarchy()) << path;
        flows::ClickObject(driver, object->gameObject());
        driver.Step(30); // the menu's folds and the cells' affordability checks
    };
    auto text = [&](const std::string& path)
    {
        lumar::Transform* object = ui.Find(path);
        auto* label = object != nullptr ? object->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
        return label != nullptr ? label->text : std::string("(no text at ") + path + ")";
    };
    auto& texts = lumar::ui::Localization::Shared();

    click("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu");
    ASSERT_NE(MainMenuTabs::Stone(), nullptr);
    const std::string stoneList = std::string(MainMenuTabs::kStonePath) + "/Viewport/Content_Stone";
    const std::string stoneCell = stoneList + "/Cell_Stone(Clone)";
    EXPECT_EQ(text(stoneCell + "/Cell/Main_Text"),
              texts.GetFormat("panel_listName", {"1", texts.Get("stone_name")}));
    EXPECT_EQ(text(stoneCell + "/Cell/Btn_Set/Text_Cost/Text_01"),
              NumberUtil::StringTrans(CStoneManager::GetUpgradeCost(1), 3));
    click(stoneCell + "/Cell/Btn_Set/Btn");
    EXPECT_EQ(Records().stone.level, 2);
    EXPECT_EQ(text(stoneCell + "/Cell/Main_Text"),
              texts.GetFormat("panel_listName", {"2", texts.Get("stone_name")}));

    click("UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Coral");
    ASSERT_NE(MainMenuTabs::Coral(), nullptr);
    const int first = ListedCorals(1).at(0);
    const std::string coralCell = std::string(MainMenuTabs::kCoralPath) + "/Viewport/Content_Coral/" +
                                  ui.Find(std::string(MainMenuTabs::kCoralPath) + "/Viewport/Content_Coral")
                                      ->GetChild(0)
                                      ->gameObject()
                                      .name();
    click(coralCell + "/Cell/Btn_Set/Btn");
    ASSERT_EQ(Records().corals.size(), 1u);
    EXPECT_EQ(Records().corals[0].idx, first);
    // The HUD's income per second counts the bought coral at once.
    CMainUI* hud = CUIManager::Instance().get_component<CMainUI>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->text_vitality_sec->text, NumberUtil::StringTrans(CCoralManager::GetCoralValueAll(), 3));
    EXPECT_NE(hud->text_vitality_sec->text, "0");
    const int bought = Records().corals[0].level;
    click(coralCell + "/Cell/Btn_Set/Btn");
    EXPECT_EQ(Records().corals[0].level, bought + 1);
}

// Levelling the stone to its first evolution level plays the evolution scene: the screens give up
// input and the camera takes the level-up view; after the camera's return and the scene's 6 s the
// screens, the input and the stone view come back.
TEST_F(ScriptedPlayTests, TheFirstEvolutionPlaysItsSceneAndGivesTheScreensBack)
{
    NewWorld("evolution");
    ASSERT_EQ(play->StartGame(), "");
    const RefStone* row = RefStone::FindDefault();
    ASSERT_NE(row, nullptr);
    Records().vitality.currentVitality =
        CStoneManager::GetUpgradeCost(row->evolution_level_1) * BigInteger(std::int64_t{2});
    // The preset object the orbit camera circles now ("levelup_1", "normal_1", ...).
    auto focusedPreset = []
    {
        const UltimateOrbitCamera* camera = CCameraManager::Instance().OrbitCamera();
        const lumar::Transform* target = camera != nullptr ? camera->target.get() : nullptr;
        return target != nullptr ? target->gameObject().name() : std::string();
    };

    PlayScript script;
    script.frameStep = 0.25f;
    script.length = 2.0f;
    script.steps.push_back({0.0f, PlayAction::StoneLevelUp, row->evolution_level_1 - 1, 0});
    play->Run(script);
    EXPECT_EQ(Records().stone.level, row->evolution_level_1);
    EXPECT_EQ(Records().stone.evolutionLevel, 1);
    EXPECT_EQ(focusedPreset(), "levelup_1");
    EXPECT_TRUE(CUIManager::Instance().ignoreInput);

    script.steps.clear();
    script.length = 6.0f; // 1 s of camera return and 6 s of scene in all
    play->Run(script);
    EXPECT_EQ(focusedPreset(), "normal_1");
    EXPECT_FALSE(CUIManager::Instance().ignoreInput);
    EXPECT_EQ(Records().stone.evolutionLevel, 1) << "one level-up evolves once";
    // The stone's ground has grown to its first evolution's spread (its clip runs on short frames).
    driver.Step(60);
    lumar::GameObject* mapRoot = CGameManager::Instance().mapManager->mapRoot();
    lumar::Transform* ground = mapRoot->transform().Find("bg_stone_01/bg_ground/bg_ground_003");
    ASSERT_NE(ground, nullptr);
    EXPECT_NEAR(ground->localScale().x, 1.4f, 1e-3f);
    EXPECT_NEAR(ground->localScale().y, 1.15f, 1e-3f);
}

// The evolution scene starts from the menu's stone cell and ends with the bottom bar back on screen:
// its menu button opens the menu again and the stone and a coral can be bought as before.
TEST_F(ScriptedPlayTests, AfterTheFirstEvolutionTheMenuOpensAndBuysAgain)
{
    NewWorld("evolution-menu");
    ASSERT_EQ(play->StartGame(), "");
    const RefStone* row = RefStone::FindDefault();
    ASSERT_NE(row, nullptr);
    Records().vitality.currentVitality =
        CStoneManager::GetUpgradeCost(row->evolution_level_1) * BigInteger(std::int64_t{4});
    Records().stone.level = row->evolution_level_1 - 1;

    lumar::Transform& ui = UIRoot::Get()->transform();
    const std::string menuButton = "Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu";
    const std::string stoneCell =
        std::string(MainMenuTabs::kStonePath) + "/Viewport/Content_Stone/Cell_Stone(Clone)/Cell/Btn_Set/Btn";
    // A click on `path` where the player sees it: the object is unfolded and on screen.
    auto click = [&](const std::string& path)
    {
        lumar::Transform* object = ui.Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* canvas = object->gameObject().GetComponentInParent<lumar::ui::Canvas>();
        ASSERT_NE(canvas, nullptr) << path;
        const lumar::ui::Rect rect = lumar::ui::EnsureRect(object->gameObject()).CanvasRect();
        ASSERT_GT(rect.size().x * rect.size().y, 100.0f) << path << " is folded away";
        const glm::vec2 p = canvas->CanvasToScreen(rect.center());
        ASSERT_TRUE(p.x >= 0.0f && p.y >= 0.0f && p.x <= lumar::platform::Screen::width() &&
                    p.y <= lumar::platform::Screen::height())
            << path << " is off screen at " << p.x << ", " << p.y;
        flows::ClickAt(driver, p);
        driver.Step(30);
    };

    driver.Step(60); // the bar's slide in
    click(menuButton);
    ASSERT_TRUE(CMainDefault::IsMenuOpen());
    click(stoneCell);
    ASSERT_EQ(Records().stone.level, row->evolution_level_1);
    ASSERT_EQ(Records().stone.evolutionLevel, 1);
    EXPECT_FALSE(CMainDefault::IsMenuOpen()) << "the scene closes the menu";

    PlayScript wait;
    wait.frameStep = 0.25f;
    wait.length = 8.0f; // the camera's return and the scene
    play->Run(wait);
    driver.Step(60);          // the bar's slide
    CloseFishAnnouncements(); // the fish the evolution unlocked
    ASSERT_FALSE(CUIManager::Instance().ignoreInput);
    // The level-up passed the unlock levels of the first artifact and of the skills: the player
    // closes their announcements, and the fish the evolution unlocked.
    EXPECT_GE(CloseAnnouncements(), 1);

    // The evolution's stone level unlocked a fish: its announcement ends on the fish menu at that fish.
    ASSERT_TRUE(CMainDefault::IsMenuOpen()) << "the unlock announcement opens the fish menu";
    lumar::Transform* fishTab = ui.Find(CMainFishView::kPath);
    ASSERT_NE(fishTab, nullptr);
    EXPECT_TRUE(fishTab->gameObject().activeInHierarchy());
    click("UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Close");
    driver.Step(60); // the bar's slide in
    click(menuButton);
    ASSERT_TRUE(CMainDefault::IsMenuOpen()) << "the menu button is back and opens the menu";
    click("UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Stone");
    click(stoneCell);
    EXPECT_EQ(Records().stone.level, row->evolution_level_1 + 1);
    click("UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Coral");
    ASSERT_NE(MainMenuTabs::Coral(), nullptr);
    lumar::Transform* corals = ui.Find(std::string(MainMenuTabs::kCoralPath) + "/Viewport/Content_Coral");
    ASSERT_NE(corals, nullptr);
    ASSERT_GT(corals->childCount(), 0);
    const std::size_t owned = Records().corals.size();
    click(std::string(MainMenuTabs::kCoralPath) + "/Viewport/Content_Coral/" +
          corals->GetChild(0)->gameObject().name() + "/Cell/Btn_Set/Btn");
    EXPECT_EQ(Records().corals.size(), owned + 1) << "a coral is bought after the evolution";
}

// The same play drawn in a hidden window (xvfb-run with Mesa) by the renderer and the UI system.
// Degrees in (-180, 180].
float SignedDegrees(float a)
{
    a = std::fmod(a, 360.0f);
    return a > 180.0f ? a - 360.0f : (a <= -180.0f ? a + 360.0f : a);
}

class ScriptedPlayPicture : public ScriptedPlayTests
{
protected:
    void SetUp() override
    {
        lumar::platform::Screen::ResetResolution();
        lumar::platform::WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        o.highDpi = false;
        std::string error;
        window = lumar::platform::Window::Create(o, &error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_TRUE(lumar::render::Renderer::Get().Initialize(lumar::render::Renderer::Mode::OpenGL));
        // What the windowed game registers: the map's cameras, meshes, colliders and particles.
        lumar::render::RegisterRenderTypes();
        lumar::physics::RegisterPhysicsComponents();
        lumar::anim::RegisterAnimationComponents();
        lumar::particles::RegisterParticleComponents();
        driver.engine().SetHeadless(false);
        // The window's own event pump stays off: the clicks are the queued ones of the platform input.
        renderHook = lumar::render::Renderer::Get().AttachToEngine(driver.engine());
        lumar::platform::Input::Reset();
        inputHook = lumar::platform::Input::AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Install(driver.engine());
    }

    void TearDown() override
    {
        ScriptedPlayTests::TearDown();
        driver.engine().RemoveFrameHook(renderHook);
        lumar::render::Renderer::Get().Shutdown();
        window.reset();
    }

    lumar::render::Image Shot(const std::string& name)
    {
        driver.Step(2);
        lumar::render::Image image = lumar::render::Renderer::Get().ReadPixels();
        const auto pictures = std::filesystem::path(LUMAR_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(pictures);
        lumar::render::WritePng((pictures / name).string(), image);
        return image;
    }

    // Pixels that differ between two pictures of one size by more than a little in some channel.
    static int Differing(const lumar::render::Image& a, const lumar::render::Image& b)
    {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
            {
                const glm::ivec4 d = glm::abs(glm::ivec4(a.GetPixel(x, y)) - glm::ivec4(b.GetPixel(x, y)));
                n += (d.r + d.g + d.b) > 24 ? 1 : 0;
            }
        return n;
    }

    // Near-white pixels of a screen box (y up): the HUD's light glyphs.
    static int LightPixels(const lumar::render::Image& image, const lumar::ui::Rect& box)
    {
        int n = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            {
                const glm::u8vec4 p = image.GetPixel(x, image.height - 1 - y);
                n += (p.r > 190 && p.g > 190 && p.b > 190) ? 1 : 0;
            }
        return n;
    }

    std::unique_ptr<lumar::platform::Window> window;
    int renderHook = 0;
};

// With the stone in the camera's view a tap shows its amount at the stone; a body in the line of sight
// hides the stone (no amount shown) until it is gone again.
TEST_F(ScriptedPlayPicture, ATapOnTheStoneInViewShowsItsAmountAndABlockedViewShowsNone)
{
    NewWorld("stone-view");
    ASSERT_EQ(play->StartGame(), "");
    auto shownAmounts = []
    {
        int n = 0;
        for (CStoneVitality* text : lumar::GameObject::FindObjectsOfType<CStoneVitality>())
            n += text->textVitality != nullptr && text->textVitality->text == "1" ? 1 : 0;
        return n;
    };
    PlayScript look;
    look.frameStep = 0.25f;
    look.length = 2.0f; // the view is checked every second
    play->Run(look);
    ASSERT_TRUE(CStoneManager::IsStoneLooking());
    PlayScript tap = look;
    tap.length = 0.5f;
    tap.steps.push_back({0.0f, PlayAction::Tap, 1, 0});
    play->Run(tap);
    EXPECT_EQ(shownAmounts(), 1);

    // A rock between the camera and the stone.
    lumar::Transform& camera = CGameManager::Instance().OrbitCamera()->transform();
    lumar::GameObject* rock = lumar::GameObject::Create("rock");
    rock->transform().SetPosition(glm::mix(camera.position(), glm::vec3(0.0f, 3.0f, 0.0f), 0.5f));
    rock->AddComponent<lumar::physics::SphereCollider>().SetRadius(3.0f);
    play->Run(look);
    EXPECT_FALSE(CStoneManager::IsStoneLooking());
    play->Run(tap);
    EXPECT_EQ(shownAmounts(), 0) << "an amount shown while the stone is hidden";

    lumar::GameObject::Destroy(rock);
    play->Run(look);
    EXPECT_TRUE(CStoneManager::IsStoneLooking());
}

// In the window, the player turns camera touch on, drags the view a quarter turn round the stone and
// zooms with the wheel: each changes the picture while the stone stays in the middle; a tap on the
// stone then focuses it.
TEST_F(ScriptedPlayPicture, AQuarterOrbitAndAZoomChangeThePictureAroundTheStoneAndATapFocusesIt)
{
    NewWorld("orbit");
    ASSERT_EQ(play->StartGame(), "");
    driver.Step(30);
    CCameraManager& cameras = CCameraManager::Instance();
    UltimateOrbitCamera* orbit = cameras.OrbitCamera();
    ASSERT_NE(orbit, nullptr);
    ASSERT_FALSE(orbit->isTouchEnable());
    // The HUD's view button switches camera touch on (pressed through its click event: a click at its
    // centre lands on the reset button that overlaps it).
    CMainTop* top = CUIManager::Instance().get_component<CMainTop>();
    ASSERT_NE(top, nullptr);
    lumar::Transform* viewButton = top->transform().Find("Top_Menu/Menu/Btn_View");
    ASSERT_NE(viewButton, nullptr);
    auto* button = viewButton->gameObject().GetComponent<lumar::ui::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    ASSERT_TRUE(orbit->isTouchEnable());
    driver.Step(120);
    lumar::render::Camera* eye = cameras.MainCamera();
    ASSERT_NE(eye, nullptr);
    const glm::vec2 middle(lumar::platform::Screen::width() * 0.5f, lumar::platform::Screen::height() * 0.5f);
    auto pivotOffCentre = [&]
    {
        const glm::vec3 p = eye->WorldToScreenPoint(orbit->tmpPos);
        return glm::length(glm::vec2(p) - middle) / static_cast<float>(lumar::platform::Screen::width());
    };
    auto yaw = [&]
    {
        const glm::vec3 f = orbit->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    };
    const lumar::Transform* preset = orbit->target.get();
    const lumar::render::Image home = Shot("orbit_home.png");
    EXPECT_LT(pivotOffCentre(), 0.02f);

    // A drag over open water, held until the view has turned 90 degrees.
    const float startYaw = yaw();
    glm::vec2 at(middle.x * 0.6f, lumar::platform::Screen::height() * 0.6f);
    ASSERT_EQ(lumar::ui::EventSystem::Current().RaycastAt(at), nullptr) << "the drag starts over the UI";
    ASSERT_GT(at.y, orbit->limitPosY) << "the drag starts above the bottom bar's orbit limit";
    lumar::platform::Input::QueueMouseButton(0, true, at);
    driver.Step(1);
    float turned = 0.0f;
    for (int frame = 0; frame < 600 && turned < 90.0f; ++frame)
    {
        at.x = std::min(at.x + 6.0f, static_cast<float>(lumar::platform::Screen::width() - 1));
        lumar::platform::Input::QueueMouseMove(at);
        driver.Step(1);
        turned = std::abs(SignedDegrees(yaw() - startYaw));
        if (at.x >= static_cast<float>(lumar::platform::Screen::width() - 1))
        {
            // Out of room: lift the finger and grab again on the left.
            lumar::platform::Input::QueueMouseButton(0, false, at);
            driver.Step(1);
            at.x = middle.x * 0.2f;
            lumar::platform::Input::QueueMouseButton(0, true, at);
            driver.Step(1);
        }
    }
    lumar::platform::Input::QueueMouseButton(0, false, at);
    driver.Step(60);
    EXPECT_GE(turned, 90.0f);
    EXPECT_EQ(orbit->target.get(), preset) << "a drag is no tap";
    const lumar::render::Image turnedShot = Shot("orbit_quarter.png");
    EXPECT_GT(Differing(home, turnedShot), home.width * home.height / 20);
    EXPECT_LT(pivotOffCentre(), 0.02f);

    // Three wheel notches toward the stone.
    const float before = orbit->distance;
    lumar::platform::Input::QueueMouseMove(middle);
    lumar::platform::Input::QueueWheel({0.0f, 3.0f});
    driver.Step(120);
    EXPECT_LT(orbit->distance, before - 3.0f);
    EXPECT_GT(Differing(turnedShot, Shot("orbit_zoomed.png")), home.width * home.height / 20);
    EXPECT_LT(pivotOffCentre(), 0.02f);

    // A tap on the stone in the middle focuses it.
    flows::ClickAt(driver, middle);
    driver.Step(2);
    const lumar::Transform* focused = cameras.GetTargetObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->CompareTag("SanhoStone"));
    EXPECT_EQ(orbit->target.get(), focused);
    EXPECT_EQ(cameras.shadowCameraTarget(), focused);
}

// The open menu in the window: a "coming soon" notice shows in a toast that leaves the top menu's
// buttons uncovered; after the first evolution the bottom bar is back.
TEST_F(ScriptedPlayPicture, TheMenuSaysComingSoonAndTheBarReturnsAfterTheEvolution)
{
    NewWorld("picture-menu");
    ASSERT_EQ(play->StartGame(), "");
    driver.Step(60);
    lumar::Transform& ui = UIRoot::Get()->transform();
    auto rectOf = [&](const std::string& path)
    {
        lumar::Transform* object = ui.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? lumar::ui::EnsureRect(object->gameObject()).CanvasRect()
                                 : lumar::ui::Rect{};
    };
    auto overlap = [](const lumar::ui::Rect& a, const lumar::ui::Rect& b)
    { return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y; };

    flows::ClickObject(driver, ui.Find("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu")->gameObject());
    driver.Step(60);
    // A notice of a screen still to come (every top button opens its screen now).
    ShowComingSoon();
    driver.Step(10);
    Shot("menu_coming_soon.png");
    lumar::Transform* column = ui.Find("UI_Notification/root");
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->childCount(), 0) << "a notice shows";
    const lumar::ui::Rect toast = lumar::ui::EnsureRect(column->GetChild(0)->gameObject()).CanvasRect();
    for (const char* button :
         {"Btn_View", "Btn_View/Btn_View_Reset", "Btn_Mail", "Btn_Achievement", "Btn_Option"})
        EXPECT_FALSE(overlap(toast, rectOf(std::string("UI_Top_Menu/Top_Menu/Menu/") + button))) << button;

    const RefStone* row = RefStone::FindDefault();
    ASSERT_NE(row, nullptr);
    Records().vitality.currentVitality =
        CStoneManager::GetUpgradeCost(row->evolution_level_1) * BigInteger(std::int64_t{4});
    PlayScript script;
    script.frameStep = 0.25f;
    script.length = 8.0f;
    script.steps.push_back({0.0f, PlayAction::StoneLevelUp, row->evolution_level_1 - 1, 0});
    play->Run(script);
    CloseAnnouncements(); // the fish, skills and artifact the evolution unlocked
    driver.Step(60);
    Shot("after_evolution.png");
    // The evolution's stone level unlocked a fish, whose announcement ends on the fish menu: the
    // menu's bar is back on screen with the fish tab.
    EXPECT_TRUE(CMainDefault::IsMenuOpen());
    EXPECT_GT(rectOf("UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Close").size().y, 10.0f)
        << "the bottom bar is back";
    lumar::Transform* fishTab = ui.Find(CMainFishView::kPath);
    ASSERT_NE(fishTab, nullptr);
    EXPECT_TRUE(fishTab->gameObject().activeInHierarchy());
}

// Whether two canvas rectangles share any area.
bool Overlap(const lumar::ui::Rect& a, const lumar::ui::Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Whether `inner` lies inside `outer`, give or take `slack`.
bool Inside(const lumar::ui::Rect& inner, const lumar::ui::Rect& outer, float slack = 0.5f)
{
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

// The extent of a text's laid-out glyphs in its own rectangle space (origin at the lower left), or
// an empty box for a text without glyphs.
lumar::ui::Rect GlyphBox(lumar::ui::Text& label)
{
    const lumar::text::TextLayoutResult& layout = label.Layout();
    if (layout.quads.empty())
        return {};
    lumar::ui::Rect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const lumar::text::GlyphQuad& q : layout.quads)
    {
        box.min = glm::min(box.min, glm::vec2(q.rect.x, q.rect.y));
        box.max = glm::max(box.max, glm::vec2(q.rect.z, q.rect.w));
    }
    return box;
}

// The open menu in the window: the next-fish badge keeps the view, reset and other top buttons off
// it, and for every fish in each of the eleven languages both of its texts are drawn inside their own
// boxes (so the name never runs into the title, nor past the badge).
TEST_F(ScriptedPlayPicture, TheNextFishBadgeFitsEveryNameAndLeavesTheTopButtonsFree)
{
    NewWorld("picture-badge");
    ASSERT_EQ(play->StartGame(), "");
    driver.Step(60);
    lumar::Transform& ui = UIRoot::Get()->transform();
    flows::ClickObject(driver, ui.Find("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu")->gameObject());
    driver.Step(60);
    const std::string badgePath = "UI_Main/Main_Container/Container_Coming";
    lumar::Transform* badge = ui.Find(badgePath);
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->gameObject().activeInHierarchy()) << "a new player has a next fish";
    auto rectOf = [&](const std::string& path)
    {
        lumar::Transform* object = ui.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? lumar::ui::EnsureRect(object->gameObject()).CanvasRect()
                                 : lumar::ui::Rect{};
    };
    const lumar::ui::Rect badgeRect = rectOf(badgePath);
    for (const char* button :
         {"Btn_View", "Btn_View/Btn_View_Reset", "Btn_Mail", "Btn_Achievement", "Btn_Option"})
    {
        const std::string path = std::string("UI_Top_Menu/Top_Menu/Menu/") + button;
        ASSERT_TRUE(ui.Find(path)->gameObject().activeInHierarchy()) << path;
        EXPECT_FALSE(Overlap(badgeRect, rectOf(path))) << button << " sits on the badge";
    }
    Shot("hud_badge_en.png");

    CMainNextFishNotiSlot* slot = badge->gameObject().GetComponent<CMainNextFishNotiSlot>();
    ASSERT_NE(slot, nullptr);
    lumar::ui::Text* title = slot->textTitle;
    lumar::ui::Text* name = slot->textDesc;
    ASSERT_NE(title, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(Inside(lumar::ui::EnsureRect(title->gameObject()).CanvasRect(), badgeRect));
    EXPECT_TRUE(Inside(lumar::ui::EnsureRect(name->gameObject()).CanvasRect(), badgeRect));
    EXPECT_FALSE(Overlap(lumar::ui::EnsureRect(title->gameObject()).CanvasRect(),
                         lumar::ui::EnsureRect(name->gameObject()).CanvasRect()));
    const RefFish* longest = nullptr;
    std::size_t longestLength = 0;
    for (const char* language :
         {"en", "zh-Hans", "zh-Hant", "fr", "de", "id", "ru", "ko", "ja", "pt-BR", "es"})
    {
        lumar::ui::Localization::Shared().SetLanguage(language);
        for (const RefFish* row : CTableManager::Instance()->normalFishes)
        {
            slot->Refresh(*row);
            for (lumar::ui::Text* label : {title, name})
            {
                const lumar::ui::Rect box = lumar::ui::EnsureRect(label->gameObject()).rect();
                const lumar::ui::Rect own{glm::vec2(0.0f), box.size()};
                EXPECT_TRUE(Inside(GlyphBox(*label), own, 1.5f))
                    << language << " " << row->textcode_name << ": \"" << label->text << "\" at "
                    << label->cachedFontSize() << " leaves its " << box.size().x << " x " << box.size().y
                    << " box";
            }
            if (std::string_view(language) == "ja" && name->text.size() > longestLength)
            {
                longest = row;
                longestLength = name->text.size();
            }
        }
    }
    ASSERT_NE(longest, nullptr);
    slot->Refresh(*longest);
    Shot("hud_badge_ja.png");
    lumar::ui::Localization::Shared().SetLanguage("en");
}

// The open menu in the window: the stone cell's bonus label stays inside the cell, and a tap amount
// shown over the menu panel is drawn under it.
TEST_F(ScriptedPlayPicture, TheStoneCellsBonusLabelAndTheTapAmountStayInTheirPlaces)
{
    NewWorld("picture-menu-layers");
    ASSERT_EQ(play->StartGame(), "");
    driver.Step(60);
    lumar::Transform& ui = UIRoot::Get()->transform();
    flows::ClickObject(driver, ui.Find("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu")->gameObject());
    driver.Step(60);
    const std::string cellPath =
        std::string(MainMenuTabs::kStonePath) + "/Viewport/Content_Stone/Cell_Stone(Clone)/Cell";
    lumar::Transform* cell = ui.Find(cellPath);
    ASSERT_NE(cell, nullptr);
    CMainMenuStoneCell* stoneCell = cell->parent()->gameObject().GetComponent<CMainMenuStoneCell>();
    ASSERT_NE(stoneCell, nullptr);
    BonusCellParam bonus;
    bonus.bonus = BigInteger(std::int64_t{1234});
    stoneCell->GetBonus(bonus);
    driver.Step(10);
    lumar::Transform* label = ui.Find(cellPath + "/SubText/SubText_GIft");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->gameObject().activeInHierarchy());
    const lumar::ui::Rect cellRect = lumar::ui::EnsureRect(cell->gameObject()).CanvasRect();
    EXPECT_TRUE(Inside(lumar::ui::EnsureRect(label->gameObject()).CanvasRect(), cellRect))
        << "the bonus label hangs out of the stone cell";

    // A tap amount whose world point is seen in the middle of the menu panel.
    lumar::ui::Canvas& canvas = *CUIManager::Instance().canvas();
    const lumar::ui::Rect panel =
        lumar::ui::EnsureRect(ui.Find("UI_Main/Main_Container/Container/Main_Menu")->gameObject())
            .CanvasRect();
    const glm::vec2 middle = canvas.CanvasToScreen(panel.center());
    const lumar::render::Image before = Shot("menu_without_tap_amount.png");
    const lumar::render::Camera* eye = lumar::render::Camera::main();
    ASSERT_NE(eye, nullptr);
    const glm::vec3 world = eye->ScreenToWorldPoint(glm::vec3(middle, 10.0f));
    CStoneVitalityPool::Show("888", world.x, world.y, world.z, 1.0f, 1.0f);
    const lumar::render::Image after = Shot("menu_tap_amount.png");
    const lumar::ui::Rect box{middle - glm::vec2(80.0f, 30.0f), middle + glm::vec2(80.0f, 30.0f)};
    // The amount's warm yellow glyphs (the panel there is dark and empty).
    auto yellow = [&](const lumar::render::Image& image)
    {
        int n = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            {
                const glm::u8vec4 p = image.GetPixel(x, image.height - 1 - y);
                n += (p.r > 200 && p.g > 170 && p.b > 60) ? 1 : 0;
            }
        return n;
    };
    EXPECT_LE(yellow(after), yellow(before) + 20) << "the tap amount is drawn over the open menu";
}

// In the window, a plain coral level-up shows the new total and the cell's new level in the frame
// of the click, not at the next payment.
TEST_F(ScriptedPlayPicture, ACoralLevelUpShowsTheNewTotalAndLevelAtOnce)
{
    NewWorld("picture-coral-levelup");
    ASSERT_EQ(play->StartGame(), "");
    Records().vitality.currentVitality = BigInteger(std::int64_t{1000000});
    driver.Step(10);
    lumar::Transform& ui = UIRoot::Get()->transform();
    auto& texts = lumar::ui::Localization::Shared();
    flows::ClickObject(driver, ui.Find("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu")->gameObject());
    driver.Step(60);
    flows::ClickObject(
        driver, ui.Find("UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Coral")->gameObject());
    driver.Step(30);
    lumar::Transform* list = ui.Find(std::string(MainMenuTabs::kCoralPath) + "/Viewport/Content_Coral");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->childCount(), 0);
    const std::string cellPath = std::string(MainMenuTabs::kCoralPath) + "/Viewport/Content_Coral/" +
                                 list->GetChild(0)->gameObject().name() + "/Cell";
    lumar::GameObject& levelUp = ui.Find(cellPath + "/Btn_Set/Btn")->gameObject();
    flows::ClickObject(driver, levelUp);
    driver.Step(30);
    ASSERT_EQ(Records().corals.size(), 1u) << "the first coral is bought";
    CloseFishAnnouncements(); // the fish the first coral unlocked
    // The announcement ends on the fish tab: back to the coral tab.
    flows::ClickObject(
        driver, ui.Find("UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Coral")->gameObject());
    driver.Step(30);
    CMainUI* hud = CUIManager::Instance().get_component<CMainUI>();
    ASSERT_NE(hud, nullptr);
    const RefCoral* row = RefCoral::Find(Records().corals[0].idx);
    ASSERT_NE(row, nullptr);
    auto* name = ui.Find(cellPath + "/Main_Text")->gameObject().GetComponent<lumar::ui::Text>();
    // A few level-ups at different frames of the once-a-second payment.
    for (int i = 0; i < 3; ++i)
    {
        const int level = Records().corals[0].level;
        flows::ClickObject(driver, levelUp);
        ASSERT_EQ(Records().corals[0].level, level + 1);
        EXPECT_EQ(hud->text_vitality_total->text,
                  NumberUtil::StringTrans(Records().vitality.GetCurrentVitality(), 3))
            << "level-up " << i;
        EXPECT_EQ(name->text, texts.GetFormat("panel_listName",
                                              {std::to_string(level + 1), texts.Get(row->textcode_name)}))
            << "level-up " << i;
        driver.Step(7 + 13 * i);
    }
    Shot("menu_coral_levelup.png");
}

// The stone tab with the income skill running: its button's gauge is drawn, the other skills show
// their states, and the skill cells follow the stone cell.
TEST_F(ScriptedPlayPicture, TheStoneTabShowsARunningSkillsGaugeAndTheSkillCells)
{
    NewWorld("stone-tab-skill");
    ASSERT_EQ(play->StartGame(), "");
    CGameManager::Instance().owner()->HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION,
                                                    MakeGameMessageArgs(30, false));
    driver.Step(60); // the bar's slide in
    flows::ClickObject(
        driver,
        UIRoot::Get()->transform().Find("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu")->gameObject());
    driver.Step(30);
    ASSERT_TRUE(CMainDefault::IsMenuOpen());
    CMainMenuStone* tab = MainMenuTabs::Stone();
    ASSERT_NE(tab, nullptr);
    CMainMenuSkillButton& bloom = *tab->cell_skill_buttons.at(1);
    flows::ClickObject(driver, bloom.button->gameObject());
    ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
    driver.Step(30);
    ASSERT_EQ(bloom.state, CMainMenuSkillButton::STATE_BUTTON::DURATION) << "started from the button";
    const lumar::render::Image full = Shot("stone_tab_skill.png");
    bloom.obj_gauge->SetActive(false);
    EXPECT_GT(Differing(full, Shot("stone_tab_skill_without_gauge.png")), 40) << "the running gauge is drawn";
    bloom.obj_gauge->SetActive(true);
    ASSERT_FALSE(tab->cell_skills.empty());
    const lumar::ui::Rect stoneCell = lumar::ui::EnsureRect(tab->cell_stone->gameObject()).CanvasRect();
    const lumar::ui::Rect firstSkill = lumar::ui::EnsureRect(tab->cell_skills[0]->gameObject()).CanvasRect();
    EXPECT_LT(firstSkill.max.y, stoneCell.min.y + 1.0f) << "the skill cells stack under the stone cell";
}

// The whale of the payout skill breaches by the stone and its payout's amount shows on the screen; the
// auto-tap and bloom effects show while those skills run.
TEST_F(ScriptedPlayPicture, TheSkillsEffectsAreDrawnWhileTheyRun)
{
    NewWorld("skill-effects");
    ASSERT_EQ(play->StartGame(), "");
    CUser& player = *CGameManager::Instance().owner();
    player.HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION, MakeGameMessageArgs(60, false));
    driver.Step(60);
    const lumar::render::Image before = Shot("skills_none.png");
    player.HandleMessage(GAME_MESSAGE::ACTIVATE_SKILL, MakeGameMessageArgs(3));
    driver.Step(30); // 1.5 s: the whale is up
    EXPECT_GT(Differing(before, Shot("skill_whale.png")), 2000) << "the whale is drawn";
    driver.Step(50); // past the payout
    CSkillEffect_102002* whale = lumar::GameObject::FindObjectOfType<CSkillEffect_102002>();
    ASSERT_NE(whale, nullptr);
    ASSERT_NE(whale->vitality_effect.get(), nullptr);
    EXPECT_TRUE(whale->vitality_effect->gameObject().activeInHierarchy()) << "the payout's amount shows";
    Shot("skill_whale_payout.png");
    driver.Step(260); // the whale has gone
    player.HandleMessage(GAME_MESSAGE::ACTIVATE_SKILL, MakeGameMessageArgs(1));
    player.HandleMessage(GAME_MESSAGE::ACTIVATE_SKILL, MakeGameMessageArgs(2));
    driver.Step(40);
    // Using Tide Hands unlocked a fish: its announcement ends on the fish menu, which the player closes.
    CloseAnnouncements();
    if (CMainDefault::IsMenuOpen())
    {
        flows::ClickObject(driver,
                           UIRoot::Get()
                               ->transform()
                               .Find("UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Close")
                               ->gameObject());
        driver.Step(60);
    }
    const lumar::render::Image running = Shot("skill_autotap_bloom.png");
    for (CSkillEffect* effect : lumar::GameObject::FindObjectsOfType<CSkillEffect>())
        effect->obj_root->SetActive(false);
    EXPECT_GT(Differing(running, Shot("skill_autotap_bloom_hidden.png")), 500)
        << "sparks and petals are drawn";
}

// A few minutes of a first play in the window: the HUD shows a growing total and a non-zero income
// per second, and at least two bought corals are drawn in the tank.
TEST_F(ScriptedPlayPicture, TheFirstMinutesShowTheHudWithIncomeAndTheBoughtCorals)
{
    NewWorld("picture");
    ASSERT_EQ(play->StartGame(), "");
    PlayScript script;
    script.frameStep = 1.0f;
    script.length = 600.0f;
    const std::vector<int> corals = ListedCorals(3);
    for (int second = 0; second < 560; ++second)
    {
        const float at = static_cast<float>(second);
        script.steps.push_back({at, PlayAction::Tap, 5, 0});
        if (second % 10 == 5)
            script.steps.push_back({at, PlayAction::StoneLevelUp, flows::kMaxLevels, 0});
        if (second % 10 == 8)
            for (int coral : corals)
            {
                script.steps.push_back({at, PlayAction::BuyCoral, 1, coral});
                script.steps.push_back({at, PlayAction::CoralLevelUp, flows::kMaxLevels, coral});
            }
    }
    play->Run(script); // the last buy 40 s before the end: the camera is back at the stone
    ASSERT_GE(Records().corals.size(), 2u) << "the script bought fewer than two corals";
    CloseAnnouncements(); // the fish, skills and artifacts the play unlocked

    const lumar::render::Image full = Shot("play_first_minutes.png");
    CMainUI* hud = CUIManager::Instance().get_component<CMainUI>();
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->text_vitality_sec->text, "0");
    const lumar::ui::Rect perSecond = [&]
    {
        const lumar::ui::Rect r = lumar::ui::EnsureRect(hud->text_vitality_sec->gameObject()).CanvasRect();
        return lumar::ui::Rect{CUIManager::Instance().canvas()->CanvasToScreen(r.min),
                               CUIManager::Instance().canvas()->CanvasToScreen(r.max)};
    }();
    EXPECT_GT(LightPixels(full, perSecond), 30) << "no income per second drawn";

    // Each owned coral's pieces, hidden for one picture, change what is drawn.
    int drawn = 0;
    for (CCoralGroup* group : lumar::GameObject::FindObjectsOfType<CCoralGroup>())
    {
        group->gameObject().SetActive(false);
        const int changed = Differing(full, Shot("play_without_coral.png"));
        group->gameObject().SetActive(true);
        drawn += changed > 40 ? 1 : 0;
    }
    EXPECT_GE(drawn, 2) << "fewer than two corals drawn";
}

// Fish granted to the player are drawn in the tank: hiding any one of them changes the picture.
TEST_F(ScriptedPlayPicture, GrantedFishAreDrawnInTheTank)
{
    NewWorld("fish-picture");
    ASSERT_EQ(play->StartGame(), "");
    CFishManager* fishes = CGameManager::Instance().owner()->gameObject().GetComponent<CFishManager>();
    ASSERT_NE(fishes, nullptr);
    for (int idx : {1001, 1018, 1032})
    {
        const RefFish* row = RefFish::Find(idx);
        ASSERT_NE(row, nullptr) << idx;
        CGameManager::Instance().SendGameMessage(GAME_MESSAGE::ADD_FISH, MakeGameMessageArgs(row, false));
    }
    driver.Step(30);
    ASSERT_EQ(fishes->liveFishes.size(), 3u);

    // The camera circles the first fish; the others stand on the same beach.
    CCameraManager* cameras = CCameraManager::KeptInstance();
    ASSERT_NE(cameras, nullptr);
    cameras->SetCameraFocusTarget(&fishes->liveFishes.front()->transform(), false);
    driver.Step(180);
    const lumar::render::Image full = Shot("play_fish.png");
    int drawn = 0;
    for (CFish* fish : fishes->liveFishes)
    {
        fish->gameObject().SetActive(false);
        const int changed = Differing(full, Shot("play_without_fish.png"));
        fish->gameObject().SetActive(true);
        EXPECT_GT(changed, 20) << "fish " << fish->refFish()->idx << " is not drawn";
        drawn += changed > 20 ? 1 : 0;
    }
    EXPECT_EQ(drawn, 3);
}

// A click over open water taps the stone once; a click on the HUD's menu button does not.
TEST_F(ScriptedPlayTests, AClickOnTheWaterTapsTheStoneAndAClickOnTheMenuButtonDoesNot)
{
    NewWorld("touch");
    ASSERT_EQ(play->StartGame(), "");
    driver.Step(10); // past the tap interval
    const glm::vec2 water(lumar::platform::Screen::width() * 0.5f, lumar::platform::Screen::height() * 0.45f);
    ASSERT_EQ(lumar::ui::EventSystem::Current().RaycastAt(water), nullptr) << "the point is over the UI";

    const BigInteger before = Records().vitality.currentVitality;
    const BigInteger tap = CStoneManager::GetStoneValue();
    ASSERT_TRUE(tap > BigInteger());
    flows::ClickAt(driver, water);
    EXPECT_EQ(Records().vitality.currentVitality.ToString(), (before + tap).ToString());

    lumar::Transform* menu = UIRoot::Get()->transform().Find("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu");
    ASSERT_NE(menu, nullptr);
    driver.Step(10);
    const BigInteger beforeMenu = Records().vitality.currentVitality;
    flows::ClickObject(driver, menu->gameObject());
    EXPECT_EQ(Records().vitality.currentVitality.ToString(), beforeMenu.ToString());
    EXPECT_NE(MainMenuTabs::Stone(), nullptr) << "the click reached the button";
}

// ---- fish management ----

// The fish-management popup over the map with 30 stored kinds and a tank of five, in each language:
// its labels are drawn, and differ between the languages.
TEST_F(ScriptedPlayPicture, TheFishManagementPopupShowsThirtyStoredFishInEachLanguage)
{
    NewWorld("fish_management");
    ASSERT_EQ(play->StartGame(), "");
    FishManagement& fish = *Records().GetFishManagement(USERDATA_TYPE::ORIGINAL);
    const std::vector<RefFish>& rows = RefFish::FindAll();
    ASSERT_GE(rows.size(), 35u);
    for (std::size_t i = 0; i < 35; ++i)
        ASSERT_TRUE(fish.fishInventory.Add(rows[i], i < 30 ? 1 + static_cast<int>(i % 3) : 1).ok());
    for (std::size_t i = 30; i < 35; ++i)
        ASSERT_TRUE(fish.tankInventory.GetCurrentActivatedTank()->Add(rows[i], 1).ok());
    CPopupFishManagement::Show();
    driver.Step(30);
    lumar::Transform& ui = UIRoot::Get()->transform();
    const std::string tab = "UI_Popup/Popup_Management/Management/Panel/Tab_Placement/";
    auto* stored =
        ui.Find(tab + "View_StoredFish/List")->gameObject().GetComponent<lumar::ui::RecyclingList>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count(), 30);
    std::vector<std::string> titles;
    std::vector<lumar::render::Image> pictures;
    for (const char* language :
         {"en", "zh-Hans", "zh-Hant", "fr", "de", "id", "ru", "ko", "ja", "pt-BR", "es"})
    {
        lumar::ui::Localization::Shared().SetLanguage(language);
        driver.Step(5);
        titles.push_back(
            ui.Find(tab + "Text_Stored Fish/Text")->gameObject().GetComponent<lumar::ui::Text>()->text);
        EXPECT_EQ(titles.back(), lumar::ui::Localization::Shared().Get("fishmanage_place_label3"));
        pictures.push_back(Shot(std::string("fish_management_") + language + ".png"));
    }
    lumar::ui::Localization::Shared().SetLanguage("en");
    // Simplified and traditional Chinese may write a caption alike; the other neighbours differ.
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_NE(titles[2], titles[3]);
    // The labels' glyphs change the picture from one script to the next.
    EXPECT_GT(Differing(pictures[0], pictures[1]), 500);
    EXPECT_GT(Differing(pictures[2], pictures[3]), 500);
    CPopupFishManagement::Hide();
    driver.Step(5);
}

// Rewarded videos and the outside services' popups, drawn over the game.
TEST_F(ScriptedPlayPicture, TheVideoOverlayAndTheAdsOptOutAndRateUsPopupsCoverTheGame)
{
    NewWorld("service-screens");
    lumar::Settings::Set("video_ads.play_seconds", "30");
    ASSERT_EQ(play->StartGame(), "");
    driver.Step(30);
    const lumar::render::Image game = Shot("services_game.png");
    const int pixels = game.width * game.height;

    CGameManager::Instance().videoManager->ShowAds([](bool) {}, false);
    ASSERT_TRUE(flows::StepUntil(driver, [] { return CVideoAdOverlay::Playing() != nullptr; }));
    driver.Step(20);
    EXPECT_GT(Differing(game, Shot("services_video_overlay.png")), pixels / 2)
        << "the overlay covers the game";
    CVideoAdOverlay::Playing()->Skip();
    driver.Step(30);

    CPopupAdsOut::Show();
    driver.Step(30);
    EXPECT_GT(Differing(game, Shot("services_ads_out.png")), pixels / 10);
    CUIManager::Instance().hide(UI_STATE::POPUP_ADSOUT);
    driver.Step(30);

    CPopupRateUs::Show([](bool) {});
    driver.Step(30);
    EXPECT_GT(Differing(game, Shot("services_rate_us.png")), pixels / 10);
}

// The option, language and about popups.

// Presses a button as its click does (its onClick listeners, in their order).
void Press(lumar::TestDriver& driver, lumar::GameObject& object)
{
    lumar::ui::Button* button = object.GetComponent<lumar::ui::Button>();
    ASSERT_NE(button, nullptr) << object.name();
    button->onClick.Invoke();
    driver.Step(2);
}

// Clicks a button of the common dialog ("Btn_Set/Btn_OneBtn", "Btn_Set/Btn_TwoBtn/Btn_01", ...).
void ClickDialog(lumar::TestDriver& driver, const char* button)
{
    lumar::GameObject* dialog = CUIManager::Instance().get_object(UI_STATE::POPUP_DIALOG_COMMON);
    ASSERT_NE(dialog, nullptr);
    lumar::Transform* b = dialog->transform().Find(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->gameObject().activeInHierarchy()) << button << " is not shown";
    Press(driver, b->gameObject());
}

bool DialogShowing()
{
    return CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON);
}

void OpenOption(lumar::TestDriver& driver)
{
    lumar::Transform& ui = UIRoot::Get()->transform();
    lumar::Transform* option = ui.Find("UI_Top_Menu/Top_Menu/Menu/Btn_Option");
    ASSERT_NE(option, nullptr);
    if (!option->gameObject().activeInHierarchy())
    {
        // The top buttons show with the open menu.
        flows::ClickObject(driver, ui.Find("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu")->gameObject());
        driver.Step(60);
    }
    ASSERT_TRUE(option->gameObject().activeInHierarchy());
    Press(driver, option->gameObject());
    driver.Step(10);
    ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_OPTION));
}

void ClickIn(lumar::TestDriver& driver, UI_STATE state, const char* path)
{
    lumar::Transform* t = CUIManager::Instance().get_object(state)->transform().Find(path);
    ASSERT_NE(t, nullptr) << path;
    Press(driver, t->gameObject());
    driver.Step(10);
}

// Cloud save, a wiped and changed local save, cloud load: after the restart the game plays the save
// that was uploaded, and nothing of the run before the restart wrote over it.
TEST_F(ScriptedPlayTests, ACloudSaveComesBackAfterTheLocalSaveIsWipedAndChanged)
{
    NewWorld("server");
    ASSERT_EQ(play->StartGame(), "");
    play->Run({1, 1.0f, 60.0f, {{0.0f, PlayAction::Tap, 5, 0}, {30.0f, PlayAction::StoneLevelUp, 10, 0}}});
    CGameManager::Instance().owner()->Save(true);
    const Progress uploaded = Snapshot(Records());

    OpenOption(driver);
    ClickIn(driver, UI_STATE::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Save/Btn_Save");
    ASSERT_TRUE(flows::StepUntil(driver, [] { return DialogShowing(); }));
    lumar::GameObject* dialog = CUIManager::Instance().get_object(UI_STATE::POPUP_DIALOG_COMMON);
    if (dialog->transform().Find("Btn_Set/Btn_TwoBtn")->gameObject().activeInHierarchy())
    {
        // The server holds an older save: its time is shown and OK uploads over it.
        ClickDialog(driver, "Btn_Set/Btn_TwoBtn/Btn_01");
        ASSERT_TRUE(flows::StepUntil(driver, [] { return GlobalDataContainer::hasServerPlayData; }));
    }
    ASSERT_TRUE(flows::StepUntil(driver, [] { return GlobalDataContainer::hasServerPlayData; }));
    ASSERT_TRUE(GlobalDataContainer::hasServerPlayData) << "the upload was acknowledged";
    ClickDialog(driver, "Btn_Set/Btn_OneBtn");
    driver.Step(10);

    // The device loses its save and the running game plays on: more taps, a pending save.
    lumar::prefs::PlayerPrefs::DeleteKey(UserDataKey::USERDATA_KEY_MAIN);
    play->Run({1, 1.0f, 30.0f, {{0.0f, PlayAction::Tap, 5, 0}, {10.0f, PlayAction::StoneLevelUp, 10, 0}}});
    ASSERT_NE(Snapshot(Records()), uploaded);

    ClickIn(driver, UI_STATE::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Save/Btn_Load");
    ASSERT_TRUE(flows::StepUntil(driver, [] { return DialogShowing(); }));
    ClickDialog(driver, "Btn_Set/Btn_TwoBtn/Btn_01");
    driver.Step(5);
    ASSERT_TRUE(DialogShowing()) << "the load's success is told";
    // Saves of the old run between the import and the restart write nothing.
    CUser* old = CGameManager::Instance().owner();
    old->Save(false);
    driver.Step(5);
    old->Save(true);
    EXPECT_TRUE(old->savesBlocked());

    ClickDialog(driver, "Btn_Set/Btn_OneBtn");
    ASSERT_TRUE(flows::StepUntil(
        driver, [] { return CUser::Current() == nullptr; }, 30))
        << "the game restarts";
    ASSERT_TRUE(flows::StepUntil(
        driver, [] { return CUser::Current() != nullptr; }, 30));
    driver.Step(5);
    EXPECT_EQ(Snapshot(CUser::Current()->userData()), uploaded) << "the restarted game plays the cloud save";
}

// The language popup: a tap only moves the selection; the back key applies it, and every text the
// open option popup and the HUD show is in the new language at once, without a restart.
TEST_F(ScriptedPlayTests, ClosingTheLanguagePopupSwitchesEveryVisibleTextAtOnce)
{
    NewWorld("server");
    ASSERT_EQ(play->StartGame(), "");
    lumar::ui::Localization& loc = lumar::ui::Localization::Shared();
    loc.SetLanguage("en");
    OpenOption(driver);
    ClickIn(driver, UI_STATE::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Language");
    ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_LANGUAGE));
    ASSERT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_OPTION));
    ClickIn(driver, UI_STATE::POPUP_LANGUAGE, "Container_Setting/Btn_Russian");
    EXPECT_EQ(loc.CurrentLanguage(), "en") << "a tap only selects";
    // Every shown text with a word in it, as English shows it.
    std::vector<std::pair<lumar::Weak<lumar::ui::Text>, std::string>> english;
    auto hasWord = [](const std::string& text)
    {
        int run = 0;
        for (const char c : text)
        {
            run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
            if (run >= 3)
                return true;
        }
        return false;
    };
    for (lumar::ui::Text* t : UIRoot::Get()->GetComponentsInChildren<lumar::ui::Text>(false))
        if (hasWord(t->text) && !t->gameObject().transform().IsChildOf(
                                    CUIManager::Instance().get_object(UI_STATE::POPUP_LANGUAGE)->transform()))
            english.emplace_back(lumar::Weak<lumar::ui::Text>(t), t->text);
    ASSERT_GT(english.size(), 10u);
    CPopupLanguage* popup = CUIManager::Instance().get_component<CPopupLanguage>();
    popup->OnClose();
    driver.Step(10);

    EXPECT_EQ(loc.CurrentLanguage(), "ru");
    EXPECT_EQ(CGameManager::Instance().owner()->optionData().selectedLanguage(), "ru");
    EXPECT_EQ(lumar::prefs::PlayerPrefs::GetString("SelectedLanguage"), "ru");
    ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_OPTION)) << "closing reopens the options";
    int checked = 0;
    for (lumar::ui::LocalizedText* label :
         UIRoot::Get()->GetComponentsInChildren<lumar::ui::LocalizedText>(false))
    {
        lumar::ui::Text* t = label->gameObject().GetComponent<lumar::ui::Text>();
        if (t == nullptr || label->key.empty())
            continue;
        EXPECT_EQ(t->text, loc.GetFormat(label->key, label->args)) << label->key;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    for (const auto& [label, text] : english)
    {
        if (lumar::ui::Text* t = label.get(); t != nullptr && t->gameObject().activeInHierarchy())
        {
            EXPECT_NE(t->text, text) << t->gameObject().name() << " stayed in English";
        }
    }
    lumar::ui::Text* tag = CUIManager::Instance()
                               .get_object(UI_STATE::POPUP_OPTION)
                               ->transform()
                               .Find("Container_Setting/Text_UserTag")
                               ->gameObject()
                               .GetComponent<lumar::ui::Text>();
    EXPECT_EQ(tag->text,
              loc.GetFormat("popup_option_label11", {CGameManager::Instance().owner()->account().cs_code}));
    loc.SetLanguage("en");
}

// Every code point of a text (rich-text tags left out) that no font of its chain draws.
std::vector<char32_t> MissingGlyphs(lumar::ui::Text& label)
{
    std::vector<char32_t> missing;
    lumar::text::Font* font = lumar::text::FontLibrary::Shared().Find(label.FontName());
    if (font == nullptr)
        return {U'?'};
    const std::string& s = label.text;
    bool inTag = false;
    for (std::size_t i = 0; i < s.size();)
    {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (cp == U'<')
            inTag = true;
        if (!inTag && cp > U' ' && !font->GetGlyph(cp, 32).found)
            missing.push_back(cp);
        if (cp == U'>')
            inTag = false;
    }
    return missing;
}

// The option popup in each language, in the window: every label of it is drawn with glyphs that
// exist and inside its own box.
TEST_F(ScriptedPlayPicture, TheOptionPopupDrawsEveryLanguageInsideItsBoxes)
{
    NewWorld("picture-option");
    ASSERT_EQ(play->StartGame(), "");
    driver.Step(30);
    OpenOption(driver);
    lumar::GameObject* option = CUIManager::Instance().get_object(UI_STATE::POPUP_OPTION);
    for (const CPopupLanguage::Entry& language : CPopupLanguage::kLanguages)
    {
        lumar::ui::Localization::Shared().SetLanguage(language.code);
        driver.Step(2);
        for (lumar::ui::Text* label : option->GetComponentsInChildren<lumar::ui::Text>(false))
        {
            const std::string name = label->gameObject().name() + " \"" + label->text + "\"";
            EXPECT_TRUE(MissingGlyphs(*label).empty()) << language.code << " " << name << " lacks a glyph";
            const lumar::ui::Rect box = lumar::ui::EnsureRect(label->gameObject()).rect();
            EXPECT_TRUE(Inside(GlyphBox(*label), lumar::ui::Rect{glm::vec2(0.0f), box.size()}, 1.5f))
                << language.code << " " << name << " leaves its box";
        }
        Shot(std::string("option_") + language.code + ".png");
    }
    lumar::ui::Localization::Shared().SetLanguage("en");
    ClickIn(driver, UI_STATE::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Language");
    Shot("option_language.png");
    CUIManager::Instance().get_component<CPopupLanguage>()->OnClose();
    driver.Step(10);
    ClickIn(driver, UI_STATE::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_About");
    Shot("option_about.png");
}

} // namespace
} // namespace ExpansionMap
