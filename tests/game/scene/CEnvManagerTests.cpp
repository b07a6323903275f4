// The environment manager: caustics by camera height, the weather objects and the intro cloud.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scene/CEnvManager.h"
#include "tests/game/scene/EnvSceneFixture.h"

namespace ExpansionMap
{
namespace
{

using EnvTest::MakePath;

// Builds a bare map with the object paths CEnvManager looks up, so the tests need no shipped map.
// The manager is initialized in SetUp but gets no camera; tests that need the caustics updated
// hand it over themselves.
class CEnvManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        map = lumar::GameObject::Create("MainEnv");
        lumar::GameObject& caustics = MakePath(*map, CEnvManager::kCausticsPath);
        // The caustics start switched off, so a test can tell whether the manager turned them on.
        caustics.SetActive(false);
        // The renderer sits on a child of the caustics object.
        lumar::GameObject& mesh = MakePath(caustics, "mesh");
        authored = std::make_shared<lumar::render::Material>();
        // Opaque black is the tint the caustics must return to whenever they are hidden.
        authored->SetColor(CEnvManager::kTintColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        renderer = &mesh.AddComponent<lumar::render::MeshRenderer>();
        renderer->SetSharedMaterial(authored);
        for (const char* path : {CEnvManager::kRainPath, CEnvManager::kSnowPath, CEnvManager::kThunderPath,
                                 CEnvManager::kThunderLightPath, CEnvManager::kIntroCloudPath})
            MakePath(*map, path);
        env = &lumar::GameObject::Create("GameManager")->AddComponent<CEnvManager>();
        // Runs after the material is assigned and the paths exist, because the manager finds its
        // objects in the map here and makes its caustics copy from the renderer's material.
        env->Initialize(map);
        camera = lumar::GameObject::Create("Main Camera");
    }

    lumar::TestDriver driver;
    lumar::GameObject* map = nullptr;
    lumar::GameObject* camera = nullptr;
    std::shared_ptr<lumar::render::Material> authored;
    lumar::render::MeshRenderer* renderer = nullptr;
    CEnvManager* env = nullptr;
};

// The limit is strict: at -0.5 the caustics are hidden, at -0.51 they show. The tint follows the
// same switch, the underwater colour while shown and black otherwise.
TEST_F(CEnvManagerTest, CausticsShowOnlyWhileTheCameraIsBelowHalfAUnitUnderTheSurface)
{
    env->SetOrbitCameraTransform(camera);
    const glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
    struct Case
    {
        float height;
        bool shown;
    };
    // The heights alternate between the two sides, so the caustics are switched on twice and off
    // twice, and the values next to -0.5 pin the limit from both sides.
    const Case cases[] = {{-0.51f, true}, {-0.5f, false},  {3.0f, false},
                          {-12.0f, true}, {-0.49f, false}, {0.0f, false}};
    for (const Case& c : cases)
    {
        camera->transform().SetPosition(glm::vec3(2.0f, c.height, -5.0f));
        driver.Step(1);
        EXPECT_EQ(env->caustics()->activeSelf(), c.shown) << c.height;
        EXPECT_EQ(env->matCaustics()->GetColor(CEnvManager::kTintColor),
                  c.shown ? env->colorUnderwater : black)
            << c.height;
    }
    // The loop compares the tint with this same field, so a changed default would go unnoticed
    // there. This line fixes its value.
    EXPECT_EQ(env->colorUnderwater, glm::vec4(10.0f / 255.0f, 26.0f / 255.0f, 26.0f / 255.0f, 1.0f));
}

// No frame has run yet at the first three checks, so the copy must already be on the renderer
// after Initialize. At height -5 the tint is then written, and it must not reach the authored
// material.
TEST_F(CEnvManagerTest, TheCausticsTintGoesToTheirOwnMaterialCopy)
{
    ASSERT_NE(env->matCaustics(), nullptr);
    EXPECT_NE(env->matCaustics(), authored);
    EXPECT_EQ(renderer->sharedMaterial(), env->matCaustics());
    env->SetOrbitCameraTransform(camera);
    camera->transform().SetPosition(glm::vec3(0.0f, -5.0f, 0.0f));
    driver.Step(1);
    EXPECT_EQ(authored->GetColor(CEnvManager::kTintColor), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f))
        << "the shared material is left as authored";
}

