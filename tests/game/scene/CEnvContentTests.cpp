// The shipped map against the booster and skill tables: every effect key changes what the player sees.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/scene/CMapManager.h"
#include "game/scene/CUserEnvManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefSkill.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{

// What the keys may change: the sky's colours, the water surface's material and the bubbles' rate.
struct Look
{
    lumar::render::PropertyBlock sky;
    lumar::render::PropertyBlock water;
    float bubbles = 0.0f;
};

// Compares exactly, without a tolerance, so a restore that ends close to the old values but not on
// them counts as a difference.
bool SameValues(const lumar::render::PropertyBlock& a, const lumar::render::PropertyBlock& b)
{
    return a.colors == b.colors && a.floats == b.floats && a.vectors == b.vectors;
}

class CEnvContentTest : public RecordTest
{
protected:
    // The base class sets up first. The render and particle types are registered before the map is
    // made, since its objects carry those components, and the map exists before the user's
    // environment manager is initialized.
    void SetUp() override
    {
        RecordTest::SetUp();
        lumar::render::RegisterRenderTypes();
        lumar::particles::RegisterParticleComponents();
        map = &lumar::GameObject::Create("GameManager")->AddComponent<CMapManager>();
        map->Initialize(MAP_CODE::main);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->gameObject().AddComponent<CUserEnvManager>().Initialize(*user);
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(&map->gameObject());
        driver.Step(1);
        // The sky belongs to the global renderer settings and not to the map, so destroying the
        // map does not clear it for the next test.
        lumar::render::Renderer::Get().settings.skybox.reset();
        RecordTest::TearDown();
    }

    // Takes a fresh reading of the three places an effect can show. The water material is looked
    // up again each time because a water tween may put another material on the surface. Both paths
    // must exist in the main map.
    Look Now() const
    {
        Look look;
        look.sky = lumar::render::Renderer::Get().settings.skybox->Properties();
        lumar::Transform* water = map->mapRoot()->transform().Find("bg_theme/bg_water_glow/bg_water_surface");
        look.water =
            water->gameObject().GetComponent<lumar::render::MeshRenderer>()->sharedMaterial()->Properties();
        lumar::Transform* bubbles = map->mapRoot()->transform().Find("bg_theme/effect/ef_bubbles");
        look.bubbles =
            bubbles->gameObject().GetComponent<lumar::particles::ParticleSystem>()->settings().rateOverTime;
        return look;
    }

    lumar::TestDriver driver{0.1f};
    CMapManager* map = nullptr;
    CUser* user = nullptr;
};

TEST_F(CEnvContentTest, EveryBoosterAndSkillEffectKeyVisiblyChangesTheMapAndItsEndRestoresIt)
{
    // The set merges keys that several boosters or skills share, so each effect is played once.
    std::set<std::string> keys;
    for (const RefBooster& row : CTableManager::Instance()->boosters)
        keys.insert(row.env_effect_key);
    for (const RefSkill& row : CTableManager::Instance()->skills)
        keys.insert(row.env_effect_key);
    keys.erase("");
    // Without this check an empty set would skip the loop and the test would pass without testing
    // anything.
    ASSERT_FALSE(keys.empty());
    driver.Step(1);
    // Taken once, before the first key. Each key is measured against it, so an effect that leaves
    // something behind also fails here.
    const Look before = Now();
    for (const std::string& key : keys)
    {
        user->HandleMessage(GAME_MESSAGE::PLAY_ENV_EFFECT, MakeGameMessageArgs(key));
        // 20 frames of 0.1 s give the effect 2 s. To count as visible it only has to differ by
        // then, but the restore below must be finished within the same time.
        driver.Step(20);
        const Look during = Now();
        // One difference among sky, water and bubbles is enough; a key need not touch all three.
        EXPECT_FALSE(SameValues(during.sky, before.sky) && SameValues(during.water, before.water) &&
                     during.bubbles == before.bubbles)
            << key << " changes nothing";
        user->HandleMessage(GAME_MESSAGE::RESTORE_ENV_EFFECT, MakeGameMessageArgs(key));
        driver.Step(20);
        const Look after = Now();
        EXPECT_TRUE(SameValues(after.sky, before.sky)) << key << ": the sky is back";
        EXPECT_TRUE(SameValues(after.water, before.water)) << key << ": the water is back";
        EXPECT_EQ(after.bubbles, before.bubbles) << key;
    }
}

} // namespace
} // namespace ExpansionMap::UserDataTest
