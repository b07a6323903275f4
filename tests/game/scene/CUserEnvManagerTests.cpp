// The player's environment requests: counting per key, and which tweens of the map they reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/scene/CEnvTweenMaterial.h"
#include "game/scene/CMapManager.h"
#include "game/scene/CUserEnvManager.h"
#include "game/userdata/CUser.h"
#include "tests/game/scene/EnvSceneFixture.h"

namespace ExpansionMap
{
namespace
{

using EnvTest::Look;
using EnvTest::MakePath;
using lumar::render::Material;

const glm::vec4 kOriginal(0.1f, 0.2f, 0.3f, 1.0f);
const glm::vec4 kTarget(0.8f, 0.6f, 0.4f, 1.0f);

// A tween that counts the requests that reach it.
class CountingTween : public CEnvTweenBase
{
public:
    // Counts first and then hands on to the base, so the tween still behaves as a real one while a
    // test sees how often it was asked.
    void Play() override
    {
        ++plays;
        CEnvTweenBase::Play();
    }
    void Restore() override
    {
        ++restores;
        CEnvTweenBase::Restore();
    }
    int plays = 0;
    int restores = 0;
};

// Builds a map with an empty root, and a user whose environment manager is initialised with that
// user. Tests hang their tweens below mapRoot and send requests through Send().
class CUserEnvManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        map = &lumar::GameObject::Create("GameManager")->AddComponent<CMapManager>();
        mapRoot = lumar::GameObject::Create("MainEnv(Clone)", &map->transform());
        map->set_mapRoot(mapRoot);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        env = &user->gameObject().AddComponent<CUserEnvManager>();
        env->Initialize(*user);
    }

    CountingTween& Tween(const char* path, const char* key)
    {
        CountingTween& tween = MakePath(*mapRoot, path).AddComponent<CountingTween>();
        tween.SetKey(key);
        return tween;
    }

    // A renderer tween with the key, on its own object under the map.
    CTweenMaterial& Coral(const char* path, const char* key)
    {
        lumar::GameObject& object = MakePath(*mapRoot, path);
        object.AddComponent<lumar::render::MeshRenderer>().SetSharedMaterial(Look("coral", kOriginal, 0.0f));
        CTweenMaterial& tween = object.AddComponent<CTweenMaterial>();
        tween.SetKey(key);
        tween.SetTo(Look("bloom", kTarget, 1.0f));
        tween.SetDuration(0.2f);
        // Switching the object off and on after the key, target look and duration are set takes
        // the tween through enabling again with those values in place.
        object.SetActive(false);
        object.SetActive(true);
        return tween;
    }

    // Goes through the user's message handler instead of calling env, so the tests also cover the
    // link between the user and its manager.
    void Send(GAME_MESSAGE message, const std::string& key)
    {
        user->HandleMessage(message, MakeGameMessageArgs(key));
    }

    lumar::TestDriver driver;
    CMapManager* map = nullptr;
    lumar::GameObject* mapRoot = nullptr;
    CUser* user = nullptr;
    CUserEnvManager* env = nullptr;
};

TEST_F(CUserEnvManagerTest, RequestsAreCountedPerKeyAndOnlyTheFirstPlayAndTheLastRestoreRunTheTweens)
{
    struct Step
    {
        GAME_MESSAGE message;
        const char* key;
        int count; // of "warm_tide" afterwards
        int plays; // reached the warm_tide tween so far
        int restores;
    };
    using M = GAME_MESSAGE;
    // The tween is reached when the count goes 0 to 1 on a play, and when a restore leaves it at
    // 0. The sixth row restores at 0: the count stays 0 instead of going to -1, yet the tween is
    // restored again. The last row depends on that, since from -1 the play would end on 0 and not
    // count as a first one.
    const Step steps[] = {
        {M::PLAY_ENV_EFFECT, "warm_tide", 1, 1, 0},    // the first booster
        {M::PLAY_ENV_EFFECT, "warm_tide", 2, 1, 0},    // a second one: already running
        {M::PLAY_ENV_EFFECT, "whale", 2, 1, 0},        // another key leaves it alone
        {M::RESTORE_ENV_EFFECT, "warm_tide", 1, 1, 0}, // the first ends: still on
        {M::RESTORE_ENV_EFFECT, "warm_tide", 0, 1, 1}, // the second ends: restored
        {M::RESTORE_ENV_EFFECT, "warm_tide", 0, 1, 2}, // never played now: runs back again
        {M::PLAY_ENV_EFFECT, "", 0, 1, 2},             // empty keys are ignored
        {M::RESTORE_ENV_EFFECT, "", 0, 1, 2},
        {M::PLAY_ENV_EFFECT, "warm_tide", 1, 2, 2},
    };
    CountingTween& warm = Tween("bg_theme/bg_sky", "warm_tide");
    CountingTween& whale = Tween("bg_theme/bg_water_glow/bg_water_surface", "whale");
    int i = 0;
    for (const Step& s : steps)
    {
        Send(s.message, s.key);
        EXPECT_EQ(env->GetPlayingCount("warm_tide"), s.count) << "step " << i;
        EXPECT_EQ(warm.plays, s.plays) << "step " << i;
        EXPECT_EQ(warm.restores, s.restores) << "step " << i;
        ++i;
    }
    // The one whale request came while warm_tide stood at 2 and still reached its tween at once,
    // so a running key does not hold back another.
    EXPECT_EQ(whale.plays, 1);
    EXPECT_EQ(whale.restores, 0);
    EXPECT_EQ(env->GetPlayingCount("whale"), 1);
    EXPECT_EQ(env->GetPlayingCount(""), 0);
}