// Tries both states by hand without a camera, and neither may change. With a camera at height 5
// the caustics are switched off, which proves the updates run before the camera is destroyed.
TEST_F(CEnvManagerTest, WithoutACameraTheCausticsAreLeftAlone)
{
    driver.Step(3);
    EXPECT_FALSE(env->caustics()->activeSelf());
    env->caustics()->SetActive(true);
    driver.Step(3);
    EXPECT_TRUE(env->caustics()->activeSelf());
    // A camera that goes away stops the updates as well.
    env->SetOrbitCameraTransform(camera);
    camera->transform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    driver.Step(1);
    EXPECT_FALSE(env->caustics()->activeSelf());
    lumar::GameObject::Destroy(camera);
    // A frame passes after Destroy before the caustics are switched on by hand. If the manager
    // still used the old height of 5, the next two frames would switch them off again.
    driver.Step(1);
    env->caustics()->SetActive(true);
    driver.Step(2);
    EXPECT_TRUE(env->caustics()->activeSelf());
}

// Each type is switched on alone and all four objects are checked, so a type wired to the wrong
// object fails twice: its own stays off and another comes on.
TEST_F(CEnvManagerTest, EachWeatherTypeSwitchesItsOwnObjectAndNoneIsIgnored)
{
    const WEATHER_TYPE all[] = {WEATHER_TYPE::THUNDER, WEATHER_TYPE::THUNDER_LIGHT, WEATHER_TYPE::RAIN,
                                WEATHER_TYPE::SNOW};
    // SetUp switches off only the caustics, so the off state of the weather objects is checked
    // here as a result of Initialize.
    for (WEATHER_TYPE type : all)
        EXPECT_FALSE(env->weatherObject(type)->activeSelf()) << "off after Initialize: " << EnumName(type);
    for (WEATHER_TYPE on : all)
    {
        env->EnableWeatherEffect(on);
        for (WEATHER_TYPE type : all)
            EXPECT_EQ(env->weatherObject(type)->activeSelf(), type == on)
                << EnumName(on) << " " << EnumName(type);
        env->DisableWeatherEffect(on);
        EXPECT_FALSE(env->weatherObject(on)->activeSelf()) << EnumName(on);
    }
    // NONE has no object behind it, so both calls must do nothing and the lookup gives null.
    env->EnableWeatherEffect(WEATHER_TYPE::NONE);
    env->DisableWeatherEffect(WEATHER_TYPE::NONE);
    EXPECT_EQ(env->weatherObject(WEATHER_TYPE::NONE), nullptr);
    // Two types are enabled one after the other, so a DisableAll that cleared just the latest
    // request could leave rain on.
    env->EnableWeatherEffect(WEATHER_TYPE::RAIN);
    env->EnableWeatherEffect(WEATHER_TYPE::SNOW);
    env->DisableAllWeatherEffect();
    for (WEATHER_TYPE type : all)
        EXPECT_FALSE(env->weatherObject(type)->activeSelf()) << EnumName(type);
}

TEST_F(CEnvManagerTest, TheIntroCloudIsShownAndHidden)
{
    lumar::GameObject* cloud = env->introCloud();
    ASSERT_NE(cloud, nullptr);
    env->IntroCloudVisible(false);
    EXPECT_FALSE(cloud->activeSelf());
    env->IntroCloudVisible(true);
    EXPECT_TRUE(cloud->activeSelf());
}

// Stands outside the fixture because it needs a map without any of the paths. The camera at height
// -5 asks for visible caustics, so the two frames also run the update with no object or material
// to act on.
TEST(CEnvManagerWithoutObjects, AMapWithoutTheEnvironmentObjectsIgnoresEveryRequest)
{
    lumar::TestDriver driver;
    lumar::GameObject* map = lumar::GameObject::Create("Empty");
    CEnvManager& env = lumar::GameObject::Create("GameManager")->AddComponent<CEnvManager>();
    env.Initialize(map);
    lumar::GameObject* camera = lumar::GameObject::Create("Main Camera");
    camera->transform().SetPosition(glm::vec3(0.0f, -5.0f, 0.0f));
    env.SetOrbitCameraTransform(camera);
    env.EnableWeatherEffect(WEATHER_TYPE::RAIN);
    env.IntroCloudVisible(false);
    driver.Step(2);
    EXPECT_EQ(env.caustics(), nullptr);
    EXPECT_EQ(env.matCaustics(), nullptr);
    EXPECT_EQ(env.weatherObject(WEATHER_TYPE::RAIN), nullptr);
    EXPECT_EQ(env.introCloud(), nullptr);
}

} // namespace
} // namespace ExpansionMap
