/*
 * Sends game messages to a CUser and checks which effect objects its CEffectManager shows, where
 * they stand and when they leave. SetUp loads the rows below as the effect table, creates the user
 * and puts the manager on the same object. A test first prepares a pool with MAKE_EFFECT_POOL,
 * then shows effects with a GEN_EFFECT_POOL message; without the first step nothing appears.
 * Results are read from the manager's live list, newest at the back, and from the children of its
 * world and UI parents. Effects age in game time, which the tests move forward through the driver
 * and can stop with the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Layers.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/scene/CEffectManager.h"
#include "game/scene/effects/EffectComponents.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"
#include "tests/game/scene/SceneFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;
using lumar::Transform;

// Rows of the effect table for these tests: the shipped effect objects, with caps and times chosen here.
const char* const kEffectRows = R"([
  {"type": "CORAL_BUY", "resource": "Prefabs/effect/ef_coral_buy", "count": 3, "duration": 2.0, "is_on_ui": 0},
  {"type": "CORAL_LEVELUP", "resource": "Prefabs/effect/ef_coral_levelup", "count": 3, "duration": 1.5, "is_on_ui": 0},
  {"type": "STONE_TAP", "resource": "Prefabs/effect/ef_tap", "count": 3, "duration": 1.0, "is_on_ui": 0},
  {"type": "WHALE_BREACHING_LARGE", "resource": "Prefabs/effect/ef_breaching_large", "count": 2, "duration": 4.0, "is_on_ui": 0},
  {"type": "TOUCH", "resource": "Prefabs/effect/ef_touch", "count": 0, "duration": 0.8, "is_on_ui": 1},
  {"type": "ARTIFACT_EFFECT", "resource": "Prefabs/effect/ef_artifact", "count": 3, "duration": 2.0, "is_on_ui": 0}
])";

// Members are built in declaration order and destroyed in reverse, so parents has to stay above
// services, whose constructor takes it.
class CEffectManagerTest : public ::testing::Test
{
protected:
    FakeEffectParents parents;
    // The last test fills in parents after this line has run and the second manager still sees the
    // change, so the service must refer to this object and not to a copy.
    ScopedServices<IEffectParents> services{parents};

    void SetUp() override
    {
        // Component types are registered before a pool can be made from the effect resources that
        // use them.
        lumar::particles::RegisterParticleComponents();
        RegisterEffectComponents();
        // The fixture keeps ownership of the tables, so they stay loaded until the test object is
        // destroyed, after TearDown has run.
        tables = UserDataTest::LoadTables({{"Table/main/main_effect", kEffectRows}});
        parents = {};
        user = &GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        // The manager sits on the user's own object, so destroying that object in TearDown removes
        // both.
        manager = &user->gameObject().AddComponent<CEffectManager>();
        manager->Initialize(*user);
    }
    void TearDown() override
    {
        // The time scale is global. One test sets it to zero, and a scale left there would stop
        // effects from ageing in later tests.
        lumar::Time::SetTimeScale(1.0f);
        GameObject::Destroy(&user->gameObject());
        // This frame follows the Destroy call while the tables, the services and the driver still
        // exist, because gtest calls TearDown before the fixture's members are destroyed.
        driver.Step(1);
    }

    // Messages go to the user and not straight to the manager, so each test also covers the path
    // from the user to the manager's handler.
    void Send(GAME_MESSAGE message, const GameMessageArgs& args) { user->HandleMessage(message, args); }
    void Prepare(EFFECT_TYPE type) { Send(GAME_MESSAGE::MAKE_EFFECT_POOL, MakeGameMessageArgs(type)); }

    // The default quaternion has w first, so it is the identity. The new object has no parent,
    // which makes its local rotation its world rotation too; the gravity and stone tap tests rely
    // on that.
    Transform* Place(glm::vec3 position, glm::quat localRotation = glm::quat(1, 0, 0, 0))
    {
        GameObject* object = GameObject::Create("Place");
        object->transform().SetPosition(position);
        object->transform().SetLocalRotation(localRotation);
        return &object->transform();
    }

    lumar::testing::LogCapture log;
    // One Step is 0.1 s of game time at time scale 1, so Step(8) makes 0.8 s.
    lumar::TestDriver driver{0.1f};
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
    CEffectManager* manager = nullptr;
};

// Shows one effect of the type at the point through the handler that serves it.
struct Shower
{
    const char* name;
    EFFECT_TYPE type;
    GAME_MESSAGE message;
};

// The reuse test expects three live effects for each entry, so each type listed here needs a table
// row with count 3. The gravity test picks entries 2 to 4 by index; a row inserted before them
// would change its selection. The first two entries share STONE_TAP and therefore one pool.
const Shower kShowers[] = {
    {"GenPool", EFFECT_TYPE::STONE_TAP, GAME_MESSAGE::GEN_EFFECT_POOL},
    {"StoneTap", EFFECT_TYPE::STONE_TAP, GAME_MESSAGE::GEN_EFFECT_POOL_STONE_TAP},
    {"CoralBuy", EFFECT_TYPE::CORAL_BUY, GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY},
    {"CoralLevelUp", EFFECT_TYPE::CORAL_LEVELUP, GAME_MESSAGE::GEN_EFFECT_POOL_CORALLEVELUP},
    {"Artifact", EFFECT_TYPE::ARTIFACT_EFFECT, GAME_MESSAGE::GEN_EFFECT_POOL_ARTIFACTEFFECT},
};

// The general message carries the type and a point. The other messages in kShowers name their type
// themselves and take the transform to show at, from which the handler can also read the rotation.
GameMessageArgs ArgsFor(const Shower& shower, Transform* at)
{
    if (shower.message == GAME_MESSAGE::GEN_EFFECT_POOL)
        return MakeGameMessageArgs(shower.type, at->position());
    return MakeGameMessageArgs(at);
}

// Counts direct children by their own active flag, whatever the state of the parent. Pooled
// objects stay children while hidden, so this number and childCount differ.
int ActiveChildren(const Transform& parent)
{
    int active = 0;
    for (int c = 0; c < parent.childCount(); ++c)
        active += parent.GetChild(c)->gameObject().activeSelf() ? 1 : 0;
    return active;
}

// Places four effects at x = 0, 1, 2 and 3 with a pool of three. After the third, the live list
// holds x = 0, 1, 2. The fourth takes the oldest object, moves it to x = 3 and puts it at the
// back, which leaves 1, 2, 3.
TEST_F(CEffectManagerTest, AFourthEffectWithinTheDurationReusesTheFirstAtTheNewPlace)
{
    for (const Shower& shower : kShowers)
    {
        SCOPED_TRACE(shower.name);
        Prepare(shower.type);
        // Read after Prepare, so it includes the new pool's objects and those of the pools made in
        // earlier rounds. Any growth from here on comes from showing effects.
        const int madeBefore = manager->transform_parent_world()->childCount();
        GameObject* first = nullptr;
        for (int i = 0; i < 4; ++i)
        {
            Send(shower.message, ArgsFor(shower, Place(glm::vec3(static_cast<float>(i), 1.0f, 2.0f))));
            if (i == 0)
                first = manager->LiveObjects(shower.type).back();
            driver.Step(1); // 0.1 s: every effect is still within its duration
        }
        const std::vector<GameObject*> live = manager->LiveObjects(shower.type);
        // Stops the test here on a wrong size, since front() and back() on an empty vector are
        // undefined.
        ASSERT_EQ(live.size(), 3u);
        EXPECT_EQ(live.back(), first);
        EXPECT_TRUE(first->activeSelf());
        EXPECT_FLOAT_EQ(first->transform().position().x, 3.0f);
        EXPECT_FLOAT_EQ(live.front()->transform().position().x, 1.0f);
        // The pool did not grow and shows exactly three.
        EXPECT_EQ(manager->transform_parent_world()->childCount(), madeBefore);
        // The world parent is shared by the pools of these types, so exactly three active children
        // also proves that the earlier rounds left nothing showing.
        EXPECT_EQ(ActiveChildren(*manager->transform_parent_world()), 3);
        // 5 s is longer than the longest duration used here, 2.0 s. The StoneTap round needs this,
        // because it uses the same pool as the GenPool round and counts from an empty live list.
        driver.AdvanceTime(5.0f);
        EXPECT_EQ(manager->GetLiveObjectCount(shower.type), 0);
        EXPECT_EQ(ActiveChildren(*manager->transform_parent_world()), 0);
    }
}

// A positive tilt about x gives the particles a random gravity within the manager's limits;
// upright, tilted back or turned about y gives exactly zero.
TEST_F(CEffectManagerTest, LeaningCoralsGetRandomSparkGravityAndOthersNone)
{
    struct Case
    {
        const char* name;
        glm::quat localRotation;
        bool random;
    };
    // The random cases come first on purpose for the checks: the upright case then gets objects
    // that already carry a random gravity, and it passes only if that value is set back to zero.
    const Case cases[] = {
        {"tilted forward about x", glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)), true},
        {"tilted about x and y", glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 1, 0))),
         true},
        {"upright", glm::quat(1, 0, 0, 0), false},
        {"tilted back about x", glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0)), false},
        {"turned about y only", glm::angleAxis(glm::radians(70.0f), glm::vec3(0, 1, 0)), false},
    };
    // The coral buy, coral level-up and artifact entries. The stone tap ignores the tilt and has
    // its own test below.
    const Shower leaning[] = {kShowers[2], kShowers[3], kShowers[4]};
    for (const Shower& shower : leaning)
    {
        Prepare(shower.type);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(shower.name) + ": " + c.name);
            bool anyNonZero = false;
            // No time passes between shows, so twelve effects go through a pool of three and each
            // object is reused several times.
            for (int i = 0; i < 12; ++i)
            {
                Send(shower.message, MakeGameMessageArgs(Place(glm::vec3(0.0f), c.localRotation)));
                GameObject* shown = manager->LiveObjects(shower.type).back();
                auto* particles = shown->GetComponentInChildren<lumar::particles::ParticleSystem>(true);
                ASSERT_NE(particles, nullptr);
                const float gravity = particles->settings().gravityModifier;
                if (c.random)
                {
                    EXPECT_GE(gravity, CEffectManager::kGravityMin);
                    EXPECT_LE(gravity, CEffectManager::kGravityMax);
                    // A single zero is not counted as an error. At least one of the twelve draws
                    // must differ from zero, which rules out a gravity that is simply left at
                    // zero.
                    anyNonZero = anyNonZero || gravity != 0.0f;
                }
                else
                {
                    EXPECT_EQ(gravity, 0.0f);
                }
            }
            if (c.random)
            {
                EXPECT_TRUE(anyNonZero);
            }
        }
    }
}

// The 25 degree forward tilt would give a coral effect a random gravity. Here the effect must keep
// zero while still taking over the position and rotation of the transform.
TEST_F(CEffectManagerTest, AStoneTapKeepsTheAuthoredGravityWhateverTheRotation)
{
    Prepare(EFFECT_TYPE::STONE_TAP);
    const Transform* heart =
        Place(glm::vec3(1.0f, 2.0f, 3.0f), glm::angleAxis(glm::radians(25.0f), glm::vec3(1, 0, 0)));
    Send(GAME_MESSAGE::GEN_EFFECT_POOL_STONE_TAP, MakeGameMessageArgs(heart));
    GameObject* shown = manager->LiveObjects(EFFECT_TYPE::STONE_TAP).back();
    EXPECT_EQ(
        shown->GetComponentInChildren<lumar::particles::ParticleSystem>(true)->settings().gravityModifier,
        0.0f);
    EXPECT_NEAR(glm::distance(shown->transform().position(), heart->position()), 0.0f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared; it is 1 for equal unit rotations.
    EXPECT_NEAR(std::fabs(glm::dot(shown->transform().rotation(), heart->rotation())), 1.0f, 1e-5f);
}

TEST_F(CEffectManagerTest, ASecondMakePoolForTheSameTypeChangesNothing)
{
    Prepare(EFFECT_TYPE::STONE_TAP);
    const CEffectManager::EffectPool* pool = manager->FindPool(EFFECT_TYPE::STONE_TAP);
    ASSERT_NE(pool, nullptr);
    // Only the address is kept, to tell later whether the pool object was replaced.
    const auto poolObject = pool->pool.get();
    const int made = manager->transform_parent_world()->childCount();
    // Three children straight after Prepare: the row's count is instantiated up front, before any
    // effect is shown.
    EXPECT_EQ(made, 3);
    // An effect is live when the second request arrives, so a rebuilt pool would also show up as a
    // lost live object in the last check.
    Send(GAME_MESSAGE::GEN_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::STONE_TAP, glm::vec3(0.0f)));
    Prepare(EFFECT_TYPE::STONE_TAP);
    EXPECT_EQ(manager->FindPool(EFFECT_TYPE::STONE_TAP)->pool.get(), poolObject);
    EXPECT_EQ(manager->transform_parent_world()->childCount(), made);
    EXPECT_EQ(manager->GetLiveObjectCount(EFFECT_TYPE::STONE_TAP), 1);
}

// Covers a listed type without a pool and a type without a table row. In both cases the messages
// must be harmless, Pop gives null and no object is created.
TEST_F(CEffectManagerTest, UnpreparedOrUnlistedTypesShowNothingAndCountZero)
{
    // ARTIFACT_EFFECT is listed but never prepared; WHALE_BREACHING_MEDIUM has no row here.
    Send(GAME_MESSAGE::GEN_EFFECT_POOL_ARTIFACTEFFECT, MakeGameMessageArgs(Place(glm::vec3(0.0f))));
    Prepare(EFFECT_TYPE::WHALE_BREACHING_MEDIUM);
    Send(GAME_MESSAGE::GEN_EFFECT_POOL_BREACHING,
         MakeGameMessageArgs(EFFECT_TYPE::WHALE_BREACHING_MEDIUM, Place(glm::vec3(0.0f))));
    EXPECT_FALSE(manager->HasPool(EFFECT_TYPE::ARTIFACT_EFFECT));
    EXPECT_FALSE(manager->HasPool(EFFECT_TYPE::WHALE_BREACHING_MEDIUM));
    EXPECT_EQ(manager->Pop(EFFECT_TYPE::ARTIFACT_EFFECT), nullptr);
    for (EFFECT_TYPE type :
         {EFFECT_TYPE::ARTIFACT_EFFECT, EFFECT_TYPE::WHALE_BREACHING_MEDIUM, EFFECT_TYPE::CORAL_BUY})
        EXPECT_EQ(manager->GetLiveObjectCount(type), 0);
    // The failed requests must not have instantiated anything, not even a hidden object.
    EXPECT_EQ(manager->transform_parent_world()->childCount(), 0);
    // Prepared but never shown: still 0.
    Prepare(EFFECT_TYPE::CORAL_BUY);
    EXPECT_EQ(manager->GetLiveObjectCount(EFFECT_TYPE::CORAL_BUY), 0);
}

// Steps through a 1 s effect: 0.8 s shown, then 100 frames at scale zero that add nothing, then
// 0.9 s still shown, then 1.2 s gone. No check falls on exactly 1.0 s, where the rounding of
// summed frame times would decide the result.
TEST_F(CEffectManagerTest, EffectsLeaveWhenTheirGameTimeIsOverAndStandStillAtTimeScaleZero)
{
    Prepare(EFFECT_TYPE::STONE_TAP); // 1 s
    Send(GAME_MESSAGE::GEN_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::STONE_TAP, glm::vec3(0.0f)));
    GameObject* shown = manager->LiveObjects(EFFECT_TYPE::STONE_TAP).back();
    driver.Step(8); // 0.8 s
    EXPECT_TRUE(shown->activeSelf());
    lumar::Time::SetTimeScale(0.0f);
    driver.Step(100);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(manager->GetLiveObjectCount(EFFECT_TYPE::STONE_TAP), 1);
    lumar::Time::SetTimeScale(1.0f);
    driver.Step(1); // 0.9 s
    EXPECT_TRUE(shown->activeSelf());
    driver.Step(3); // past 1 s
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(manager->GetLiveObjectCount(EFFECT_TYPE::STONE_TAP), 0);
    // Back in its pool: the next effect is that object again.
    EXPECT_EQ(manager->Pop(EFFECT_TYPE::STONE_TAP), shown);
}

// A count of zero is raised to one and logged as a warning once. Each of the three shows then
// reuses that single object, so it ends at the last x, 2.
TEST_F(CEffectManagerTest, ARowWithCountZeroMakesAPoolOfOneAndSaysSo)
{
    Prepare(EFFECT_TYPE::TOUCH);
    const CEffectManager::EffectPool* pool = manager->FindPool(EFFECT_TYPE::TOUCH);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->initialCount, 1);
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "count 0"), 1);
    for (int i = 0; i < 3; ++i)
        Send(GAME_MESSAGE::GEN_EFFECT_POOL,
             MakeGameMessageArgs(EFFECT_TYPE::TOUCH, glm::vec3(static_cast<float>(i), 0.0f, 8.0f)));
    EXPECT_EQ(manager->GetLiveObjectCount(EFFECT_TYPE::TOUCH), 1);
    // The row has is_on_ui set to 1, so the object hangs under the UI parent and not under the
    // world parent.
    EXPECT_EQ(manager->transform_parent_ui()->childCount(), 1);
    EXPECT_FLOAT_EQ(manager->LiveObjects(EFFECT_TYPE::TOUCH).back()->transform().position().x, 2.0f);
}

// The splash takes x and z from the fish, but its height is the manager's constant and not the
// fish's 2.5. Pitch and roll are dropped.
TEST_F(CEffectManagerTest, ABreachingSplashSitsOnTheWaterTurnedByTheFishsYawOnly)
{
    Prepare(EFFECT_TYPE::WHALE_BREACHING_LARGE);
    Transform* fish = Place(glm::vec3(3.0f, 2.5f, -4.0f));
    fish->SetEulerAngles(glm::vec3(-35.0f, 40.0f, 10.0f));
    Send(GAME_MESSAGE::GEN_EFFECT_POOL_BREACHING,
         MakeGameMessageArgs(EFFECT_TYPE::WHALE_BREACHING_LARGE, fish));
    GameObject* splash = manager->LiveObjects(EFFECT_TYPE::WHALE_BREACHING_LARGE).back();
    EXPECT_TRUE(splash->activeSelf());
    const glm::vec3 at = splash->transform().position();
    EXPECT_NEAR(at.x, 3.0f, 1e-5f);
    EXPECT_NEAR(at.y, CEffectManager::kBreachingHeight, 1e-5f);
    EXPECT_NEAR(at.z, -4.0f, 1e-5f);
    // The yaw is read back from the fish and not written as 40, so the expected value uses the
    // same Euler conversion as the transform itself.
    const glm::quat yawOnly = glm::angleAxis(glm::radians(fish->eulerAngles().y), glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::fabs(glm::dot(splash->transform().rotation(), yawOnly)), 1.0f, 1e-4f);
}

// With Main at 0 and Popup at 1, the effects parent must land at 1 + 1 = 2, which pushes Top to 3.
// It then draws on from the popup's place in the sibling order and not from the end.
TEST_F(CEffectManagerTest, UiEffectsGoRightAfterThePopupRootOfTheScreens)
{
    GameObject* screens = GameObject::Create("UI_Canvas");
    for (const char* name : {"Main", "Popup", "Top"})
        GameObject::Create(name, &screens->transform());
    parents.uiRoot = [screens] { return &screens->transform(); };
    parents.popupRootSiblingIndex = [screens]
    { return screens->transform().Find("Popup")->GetSiblingIndex(); };
    // The fixture's manager was initialized while parents was still empty, so a second user and
    // manager are needed to pick up these screens.
    auto& other = GameObject::Create("User2")->AddComponent<CUser>();
    other.Initialize(CUser::Account{});
    auto& second = other.gameObject().AddComponent<CEffectManager>();
    second.Initialize(other);
    Transform* ui = second.transform_parent_ui();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->parent(), &screens->transform());
    EXPECT_EQ(ui->GetSiblingIndex(), 2);
    EXPECT_EQ(ui->gameObject().layer(), lumar::render::Layers::kUI);
    EXPECT_EQ(ui->localPosition(), glm::vec3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(ui->localScale(), glm::vec3(1.0f));
    // The world parent is a child of the user and goes away with it. The UI parent hangs under the
    // screens, so the manager has to remove it itself, which the checks after the Destroy confirm.
    EXPECT_EQ(second.transform_parent_world()->parent(), &other.transform());
    // The UI effects go with the player object; the screens stay.
    GameObject::Destroy(&other.gameObject());
    driver.Step(1);
    EXPECT_EQ(screens->transform().Find("effects_ui"), nullptr);
    EXPECT_EQ(screens->transform().childCount(), 3);
    GameObject::Destroy(screens);
}

} // namespace
} // namespace ExpansionMap
