// The keyed environment tweens: timing, end points, what each kind blends, and the prefab fields.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LowPolyWater.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Prefab.h"
#include "game/scene/CEnvTweenMaterial.h"
#include "game/scene/CEnvTweenParticle.h"
#include "game/scene/CEnvTweenRegistry.h"
#include "tests/game/scene/EnvSceneFixture.h"

namespace ExpansionMap
{
namespace
{

using EnvTest::Look;
using lumar::render::Material;

// The two colours differ in all four channels, alpha included, so a channel left out of the blend
// shows up in the comparisons.
const glm::vec4 kFromColor(0.2f, 0.4f, 0.6f, 1.0f);
const glm::vec4 kToColor(0.9f, 0.1f, 0.3f, 0.5f);

class CEnvTweenTest : public ::testing::Test
{
protected:
    // The sky tween puts its copy into the global render settings, which outlive the test.
    void TearDown() override { lumar::render::Renderer::Get().settings.skybox.reset(); }

    // An object whose renderer carries `original` in slot `index` (other slots hold a filler).
    CTweenMaterial& RendererTween(int index = 0, float duration = 1.0f)
    {
        lumar::GameObject* object = lumar::GameObject::Create("coral");
        // The object stays inactive while its components and fields are set. The tween prepares
        // its material copy when the object is enabled, so the slot index and the renderer's
        // materials must be in place by then.
        object->SetActive(false);
        auto& renderer = object->AddComponent<lumar::render::MeshRenderer>();
        // The list has index + 1 entries, so the tested slot is the last one: index 2 gives
        // filler, filler, original.
        std::vector<std::shared_ptr<Material>> list(static_cast<std::size_t>(index) + 1,
                                                    Look("filler", glm::vec4(1.0f), 9.0f));
        list[static_cast<std::size_t>(index)] = original;
        renderer.SetSharedMaterials(list);
        CTweenMaterial& tween = object->AddComponent<CTweenMaterial>();
        tween.SetKey("bloom");
        tween.SetTo(target);
        tween.SetDuration(duration);
        tween.materialIndex = index;
        object->SetActive(true);
        return tween;
    }

    // Reads the material from the renderer and not from the tween, so the tests see what would be
    // drawn. The tween blends inside this one material, so the pointer can be kept while time
    // passes.
    std::shared_ptr<Material> Shown(const CTweenMaterial& tween) const
    {
        return tween.gameObject()
            .GetComponent<lumar::render::MeshRenderer>()
            ->materials()[static_cast<std::size_t>(tween.materialIndex)];
    }

