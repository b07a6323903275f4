/*
 * Runs scene effect components on a driver with a fixed frame length and compares sprite offsets,
 * colours, rotations and positions with values worked out from elapsed time. Components that read
 * their settings on waking are put on inactive objects, configured, and then switched on. Each
 * test owns its driver, and its objects are destroyed with one more step while that driver is
 * alive. The final test builds effects from their prefabs, to check that their parts are known and
 * emit particles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/base/Service.h"
#include "game/scene/effects/AutoMove.h"
#include "game/scene/effects/Autorotate.h"
#include "game/scene/effects/CAlphAnimation.h"
#include "game/scene/effects/CAlwaysFollowTarget.h"
#include "game/scene/effects/CParticleDirectionController.h"
#include "game/scene/effects/CRotateObject.h"
#include "game/scene/effects/CSSpriteAni_ligen_nocam.h"
#include "game/scene/effects/DontRender.h"
#include "game/scene/effects/EffectComponents.h"
#include "game/scene/effects/EffectMath.h"
#include "game/scene/effects/ScrollingUVs_Spinning_start_time.h"
#include "game/scene/effects/TweenRestarters.h"
#include "game/scene/effects/UiTween.h"
#include "tests/game/scene/SceneFakes.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;
using lumar::render::Material;
using lumar::render::MeshRenderer;

// An inactive object with a renderer of one material, ready for components that read it on waking.
GameObject* Rendered(const char* name, glm::vec4 color = glm::vec4(1.0f), bool tint = false)
{
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    // A new material per call, so what one object's component writes cannot show up on another.
    auto material = std::make_shared<Material>();
    material->SetColor("_Color", color);
    // The second colour exists just on request: the fade test expects CAlphAnimation to choose
    // "_TintColor" when the material has it and "_Color" otherwise.
    if (tint)
        material->SetColor("_TintColor", color);
    object->AddComponent<MeshRenderer>().SetSharedMaterial(material);
    return object;
}

std::shared_ptr<Material> Own(GameObject& object)
{
    return EffectMath::OwnMaterial(object.GetComponent<MeshRenderer>(), 0);
}

float AngleBetween(const glm::quat& a, const glm::quat& b)
{
    // A quaternion and its negative are the same rotation, hence the fabs. The min keeps a dot
    // product rounded just above 1 from turning acos into NaN. A quarter turn against identity has
    // a dot of 0.707, an acos of 45 degrees and a result of 90; the direction of the turn is lost.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

TEST(CSSpriteAniLigenNocam, PlaysTheSheetFromTheTopLeftAndEndsOrWrapsAfterTheLastTile)
{
    struct Case
    {
        bool loop;
        float at; // s after the start
        int tile; // -1: renderer off
    };
    // The defaults give 24 tiles in one row, a tenth of a second each, so the sheet lasts 2.4 s.
    // At 2.35 s tile 23 still shows; at 2.4 s the single run switches the renderer off and the
    // loop is back on tile 0, as it is again at 4.8 s.
    const Case cases[] = {
        {false, 0.0f, 0},  {false, 0.05f, 0},  {false, 0.1f, 1},  {false, 1.2f, 12},
        {false, 2.3f, 23}, {false, 2.35f, 23}, {false, 2.4f, -1}, {false, 5.0f, -1},
        {true, 2.3f, 23},  {true, 2.4f, 0},    {true, 2.5f, 1},   {true, 4.8f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.loop ? "loop" : "once") + " at " + std::to_string(c.at));
        // A frame is half a tile long, which lets the cases look at the middle of a tile as well
        // as its start. The new driver gives each case a fresh clock.
        lumar::TestDriver driver(0.05f);
        GameObject* sheet = Rendered("sheet");
        auto& ani = sheet->AddComponent<CSSpriteAni_ligen_nocam>();
        ani.m_bLoop = c.loop;
        sheet->SetActive(true);
        // Rounded, because a quotient such as 2.3 / 0.05 can come out just under 46 and a plain
        // cast would drop a frame.
        const int frames = static_cast<int>(std::lround(c.at / 0.05f));
        driver.Step(1); // the wait of 0 s ends: the sheet starts on this frame's clock
        const float start = ani.m_fTime;
        driver.Step(frames);
        // Confirms that the clock really stands at the time of the case; a wrong frame count would
        // otherwise look like a wrong tile.
        ASSERT_NEAR(lumar::Time::time() - start, c.at, 1e-3f);
        MeshRenderer* renderer = sheet->GetComponent<MeshRenderer>();
        if (c.tile < 0)
        {
            EXPECT_FALSE(renderer->enabled());
        }
        else
        {
            EXPECT_TRUE(renderer->enabled());
            EXPECT_EQ(ani.m_nIndex, c.tile);
            const glm::vec2 offset = EffectMath::GetTextureOffset(*Own(*sheet), "_MainTex");
            const glm::vec2 scale = EffectMath::GetTextureScale(*Own(*sheet), "_MainTex");
            // With a single row the tile is purely a horizontal shift: tile 12 starts at 12 / 24,
            // the middle of the texture.
            EXPECT_NEAR(offset.x, static_cast<float>(c.tile) / 24.0f, 1e-5f);
            EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
            EXPECT_NEAR(scale.x, 1.0f / 24.0f, 1e-6f);
            EXPECT_NEAR(scale.y, 1.0f, 1e-6f);
        }
        GameObject::Destroy(sheet);
        driver.Step(1);
    }
}

TEST(CSSpriteAniLigenNocam, RowsCountFromTheTopAndStopParksTheObjectHigh)
{
    lumar::TestDriver driver(0.1f);
    GameObject* sheet = Rendered("sheet");
    sheet->transform().SetPosition({2, 1, -3});
    auto& ani = sheet->AddComponent<CSSpriteAni_ligen_nocam>();
    ani.uvAnimationTileX = 4;
    ani.uvAnimationTileY = 2;
    ani.framesPerSecond = 10.0f;
    sheet->SetActive(true);
    // The first step starts the sheet and five more advance it by one tile each. Tile 5 of a 4 by
    // 2 sheet is column 1, row 1.
    driver.Step(6); // tile 5: second row, second column
    EXPECT_EQ(ani.m_nIndex, 5);
    const glm::vec2 offset = EffectMath::GetTextureOffset(*Own(*sheet), "_MainTex");
    EXPECT_NEAR(offset.x, 0.25f, 1e-5f);
    // Texture v runs upwards while rows count downwards, so the second of two rows is the one at
    // 0; the first would be at 0.5.
    EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
    ani.stop();
    // Only the height changes; x and z keep the values set above.
    EXPECT_EQ(sheet->transform().position(), glm::vec3(2, 10000, -3));
    EXPECT_FALSE(sheet->GetComponent<MeshRenderer>()->enabled());
    // Half a second more would have moved a running sheet on by five tiles, so the unchanged index
    // shows that it has stopped.
    driver.Step(5);
    EXPECT_EQ(ani.m_nIndex, 5);
    GameObject::Destroy(sheet);
    driver.Step(1);
}

TEST(ScrollingUVsSpinningStartTime, AdvancesAlwaysButWritesAndSpinsOnlyWhileTheRendererIsOn)
{
    for (bool rendererOn : {true, false})
    {
        SCOPED_TRACE(rendererOn ? "renderer on" : "renderer off");
        lumar::TestDriver driver(0.1f);
        GameObject* object = Rendered("scroll");
        auto& scroll = object->AddComponent<ScrollingUVs_Spinning_start_time>();
        scroll.uvAnimationRate = {0.5f, -0.25f};
        scroll.rotation_up = true;
        scroll.speed = 90.0f;
        scroll.m_begin_time = 0.5f;
        // Set before the object wakes, so the component meets the renderer in this state from its
        // first frame on.
        object->GetComponent<MeshRenderer>()->SetEnabled(rendererOn);
        object->SetActive(true);
        // During the delay the rate itself is shown and nothing moves.
        EXPECT_EQ(EffectMath::GetTextureOffset(*scroll.cache_mat, "_MainTex"), glm::vec2(0.5f, -0.25f));
        // Three frames are 0.3 s, still inside the delay of 0.5 s.
        driver.Step(3);
        EXPECT_EQ(scroll.uvOffset, glm::vec2(0.0f));
        driver.Step(13); // past the delay, about a second of play
        EXPECT_GT(scroll.uvOffset.x, 0.4f);
        // Both axes scroll for the same time, so y stays at -0.25 / 0.5 of x whatever frame the
        // delay ended on.
        EXPECT_NEAR(scroll.uvOffset.y, -0.5f * scroll.uvOffset.x, 1e-5f);
        const glm::vec2 written = EffectMath::GetTextureOffset(*scroll.cache_mat, "_MainTex");
        const float turned = AngleBetween(object->transform().rotation(), glm::quat(1, 0, 0, 0));
        if (rendererOn)
        {
            EXPECT_EQ(written, scroll.uvOffset);
            // The play time is read back from the offset, x / 0.5 seconds, instead of counted in
            // frames. An offset of 0.5 means one second and 90 degrees, so the check does not
            // depend on exactly when the delay ended.
            EXPECT_NEAR(turned, 90.0f * scroll.uvOffset.x / 0.5f, 1e-2f);
        }
        else
        {
            // The running offset has advanced, but the material still holds what was written on
            // waking.
            EXPECT_EQ(written, glm::vec2(0.5f, -0.25f));
            EXPECT_NEAR(turned, 0.0f, 1e-3f);
        }
        // Disabled: the offset goes back to zero.
        object->SetActive(false);
        EXPECT_EQ(EffectMath::GetTextureOffset(*scroll.cache_mat, "_MainTex"), glm::vec2(0.0f));
        GameObject::Destroy(object);
        driver.Step(1);
    }
}

TEST(CAlphAnimation, FadesThroughItsKeyframesWithoutWritingTheFinalOne)
{
    struct Case
    {
        const char* name;
        std::vector<float> time;
        std::vector<float> alpha;
        bool tint;
        int writes;      // values written in the whole run
        float lastValue; // of the colour the run writes
    };
    // A frame is a tenth of a second and a pass writes at its start, so 0 to 1 in one second gives
    // ten writes, 0.0 to 0.9, and the final 1.0 is never written. Keyframes without a partner in
    // the other list are ignored. In the last two rows 0.6 is also the starting alpha, so there
    // the write count is what proves that the fade ran.
    const Case cases[] = {
        {"one keyframe writes nothing", {0.0f}, {0.3f}, false, 0, 0.6f},
        {"two keyframes", {0.0f, 1.0f}, {0.0f, 1.0f}, false, 10, 0.9f},
        {"three keyframes down", {0.0f, 0.5f, 1.0f}, {1.0f, 0.5f, 0.0f}, false, 10, 0.1f},
        {"tint colour", {0.0f, 1.0f}, {1.0f, 0.0f}, true, 10, 0.1f},
        {"more alphas than times", {0.0f, 0.4f}, {0.0f, 0.8f, 0.2f}, false, 4, 0.6f},
        {"more times than alphas", {0.0f, 0.4f, 2.0f}, {0.0f, 0.8f}, false, 4, 0.6f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        lumar::TestDriver driver(0.1f);
        GameObject* object = Rendered("fade", glm::vec4(0.2f, 0.4f, 0.6f, 0.6f), c.tint);
        auto& fade = object->AddComponent<CAlphAnimation>();
        fade.time = c.time;
        fade.alpha = c.alpha;
        object->SetActive(true);
        // Four seconds outlast the longest pass of one second, so further writes after the end
        // would show in the count.
        driver.Step(40);
        EXPECT_EQ(fade.use_tintcolor, c.tint);
        EXPECT_EQ(fade.writeCount, c.writes);
        const glm::vec4 color = Own(*object)->GetColor(c.tint ? "_TintColor" : "_Color");
        EXPECT_NEAR(color.a, c.lastValue, 1e-4f);
        EXPECT_NEAR(color.r, 0.2f, 1e-6f); // only the alpha changes
        GameObject::Destroy(object);
        driver.Step(1);
    }
}

TEST(CAlphAnimation, ALoopStartsThePassAgainAfterOneFrame)
{
    lumar::TestDriver driver(0.1f);
    GameObject* object = Rendered("fade");
    auto& fade = object->AddComponent<CAlphAnimation>();
    fade.time = {0.0f, 0.5f};
    fade.alpha = {0.0f, 1.0f};
    fade.loop = true;
    object->SetActive(true);
    driver.Step(30);
    // One pass is five writes. With a frame between passes, 30 frames hold about 25 of them, and
    // the bound leaves some slack; without the loop the count would stop at 5.
    EXPECT_GT(fade.writeCount, 20);
    GameObject::Destroy(object);
    driver.Step(1);
}

TEST(CAlwaysFollowTarget, TakesTheFollowedXAndZButNeverChangesItsHeight)
{
    struct Case
    {
        const char* name;
        bool followCamera;
        bool hasTarget;
        glm::vec3 expected;
    };
    // All three heights differ, so 1.5 in the result can only be the follower's own. The second
    // row sets a target as well, and the camera flag wins over it.
    const Case cases[] = {
        {"target", false, true, {4, 1.5f, -6}},
        {"main camera", true, true, {-3, 1.5f, 9}},
        {"no target", false, false, {0, 1.5f, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        lumar::TestDriver driver(0.1f);
        GameObject* camera = GameObject::Create("camera");
        // The tag marks this object as the main camera that isFollowMainCamera refers to.
        camera->SetTag("MainCamera");
        camera->AddComponent<lumar::render::Camera>();
        camera->transform().SetPosition({-3, 20, 9});
        GameObject* target = GameObject::Create("target");
        target->transform().SetPosition({4, -8, -6});
        GameObject* follower = GameObject::Create("follower");
        follower->transform().SetPosition({0, 1.5f, 0});
        auto& follow = follower->AddComponent<CAlwaysFollowTarget>();
        follow.isFollowMainCamera = c.followCamera;
        if (c.hasTarget)
            follow.target = &target->transform();
        driver.Step(2);
        EXPECT_EQ(follower->transform().position(), c.expected);
        for (GameObject* o : {camera, target, follower})
            GameObject::Destroy(o);
        driver.Step(1);
    }
}

TEST(SpinningComponents, TurnAtTheirRatesAboutTheirAxes)
{
    lumar::TestDriver driver(0.1f);
    GameObject* rotate = GameObject::Create("rotate");
    auto& r = rotate->AddComponent<CRotateObject>();
    r.axis = {1, 0, 0};
    r.speed = 2.0f;
    GameObject* autoLocal = GameObject::Create("autoLocal");
    autoLocal->AddComponent<Autorotate>().rotationSpeed = {0, 30, 0};
    autoLocal->GetComponent<Autorotate>()->localSpace = true;
    GameObject* mover = GameObject::Create("mover");
    auto& move = mover->AddComponent<AutoMove>();
    move.rotSpeed = 90.0f;
    move.speed = 2.0f;
    driver.Step(10); // 1 s
    // Speed 2 turns 90 degrees in one second here, so a unit of CRotateObject's speed is 45
    // degrees a second, while the rates of Autorotate and AutoMove are plain degrees a second.
    EXPECT_NEAR(AngleBetween(rotate->transform().rotation(), glm::quat(1, 0, 0, 0)), 90.0f, 1e-2f);
    // A quarter turn about x lays the up axis along z. Squaring the dot product accepts either end
    // of z, so the direction of the turn is left open.
    EXPECT_NEAR(glm::dot(rotate->transform().up(), glm::vec3(0, 0, 1)) *
                    glm::dot(rotate->transform().up(), glm::vec3(0, 0, 1)),
                1.0f, 1e-4f);
    EXPECT_NEAR(AngleBetween(autoLocal->transform().rotation(), glm::quat(1, 0, 0, 0)), 30.0f, 1e-2f);
    EXPECT_NEAR(AngleBetween(mover->transform().rotation(), glm::quat(1, 0, 0, 0)), 90.0f, 1e-2f);
    // Moving along its own up axis, which stays vertical.
    EXPECT_NEAR(mover->transform().position().y, 2.0f, 1e-4f);
    // The spin must not bend the path: any sideways drift would show in x or z.
    EXPECT_NEAR(glm::length(glm::vec2(mover->transform().position().x, mover->transform().position().z)),
                0.0f, 1e-4f);
    EXPECT_EQ(move.range, 2.0f);
    for (GameObject* o : {rotate, autoLocal, mover})
        GameObject::Destroy(o);
    driver.Step(1);
}

TEST(DontRender, HidesEveryRendererBelowItOnEachEnable)
{
    lumar::TestDriver driver(0.1f);
    GameObject* root = Rendered("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    child->AddComponent<MeshRenderer>();
    GameObject* hidden = GameObject::Create("hidden", &child->transform());
    // Switched off itself, so it stays inactive when the root is enabled; its renderer and
    // particles must be hidden all the same.
    hidden->SetActive(false);
    hidden->AddComponent<MeshRenderer>();
    auto& particles = hidden->AddComponent<lumar::particles::ParticleSystem>();
    root->AddComponent<DontRender>();
    root->SetActive(true);
    for (GameObject* o : {root, child, hidden})
        EXPECT_FALSE(o->GetComponent<MeshRenderer>()->enabled()) << o->name();
    EXPECT_FALSE(particles.renderEnabled);
    // Turned on behind the component's back, to show that the next enable hides it again instead
    // of relying on the first pass.
    child->GetComponent<MeshRenderer>()->SetEnabled(true);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(child->GetComponent<MeshRenderer>()->enabled());
    GameObject::Destroy(root);
    driver.Step(1);
}

TEST(CParticleDirectionController, GivesEveryLiveParticleTheOrbitCamerasRoll)
{
    lumar::TestDriver driver(0.1f);
    GameObject* orbit = GameObject::Create("orbit");
    orbit->transform().SetLocalEulerAngles({10, 20, 35});
    FakeOrbitCameraTransform camera;
    // The fake answers with the orbit object's transform, and the scoped registration below puts
    // it in place before the effect is created.
    camera.orbitCamera = [orbit] { return &orbit->transform(); };
    ScopedServices<IOrbitCameraTransform> services(camera);
    lumar::particles::ParticleSettings settings;
    // One burst and no steady rate, so exactly seven particles are alive when they are counted.
    settings.bursts = {{0.0f, 7}};
    settings.rateOverTime = 0.0f;
    // Particles start with a rotation anywhere from 0 to 180, so all seven standing at 35 has to
    // be the controller's work. That 35 is the z angle given to the orbit object.
    settings.startRotation = {0.0f, 180.0f};
    settings.maxParticles = 16;
    GameObject* effect = GameObject::Create("effect");
    effect->AddComponent<lumar::particles::ParticleSystem>(settings);
    auto& controller = effect->AddComponent<CParticleDirectionController>();
    driver.Step(2);
    std::vector<lumar::particles::Particle> particles;
    ASSERT_EQ(controller.ps->GetParticles(particles), 7);
    for (const auto& p : particles)
        EXPECT_NEAR(p.rotation, 35.0f, 1e-3f);
    // The buffer has room for the system's maximum of 16, not just for the seven now alive.
    EXPECT_GE(controller.liveParticles.capacity(), 16u);
    GameObject::Destroy(effect);
    GameObject::Destroy(orbit);
    driver.Step(1);
}

TEST(TweenRestarters, ShowingTheObjectPlaysItsTweenFromTheBeginning)
{
    lumar::TestDriver driver(0.1f);
    GameObject* object = GameObject::Create("button");
    object->SetActive(false);
    auto& tween = object->AddComponent<UiTween>();
    tween.kind = UiTween::Kind::Scale;
    tween.from = glm::vec4(0.5f);
    tween.to = glm::vec4(1.0f);
    tween.duration = 0.5f;
    auto& restart = object->AddComponent<TweenS>();
    object->SetActive(true);
    // Waking finds the tween on the same object and puts it on its start value at once; no frame
    // has run yet.
    EXPECT_EQ(restart.thisTweenS, &tween);
    EXPECT_EQ(object->transform().localScale(), glm::vec3(0.5f));
    driver.Step(10);
    EXPECT_EQ(object->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(tween.enabled()); // played once
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(tween.enabled());
    EXPECT_EQ(object->transform().localScale(), glm::vec3(0.5f));
    // Two frames leave the tween part of the way through its half second, so Reset() has progress
    // to undo. It rewinds and stops, and ClickButton() is what sets it going again.
    driver.Step(2);
    restart.Reset();
    EXPECT_FALSE(tween.enabled());
    EXPECT_EQ(object->transform().localScale(), glm::vec3(0.5f));
    restart.ClickButton();
    EXPECT_TRUE(tween.enabled());
    GameObject::Destroy(object);
    driver.Step(1);
}

TEST(EffectPrefabs, EveryShippedEffectBuildsWithItsParticlesAndNoUnknownParts)
{
    // Both sets of component types must be known before the first prefab is built, or their names
    // in it could not be resolved.
    lumar::particles::RegisterParticleComponents();
    RegisterEffectComponents();
    // The list is kept by hand: a new effect is not covered until its name is added.
    const char* const effects[] = {"ef_coral_buy",       "ef_coral_levelup",    "ef_tap",
                                   "ef_breaching_large", "ef_breaching_medium", "ef_touch",
                                   "ef_artifact"};
    lumar::TestDriver driver(0.1f);
    for (const char* name : effects)
    {
        SCOPED_TRACE(name);
        // Opened before the prefab is built, so errors logged while it is put together are
        // counted.
        lumar::testing::LogCapture log;
        GameObject* effect = lumar::Resources::Instantiate(std::string("Prefabs/effect/") + name);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(log.Count(lumar::LogLevel::Error), 0);
        // The argument includes inactive children, so a system that starts switched off is found
        // too.
        const auto systems = effect->GetComponentsInChildren<lumar::particles::ParticleSystem>(true);
        ASSERT_FALSE(systems.empty());
        driver.Step(2);
        // Summed over the whole effect, because a single system may have nothing alive yet after
        // two frames; the effect as a whole must.
        int live = 0;
        for (const auto* s : systems)
            live += s->particleCount();
        EXPECT_GT(live, 0);
        GameObject::Destroy(effect);
        driver.Step(1);
    }
}

} // namespace
} // namespace ExpansionMap
