#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefab.h"
#include "game/scene/TouchRotation.h"

namespace ExpansionMap
{
namespace
{

using lumar::platform::Input;

class Rotator : public lumar::Component
{
};

constexpr int kModelLayer = 11;
const glm::vec2 kOnModel(540.0f, 960.0f); // the screen centre: straight at the model

// A camera at the origin looking down +z at a model 10 units ahead, and the touch-rotation component
// with the popup's rotator as pause target.
class TouchRotationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Input::Reset();
        inputHook = Input::AttachToEngine(driver.engine());
        lumar::GameObject* cameraObject = lumar::GameObject::Create("Camera");
        camera = &cameraObject->AddComponent<lumar::render::Camera>();
        model = lumar::GameObject::Create("Model");
        model->SetLayer(kModelLayer);
        model->AddComponent<lumar::physics::BoxCollider>().SetSize({2, 2, 2});
        model->transform().SetPosition({0, 0, 10});
        rotator = &model->AddComponent<Rotator>();
        rotation = &lumar::GameObject::Create("ModelTouchArea")->AddComponent<TouchRotation>();
        rotation->targetCamera = camera;
        rotation->targetLayer = 1u << kModelLayer;
        rotation->AddPauseTargetScript(rotator);
        driver.Step(1);
    }
    void TearDown() override
    {
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
    }

    lumar::TestDriver driver;
    int inputHook = 0;
    lumar::render::Camera* camera = nullptr;
    lumar::GameObject* model = nullptr;
    Rotator* rotator = nullptr;
    TouchRotation* rotation = nullptr;
};

// A press, one frame of flick, a release; then the model spins down on its own. While the damped speed
// is above 0.1 it keeps turning, held, with its rotator paused; resumeTimeSec after the speed falls to
// 0.1 or under it is let go and the rotator resumes.
TEST_F(TouchRotationTest, AFlickedModelSpinsDownThenIsLetGoAfterTheResumeTime)
{
    struct Case
    {
        float flick; // pixels moved in the one drag frame
        float dt;    // frame time
    };
    const Case cases[] = {{60.0f, 1.0f / 32.0f}, {300.0f, 1.0f / 60.0f}, {20.0f, 0.05f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "flick " << c.flick << " dt " << c.dt);
        model->transform().SetRotation(glm::quat(1, 0, 0, 0));
        // A press frame so short that the still time it counts does not matter.
        Input::QueueFingerDown(1, kOnModel);
        driver.Step(1, 0.0001f);
        ASSERT_EQ(rotation->targetObject.get(), model);
        EXPECT_FALSE(rotator->enabled());
        Input::QueueFingerMove(1, kOnModel + glm::vec2(c.flick, 0.0f));
        driver.Step(1, c.dt);
        Input::QueueFingerUp(1, kOnModel + glm::vec2(c.flick, 0.0f));

        float stillSince = -1.0f; // time since the speed first fell to 0.1 or under, counting that frame
        bool letGo = false;
        for (int frame = 0; frame < 2000 && !letGo; ++frame)
        {
            const glm::quat before = model->transform().rotation();
            driver.Step(1, c.dt);
            const bool held = rotation->targetObject.get() == model;
            if (std::abs(rotation->deltaX) > TouchRotation::kStillSpeed)
            {
                ASSERT_TRUE(held) << "frame " << frame;
                EXPECT_FALSE(rotator->enabled());
                EXPECT_NE(model->transform().rotation(), before) << "still turning at frame " << frame;
                continue;
            }
            stillSince = stillSince < 0.0f ? c.dt : stillSince + c.dt;
            letGo = !held;
            if (letGo)
                EXPECT_GE(stillSince, rotation->resumeTimeSec - 0.001f);
            else
                ASSERT_LT(stillSince, rotation->resumeTimeSec + 0.001f) << "held too long";
        }
        ASSERT_TRUE(letGo);
        EXPECT_TRUE(rotator->enabled());
        EXPECT_EQ(rotation->cachedTargetObject.get(), model);
        driver.Step(5, c.dt);
        EXPECT_EQ(rotation->targetObject.get(), nullptr) << "not picked again without a press";
    }
}