    lumar::TestDriver driver;
    // 0.3 + (0.1 - 0.3) * 1 is not 0.1 in single precision: the last step must still reach it.
    std::shared_ptr<Material> original = Look("original", kFromColor, 0.3f);
    // The last argument of Look is read back as _Wave, which therefore falls from 0.3 to 0.1 while
    // the colour blends.
    std::shared_ptr<Material> target = Look("target", kToColor, 0.1f);
};

// The comparisons are exact: the last frame must set the target itself and not a blend that comes
// close to it. One frame earlier the tween must still be running, so ending too soon fails as
// well.
TEST_F(CEnvTweenTest, ATweenEndsExactlyOnItsTargetWhateverTheFrameLength)
{
    struct Case
    {
        float duration;
        float frame;
        // The first frame whose summed time reaches the duration. For 1 s in 0.3 s frames that is
        // 0.3, 0.6, 0.9, 1.2, so 4; for 0.5 s in 0.7 s frames the first one already passes the
        // end.
        int framesToEnd; // frames after the one that started it
    };
    // 1 s in 0.3 s frames stops at 0.9 without the last step; 0.1 s in 0.03 s frames at 0.9 too.
    const Case cases[] = {
        {1.0f, 0.3f, 4}, {0.1f, 0.03f, 4}, {1.0f, 0.25f, 4}, {0.5f, 0.7f, 1}, {2.0f, 0.125f, 16}};
    for (const Case& c : cases)
    {
        driver.SetFrameDelta(c.frame);
        CTweenMaterial& tween = RendererTween(0, c.duration);
        tween.Play();
        const std::shared_ptr<Material> shown = Shown(tween);
        // For the case with one frame this steps zero frames, so the checks then look at the state
        // right after Play.
        driver.Step(c.framesToEnd - 1);
        EXPECT_NE(shown->GetColor("_Color"), kToColor)
            << c.duration << " in " << c.frame << ": not yet there";
        EXPECT_TRUE(tween.isTweening());
        driver.Step(1);
        EXPECT_EQ(shown->GetColor("_Color"), kToColor) << c.duration << " in " << c.frame;
        EXPECT_EQ(shown->GetFloat("_Wave"), 0.1f) << c.duration << " in " << c.frame;
        EXPECT_FALSE(tween.isTweening());
        tween.Restore();
        // The way back takes as many frames as the way there and must also end exactly on the
        // authored values.
        driver.Step(c.framesToEnd);
        EXPECT_EQ(shown->GetColor("_Color"), kFromColor) << c.duration << " in " << c.frame << ": restored";
        EXPECT_EQ(shown->GetFloat("_Wave"), 0.3f);
    }
}

// Zero and negative durations both become 0.1 s, so the tween neither divides by zero nor runs
// backwards.
TEST_F(CEnvTweenTest, ADurationThatIsNotPositiveRunsOverATenthOfASecond)
{
    for (float duration : {0.0f, -2.0f})
    {
        driver.SetFrameDelta(0.02f);
        CTweenMaterial& tween = RendererTween(0, duration);
        tween.Play();
        const std::shared_ptr<Material> shown = Shown(tween);
        EXPECT_FLOAT_EQ(tween.Duration(), 0.1f) << duration;
        driver.Step(2); // 0.04 s
        // 0.04 s of 0.1 s is 0.4 of the way, so _Wave is 0.3 - 0.2 * 0.4 = 0.22.
        EXPECT_NEAR(shown->GetFloat("_Wave"), 0.3f - 0.2f * 0.4f, 1e-4f) << duration;
        driver.Step(2); // 0.08 s
        EXPECT_GT(shown->GetFloat("_Wave"), 0.1f) << duration;
        // The test skips a check at the fifth frame, where the summed 0.02 s steps may land on
        // either side of 0.1 s.
        driver.Step(2); // 0.12 s: the first frame past 0.1 s of summed frame times
        EXPECT_EQ(shown->GetFloat("_Wave"), 0.1f) << duration;
    }
}

// Runs once with a single material and once with the original in slot 2 behind fillers. The blend
// must happen in the tween's own copy, leaving both the original and the target as they were.
TEST_F(CEnvTweenTest, TheRendererTweenBlendsItsOwnCopyInItsSlotAndLeavesTheSharedMaterial)
{
    for (int index : {0, 2})
    {
        CTweenMaterial& tween = RendererTween(index, 0.5f);
        const std::shared_ptr<Material> shown = Shown(tween);
        EXPECT_NE(shown, original) << index;
        EXPECT_EQ(shown, tween.instanceMat()) << index;
        EXPECT_EQ(shown->GetColor("_Color"), kFromColor) << index;
        tween.Play();
        // Twice the time needed: 30 frames of the fixture's default length make half a second, as
        // the next test uses them.
        driver.Step(60);
        EXPECT_EQ(shown->GetColor("_Color"), kToColor) << index;
        EXPECT_EQ(original->GetColor("_Color"), kFromColor) << index;
        EXPECT_EQ(target->GetColor("_Color"), kToColor) << index;
    }
}

// Restore does not continue from the half blended colour. It jumps to the target within the call,
// before any frame runs, and blends from there over its full duration.
TEST_F(CEnvTweenTest, ARequestDuringATweenStopsItAndRunsItsOwnWay)
{
    CTweenMaterial& tween = RendererTween(0, 1.0f);
    const std::shared_ptr<Material> shown = Shown(tween);
    tween.Play();
    driver.Step(30); // half way
    tween.Restore();
    EXPECT_EQ(shown->GetColor("_Color"), kToColor) << "a restore starts from the target";
    // One frame more than the 60 that make up 1 s, so rounding in the summed frame times cannot
    // leave the blend just short of its end.
    driver.Step(61);
    EXPECT_EQ(shown->GetColor("_Color"), kFromColor) << "the stopped play wrote nothing more";
}

TEST_F(CEnvTweenTest, AnAutostartTweenPlaysWhenItsObjectIsFirstEnabledAndPreparesOnce)
{
    lumar::GameObject* object = lumar::GameObject::Create("coral");
    object->SetActive(false);
    object->AddComponent<lumar::render::MeshRenderer>().SetSharedMaterial(original);
    CTweenMaterial& tween = object->AddComponent<CTweenMaterial>();
    tween.SetTo(target);
    tween.SetDuration(0.2f);
    // Set before the object is enabled, since enabling it is what starts the tween; nothing here
    // calls Play.
    tween.autostart = true;
    object->SetActive(true);
    const std::shared_ptr<Material> first = tween.instanceMat();
    driver.Step(30);
    EXPECT_EQ(first->GetColor("_Color"), kToColor);
    // Disabling and enabling again after the blend must not prepare a second time. A new
    // preparation would take the blended colours as the original, and a later restore would then
    // lead back to the target.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(tween.instanceMat(), first) << "the instance is made once";
    EXPECT_EQ(tween.originalMat()->GetColor("_Color"), kFromColor);
}

// The renderer has one material and the tween asks for slot 3. It gets no instance, Play must cope
// with that, and the shared material stays on the renderer unchanged.
TEST_F(CEnvTweenTest, ARendererWithoutTheSlotBlendsNothing)
{
    CTweenMaterial& tween = RendererTween(0, 0.2f);
    lumar::GameObject* object = lumar::GameObject::Create("bare");
    object->SetActive(false);
    object->AddComponent<lumar::render::MeshRenderer>().SetSharedMaterial(original);
    CTweenMaterial& beyond = object->AddComponent<CTweenMaterial>();
    beyond.materialIndex = 3;
    beyond.SetTo(target);
    object->SetActive(true);
    beyond.Play();
    driver.Step(30);
    EXPECT_EQ(beyond.instanceMat(), nullptr);
    EXPECT_EQ(object->GetComponent<lumar::render::MeshRenderer>()->sharedMaterial(), original);
    EXPECT_EQ(original->GetColor("_Color"), kFromColor);
    EXPECT_NE(tween.instanceMat(), nullptr);
}

TEST_F(CEnvTweenTest, TheSkyTweenBlendsTheScenesSkyCopyAndLeavesTheAuthoredSky)
{
    lumar::render::RenderSettings& scene = lumar::render::Renderer::Get().settings;
    // The scene needs its sky before the tween's object is enabled, because the tween takes its
    // copy from there and puts it in the sky's place.
    scene.skybox = original;
    lumar::GameObject* sky = lumar::GameObject::Create("bg_sky");
    sky->SetActive(false);
    CSkyboxTweenMaterial& tween = sky->AddComponent<CSkyboxTweenMaterial>();
    tween.SetTo(target);
    tween.SetDuration(0.5f);
    sky->SetActive(true);
    // No frame has passed, so the swap must happen on enabling and not with the first Play.
    ASSERT_NE(scene.skybox, original);
    EXPECT_EQ(scene.skybox, tween.instanceMat());
    tween.Play();
    driver.Step(40);
    EXPECT_EQ(scene.skybox->GetColor("_Color"), kToColor);
    EXPECT_EQ(original->GetColor("_Color"), kFromColor);
    tween.Restore();
    driver.Step(40);
    EXPECT_EQ(scene.skybox->GetColor("_Color"), kFromColor);
}

TEST_F(CEnvTweenTest, TheWaterTweenShowsItsInstanceOnTheSurfaceWhenPlayedOrRestored)
{
    lumar::GameObject* water = lumar::GameObject::Create("bg_water_surface");
    water->SetActive(false);
    auto& renderer = water->AddComponent<lumar::render::MeshRenderer>();
    renderer.SetSharedMaterial(original);
    auto& surface = water->AddComponent<lumar::render::LowPolyWater>();
    CLPWaterTweenMaterial& tween = water->AddComponent<CLPWaterTweenMaterial>();
    tween.SetTo(target);
    tween.SetDuration(0.5f);
    water->SetActive(true);
    // Clipping is switched on after the tween has made its instance, so the instance cannot have
    // copied the keyword. Play has to bring it over when it puts the instance on the surface.
    surface.SetClipping(true);
    ASSERT_NE(tween.instanceMat(), nullptr);
    EXPECT_NE(tween.originalMat(), tween.instanceMat());
    tween.Play();
    EXPECT_EQ(renderer.sharedMaterial(), tween.instanceMat());
    EXPECT_TRUE(tween.instanceMat()->IsKeywordEnabled("WATER_CLIPPING"))
        << "the surface's clipping carries over";
    driver.Step(40);
    EXPECT_EQ(renderer.sharedMaterial()->GetColor("_Color"), kToColor);
    tween.Restore();
    driver.Step(40);
    EXPECT_EQ(renderer.sharedMaterial()->GetColor("_Color"), kFromColor);
    EXPECT_EQ(original->GetColor("_Color"), kFromColor);
}

// This kind does not blend over time: no frame is stepped anywhere in the test, and the values
// must change within the calls.
TEST_F(CEnvTweenTest, TheParticleTweenSetsSizeAndRateAtOnceAndPutsBackTheSystemsOwn)
{
    lumar::GameObject* bubbles = lumar::GameObject::Create("ef_bubbles");
    bubbles->SetActive(false);
    lumar::particles::ParticleSettings settings;
    settings.startSize = lumar::particles::MinMax(0.1f, 0.2f);
    settings.rateOverTime = 3.0f;
    auto& system = bubbles->AddComponent<lumar::particles::ParticleSystem>(settings);
    CParticleTween& tween = bubbles->AddComponent<CParticleTween>();
    tween.startSizeTarget = {0.4f, 0.9f};
    tween.rateOverTimeTarget = 45.0f;
    bubbles->SetActive(true);
    tween.Play();
    EXPECT_EQ(system.settings().startSize.min, 0.4f);
    EXPECT_EQ(system.settings().startSize.max, 0.9f);
    EXPECT_EQ(system.settings().rateOverTime, 45.0f);
    // The second Play finds the tween's own values in the system. If it stored those as the
    // originals, Restore would leave 0.4, 0.9 and 45 in place.
    tween.Play();
    tween.Restore();
    EXPECT_EQ(system.settings().startSize.min, 0.1f);
    EXPECT_EQ(system.settings().startSize.max, 0.2f);
    EXPECT_EQ(system.settings().rateOverTime, 3.0f);
}

// Each component leaves out different fields, so the test covers both the values read from the
// JSON and the defaults: duration 1.0, autostart off and no target material.
TEST_F(CEnvTweenTest, APrefabCarriesTheTweensWithTheirFields)
{
    // The types must be registered before the JSON is parsed into a prefab, which finds components
    // by their type names.
    RegisterEnvTweenComponents();
    lumar::particles::RegisterParticleComponents();
    const nlohmann::ordered_json tree = nlohmann::ordered_json::parse(R"({"name": "map", "components": [
        {"type": "CTweenMaterial", "key": "bloom", "to": "Materials/Env/sky_bloom", "duration": 2.5,
         "autostart": true, "materialIndex": 1},
        {"type": "CSkyboxTweenMaterial", "key": "whale", "to": "Materials/Env/sky_whale"},
        {"type": "CLPWaterTweenMaterial", "key": "gentle_current", "duration": 0.75},
        {"type": "ParticleSystem"},
        {"type": "CParticleTween", "key": "auto_tap", "startSizeTarget": [0.2, 0.45], "rateOverTimeTarget": 45}]})");
    auto prefab = lumar::resources::Prefab::FromJson(tree);
    ASSERT_TRUE(prefab.ok()) << prefab.message();
    lumar::GameObject* object = (*prefab)->Instantiate();
    ASSERT_NE(object, nullptr);