TEST_F(CUserEnvManagerTest, EveryActiveTweenWithTheKeyRunsAndOthersStay)
{
    CountingTween& sky = Tween("bg_theme/bg_sky", "great_tide");
    CountingTween& water = Tween("bg_theme/bg_water_glow/bg_water_surface", "great_tide");
    // This tween sits on the map root itself, so the search has to include the root as well as
    // what is below it.
    CountingTween& rootTween = mapRoot->AddComponent<CountingTween>();
    rootTween.SetKey("great_tide");
    // Same path as sky but another key: the key of each tween decides, not the object it is on.
    CountingTween& other = Tween("bg_theme/bg_sky", "bloom");
    Send(GAME_MESSAGE::PLAY_ENV_EFFECT, "great_tide");
    EXPECT_EQ(sky.plays, 1);
    EXPECT_EQ(water.plays, 1);
    EXPECT_EQ(rootTween.plays, 1);
    EXPECT_EQ(other.plays, 0);
}

TEST_F(CUserEnvManagerTest, ATweenOnAnObjectDisabledWhileItsKeyIsActiveIsNotFoundByLaterRequests)
{
    CTweenMaterial& kept = Coral("coral_main/coral_01", "bloom");
    CTweenMaterial& hidden = Coral("coral_main/coral_02", "bloom");
    Send(GAME_MESSAGE::PLAY_ENV_EFFECT, "bloom");
    driver.Step(30);
    // Both must have arrived at the target first, otherwise the difference checked after the
    // restore would prove nothing.
    ASSERT_EQ(kept.instanceMat()->GetColor("_Color"), kTarget);
    ASSERT_EQ(hidden.instanceMat()->GetColor("_Color"), kTarget);
    hidden.gameObject().SetActive(false);
    Send(GAME_MESSAGE::RESTORE_ENV_EFFECT, "bloom");
    driver.Step(30);
    EXPECT_EQ(kept.instanceMat()->GetColor("_Color"), kOriginal);
    EXPECT_EQ(hidden.instanceMat()->GetColor("_Color"), kTarget) << "an inactive object is not searched";
    // A parent switched off hides its children's tweens too.
    MakePath(*mapRoot, "coral_main").SetActive(false);
    // The restore brought the count back to 0, so this play is a first one again and does search
    // the map. At a count of 1 it would skip the tweens anyway and say nothing about the parent.
    Send(GAME_MESSAGE::PLAY_ENV_EFFECT, "bloom");
    driver.Step(30);
    EXPECT_EQ(kept.instanceMat()->GetColor("_Color"), kOriginal);
}

TEST_F(CUserEnvManagerTest, RestoringAKeyNeverPlayedEndsOnTheOriginalLook)
{
    CTweenMaterial& coral = Coral("coral_main/coral_01", "whale");
    Send(GAME_MESSAGE::RESTORE_ENV_EFFECT, "whale");
    EXPECT_EQ(env->GetPlayingCount("whale"), 0);
    driver.Step(30);
    EXPECT_EQ(coral.instanceMat()->GetColor("_Color"), kOriginal);
}

TEST_F(CUserEnvManagerTest, WithoutAMapRequestsAreOnlyCounted)
{
    // The tween lives below the map and is destroyed with it, so its counters must not be read
    // afterwards; what is left to check is the count held by the manager.
    CountingTween& tween = Tween("bg_theme/bg_sky", "bloom");
    lumar::GameObject::Destroy(&map->gameObject());
    driver.Step(1);
    Send(GAME_MESSAGE::PLAY_ENV_EFFECT, "bloom");
    EXPECT_EQ(env->GetPlayingCount("bloom"), 1);
    (void)tween;
}

} // namespace
} // namespace ExpansionMap