// Vertical drags pitch the model only with rotationAround; once let go it eases back upright
// keeping its yaw.
TEST_F(TouchRotationTest, VerticalDragsPitchOnlyWithRotationAroundAndTheModelEasesUpright)
{
    for (bool around : {false, true})
    {
        SCOPED_TRACE(around ? "rotationAround" : "yaw only");
        model->transform().SetRotation(glm::quat(1, 0, 0, 0));
        rotation->rotationAround = around;
        Input::QueueFingerDown(1, kOnModel);
        driver.Step(1);
        Input::QueueFingerMove(1, kOnModel + glm::vec2(40.0f, 30.0f));
        driver.Step(1);
        const glm::quat turned = model->transform().localRotation();
        EXPECT_NE(turned.y, 0.0f);
        if (around)
            EXPECT_GT(std::abs(turned.x) + std::abs(turned.z), 1e-3f);
        else
            EXPECT_NEAR(std::abs(turned.x) + std::abs(turned.z), 0.0f, 1e-6f);
        Input::QueueFingerUp(1, kOnModel + glm::vec2(40.0f, 30.0f));
        ASSERT_TRUE(driver.RunUntil([&] { return rotation->targetObject.get() == nullptr; }, 600));
        ASSERT_EQ(rotation->cachedTargetObject.get(), model);
        const glm::quat released = model->transform().localRotation();
        driver.Step(300);
        const glm::quat settled = model->transform().localRotation();
        EXPECT_NEAR(settled.x, 0.0f, 1e-3f);
        EXPECT_NEAR(settled.z, 0.0f, 1e-3f);
        // Same yaw: the settled rotation is the released one without its tilt.
        const glm::quat upright = glm::normalize(glm::quat(released.w, 0.0f, released.y, 0.0f));
        EXPECT_NEAR(std::abs(glm::dot(settled, upright)), 1.0f, 1e-4f);
    }
}

TEST_F(TouchRotationTest, APressOffTheModelTurnsNothing)
{
    Input::QueueFingerDown(1, {50.0f, 50.0f});
    driver.Step(1);
    Input::QueueFingerMove(1, {150.0f, 50.0f});
    driver.Step(1);
    EXPECT_EQ(rotation->targetObject.get(), nullptr);
    EXPECT_TRUE(rotator->enabled());
    EXPECT_EQ(model->transform().rotation(), glm::quat(1, 0, 0, 0));
}

// A pause target destroyed while listed is skipped; the others still pause and resume.
TEST_F(TouchRotationTest, ADestroyedPauseTargetIsSkipped)
{
    lumar::GameObject* other = lumar::GameObject::Create("Other");
    Rotator* gone = &other->AddComponent<Rotator>();
    rotation->AddPauseTargetScript(gone);
    lumar::GameObject::Destroy(other);
    driver.Step(1);
    rotation->SetEnablePauseTarget(false);
    EXPECT_FALSE(rotator->enabled());
    rotation->SetEnablePauseTarget(true);
    EXPECT_TRUE(rotator->enabled());
}

// Popups carry the component in their prefabs.
TEST_F(TouchRotationTest, APrefabCarriesItWithItsFields)
{
    TouchRotation::RegisterComponent();
    const auto tree = lumar::resources::Prefab::Json::parse(R"({
        "name": "ModelTouchArea",
        "components": [{"type": "TouchRotation", "targetLayer": 2048, "rotationAround": true,
                        "rotationSpeed": 6, "slowDownDamper": 2, "resumeTimeSec": 0.3}]
    })");
    auto prefab = lumar::resources::Prefab::FromJson(tree);
    ASSERT_TRUE(prefab.ok());
    auto* c = prefab.value()->Instantiate()->GetComponent<TouchRotation>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->targetLayer, 2048u);
    EXPECT_TRUE(c->rotationAround);
    EXPECT_FLOAT_EQ(c->rotationSpeed, 6.0f);
    EXPECT_FLOAT_EQ(c->slowDownDamper, 2.0f);
    EXPECT_FLOAT_EQ(c->resumeTimeSec, 0.3f);
}

} // namespace
} // namespace ExpansionMap