    auto* material = object->GetComponent<CTweenMaterial>();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Key(), "bloom");
    ASSERT_NE(material->To(), nullptr);
    // Checks a property of the loaded material, so the path in "to" must have led to a real sky
    // material and not to an empty one.
    EXPECT_TRUE(material->To()->HasProperty("_SkyTop"));
    EXPECT_EQ(material->Duration(), 2.5f);
    EXPECT_TRUE(material->autostart);
    EXPECT_EQ(material->materialIndex, 1);
    auto* sky = object->GetComponent<CSkyboxTweenMaterial>();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->Key(), "whale");
    EXPECT_EQ(sky->Duration(), 1.0f);
    EXPECT_FALSE(sky->autostart);
    auto* water = object->GetComponent<CLPWaterTweenMaterial>();
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->Duration(), 0.75f);
    EXPECT_EQ(water->To(), nullptr);
    auto* particles = object->GetComponent<CParticleTween>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->Key(), "auto_tap");
    EXPECT_EQ(particles->startSizeTarget, glm::vec2(0.2f, 0.45f));
    EXPECT_EQ(particles->rateOverTimeTarget, 45.0f);
    // The prefab does not name a particle system for the tween; it has to find the one on its own
    // object.
    EXPECT_NE(particles->currentPs.get(), nullptr);
}

} // namespace
} // namespace ExpansionMap
