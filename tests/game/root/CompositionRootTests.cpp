// The composition root and the game root's placement rule.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/root/CExpansionMapUserFactory.h"
#include "game/root/CGameManager.h"
#include "game/root/CIntroManager.h"
#include "game/root/CPrePlaySequenceManager.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/scene/CEffectManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserSaveManager.h"
#include "game/userdata/CVitalityManager.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/progression/BoostFakes.h"
#include "tests/game/progression/RewardFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/scene/SceneFakes.h"

namespace ExpansionMap::UserDataTest
{
namespace
{

// A real user is built for the main map, the factory attaches its managers, and the tests look at
// which components the user's object holds and in what order they act. Order is seen through probe
// handlers that push a label when a message arrives, so one POST_CREATE_USER yields a list to
// compare. The remaining tests cover a map without managers and a game root that has not been
// placed.
class CompositionRootTests : public RecordTest
{
protected:
    QuietSceneServices sceneServices;
    ProgressionTest::QuietProgressionServices progressionServices;

    // Stops short of CUserFactory::Create, so a test can register a handler first or pass another
    // map.
    CUser& MakeUser()
    {
        CUser& user = lumar::GameObject::Create("user")->AddComponent<CUser>();
        user.Initialize(CUser::Account{});
        user.CreateUser(MAP_CODE::main);
        return user;
    }

    FishTest::FishFakes fishFakes;
    ProgressionTest::BoostServiceFakes boostFakes;
    ProgressionTest::RewardServiceFakes rewardFakes;
    lumar::TestDriver driver;
};

TEST_F(CompositionRootTests, AttachesTheBuiltManagersInTableOrder)
{
    CUser& user = MakeUser();
    std::vector<std::string> order;
    // Registered before the factory attaches anything, so this label is expected ahead of what the
    // managers do on the same message.
    user.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                [&](const GameMessageArgs&) { order.push_back("user"); });
    CUserFactory::Create(user, MAP_CODE::main);
    EXPECT_NE(user.gameObject().GetComponent<CUserSaveManager>(), nullptr);
    EXPECT_NE(user.gameObject().GetComponent<CVitalityManager>(), nullptr);
    // The test never sends this message itself; it arrives while POST_CREATE_USER is handled and
    // so marks that moment.
    user.RegisterMessageHandler(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                                [&](const GameMessageArgs&) { order.push_back("vitality"); });
    user.HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    EXPECT_EQ(order, (std::vector<std::string>{"user", "vitality"}));

    const auto& table = CExpansionMapUserFactory::kManagers;
    // Indices count from zero, so an entry inserted above either row shifts it and these numbers
    // must follow.
    EXPECT_EQ(table[3].name, "CUserSaveManager");
    EXPECT_EQ(table[18].name, "CVitalityManager");
}

TEST_F(CompositionRootTests, ThePrePlaySequenceRunsBeforeTheLaterManagersAtPlayStart)
{
    CUser& user = MakeUser();
    CUserFactory::Create(user, MAP_CODE::main);
    EXPECT_NE(user.gameObject().GetComponent<CPrePlaySequenceManager>(), nullptr);
    EXPECT_NE(user.gameObject().GetComponent<CTutorialManager>(), nullptr);
    EXPECT_NE(user.gameObject().GetComponent<CIntroManager>(), nullptr);
    std::vector<std::string> order;
    // Both probes listen to messages other than the one sent, so the order they are registered in
    // cannot decide the result. Comparing the whole list also demands that each label comes
    // exactly once.
    user.RegisterMessageHandler(GAME_MESSAGE::CHECK_TIMING_CONTROL,
                                [&](const GameMessageArgs&) { order.push_back("timing"); });
    user.RegisterMessageHandler(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                                [&](const GameMessageArgs&) { order.push_back("vitality"); });
    user.HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    EXPECT_EQ(order, (std::vector<std::string>{"timing", "vitality"}));
}

TEST_F(CompositionRootTests, TheEffectManagerIsThereBeforeTheManagersThatPrepareEffects)
{
    CUser& user = MakeUser();
    CUserFactory::Create(user, MAP_CODE::main);
    const auto* effects = user.gameObject().GetComponent<CEffectManager>();
    ASSERT_NE(effects, nullptr);
    // The touch manager asks for its pool while it is set up, later in the table.
    EXPECT_TRUE(effects->HasPool(EFFECT_TYPE::TOUCH));
}

TEST_F(CompositionRootTests, OtherMapsAttachNothing)
{
    CUser& user = MakeUser();
    // The capture has to exist before the factory runs, or the logged line would be missed. The
    // user itself still has main-map data; only the map given to the factory differs.
    lumar::testing::LogCapture log;
    CUserFactory::Create(user, MAP_CODE::none);
    EXPECT_TRUE(log.Contains("Need to create UserFactory!! mapCode none"));
    EXPECT_EQ(user.gameObject().GetComponent<CUserSaveManager>(), nullptr);
}

TEST_F(CompositionRootTests, GameRootIsNeverCreatedByCode)
{
    EXPECT_THROW(CGameManager::Instance(), std::runtime_error);
    // The failed call must not leave a root behind in the scene either.
    EXPECT_EQ(lumar::GameObject::FindObjectOfType<CGameManager>(), nullptr);
}

} // namespace
} // namespace ExpansionMap::UserDataTest
