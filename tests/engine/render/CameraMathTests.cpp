/*
 * Fixes the conventions of the camera maths: a camera looks along its positive z axis, screen
 * points are pixels counted from the bottom left, and the z of a screen point is its distance
 * along the view. The CameraMath tests build view and projection matrices themselves and pass them
 * to the conversions, the layer test and the frustum test. The last test goes through a Camera
 * component instead, which takes its placement from a transform and its size from the screen.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"

using namespace lumar;
using namespace lumar::render;

namespace
{

// A portrait screen whose centre is (540, 960), the point the tests below refer to.
constexpr PixelRect kViewport{0.0f, 0.0f, 1080.0f, 1920.0f};

// Builds the camera's world matrix, applying pitch about x first and then yaw about y. The z angle
// is ignored, so roll cannot be tested through this helper.
glm::mat4 CameraAt(glm::vec3 position, glm::vec3 eulerDegrees)
{
    const glm::quat q = glm::angleAxis(glm::radians(eulerDegrees.y), glm::vec3(0, 1, 0)) *
                        glm::angleAxis(glm::radians(eulerDegrees.x), glm::vec3(1, 0, 0));
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(q);
}

} // namespace

TEST(CameraMath, ScreenCentreRayRunsAlongTheCameraForward)
{
    for (bool ortho : {false, true})
    {
        Projection p;
        p.orthographic = ortho;
        const glm::mat4 world = CameraAt({1, 2, 3}, {30, 45, 0});
        const glm::mat4 view = CameraMath::ViewMatrix(world);
        const glm::mat4 proj = CameraMath::ProjectionMatrix(p, kViewport.width / kViewport.height);
        const Ray ray = CameraMath::ScreenPointToRay({540.0f, 960.0f}, view, proj, kViewport);
        // The third column of the world matrix is the camera's z axis in world space, so the
        // expected direction does not depend on the code under test.
        const glm::vec3 forward = glm::normalize(glm::vec3(world[2]));
        EXPECT_NEAR(glm::dot(ray.direction, forward), 1.0f, 1e-4f) << "ortho " << ortho;
        // The origin lies on the near plane, straight ahead of the camera.
        EXPECT_NEAR(glm::length(ray.origin - (glm::vec3(1, 2, 3) + forward * p.nearClip)), 0.0f, 1e-3f);
    }
}

TEST(CameraMath, WorldToScreenAndBackAgreeOverATableOfPoints)
{
    struct Case
    {
        glm::vec3 world;
        bool ortho;
    };
    const Case cases[] = {
        {{0, 0, 10}, false},      {{3, -2, 15}, false}, {{-4, 6, 30}, false},
        {{0.5f, 0.5f, 1}, false}, {{0, 0, 10}, true},   {{2, -3, 20}, true},
    };
    for (const Case& c : cases)
    {
        Projection p;
        p.orthographic = c.ortho;
        p.orthographicSize = 8.0f;
        const glm::mat4 view = CameraMath::ViewMatrix(glm::mat4(1.0f));
        const glm::mat4 proj = CameraMath::ProjectionMatrix(p, kViewport.width / kViewport.height);
        const glm::vec3 s = CameraMath::WorldToScreenPoint(c.world, view, proj, kViewport);
        // The camera sits at the origin unrotated, so depth must equal the world z in plain units,
        // not a value squeezed into the range of the depth buffer.
        EXPECT_NEAR(s.z, c.world.z, 1e-3f);
        const Ray ray = CameraMath::ScreenPointToRay({s.x, s.y}, view, proj, kViewport);
        // The world point lies on the ray through its own screen point.
        const glm::vec3 toPoint = c.world - ray.origin;
        // Removes the part of the offset that runs along the ray; what is left is the distance
        // from the point to the ray.
        const glm::vec3 off = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
        // The tolerance grows with distance: a point about 30 units away may miss by about 0.03,
        // while near points are held to 0.001.
        EXPECT_LT(glm::length(off), 1e-3f * std::max(1.0f, glm::length(toPoint)))
            << c.world.x << "," << c.world.y << "," << c.world.z << " ortho " << c.ortho;
    }
}

TEST(CameraMath, RightOfTheCameraIsRightOnScreenAndUpIsUp)
{
    Projection p;
    const glm::mat4 view = CameraMath::ViewMatrix(glm::mat4(1.0f));
    const glm::mat4 proj = CameraMath::ProjectionMatrix(p, 1080.0f / 1920.0f);
    const glm::vec3 right = CameraMath::WorldToScreenPoint({2, 0, 10}, view, proj, kViewport);
    const glm::vec3 up = CameraMath::WorldToScreenPoint({0, 2, 10}, view, proj, kViewport);
    EXPECT_GT(right.x, 540.0f);
    EXPECT_NEAR(right.y, 960.0f, 1e-2f);
    EXPECT_GT(up.y, 960.0f); // bottom-left origin
    // A point behind the camera still gets a result; the negative z is what tells a caller that it
    // is not in view.
    const glm::vec3 behind = CameraMath::WorldToScreenPoint({0, 0, -5}, view, proj, kViewport);
    EXPECT_LT(behind.z, 0.0f);
}

TEST(CameraMath, LayerMaskAndFrustum)
{
    EXPECT_TRUE(CameraMath::LayerInMask(4, 1u << 4));
    EXPECT_FALSE(CameraMath::LayerInMask(3, 1u << 4));
    // Layers run from 0 to 31. A mask with every bit set must still reject 32 and -1, and shifting
    // a 32-bit value by such amounts is undefined in C++.
    EXPECT_FALSE(CameraMath::LayerInMask(32, 0xFFFFFFFFu));
    EXPECT_FALSE(CameraMath::LayerInMask(-1, 0xFFFFFFFFu));

    Projection p;
    const glm::mat4 vp = CameraMath::ProjectionMatrix(p, 1.0f) * CameraMath::ViewMatrix(glm::mat4(1.0f));
    // The last box below has every corner outside the view and still covers it, so checking
    // whether a corner is inside would not be enough.
    EXPECT_TRUE(CameraMath::BoxInFrustum({-1, -1, 9}, {1, 1, 11}, vp));
    EXPECT_FALSE(CameraMath::BoxInFrustum({-1, -1, -11}, {1, 1, -9}, vp));     // behind
    EXPECT_FALSE(CameraMath::BoxInFrustum({-1, -1, 2000}, {1, 1, 2001}, vp));  // past the far plane
    EXPECT_FALSE(CameraMath::BoxInFrustum({50, -1, 9}, {52, 1, 11}, vp));      // far to the right
    EXPECT_TRUE(CameraMath::BoxInFrustum({-100, -100, 5}, {100, 100, 6}, vp)); // larger than the view
}

TEST(CameraComponent, UsesItsTransformAndTheScreenSize)
{
    TestDriver driver;
    platform::Screen::ResetResolution();
    platform::Screen::SetDrawableSize(1080, 1920);
    auto* go = GameObject::Create("Cam");
    go->transform().SetPosition({0, 5, -10});
    go->transform().LookAt(glm::vec3(0, 5, 0));
    auto& cam = go->AddComponent<Camera>();
    EXPECT_EQ(cam.pixelWidth(), 1080);
    EXPECT_EQ(cam.pixelHeight(), 1920);
    const glm::vec3 s = cam.WorldToScreenPoint({0, 5, 0});
    EXPECT_NEAR(s.x, 540.0f, 0.5f);
    EXPECT_NEAR(s.y, 960.0f, 0.5f);
    EXPECT_NEAR(s.z, 10.0f, 1e-3f);
    // The z passed in is the distance from the camera, here the 10 units that WorldToScreenPoint
    // reported.
    const glm::vec3 back = cam.ScreenToWorldPoint({s.x, s.y, 10.0f});
    EXPECT_NEAR(glm::length(back - glm::vec3(0, 5, 0)), 0.0f, 1e-3f);
    cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // The camera now draws into the right half, which starts at 540 and is 540 wide, so its centre
    // is at 540 + 270 = 810.
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 5, 0}).x, 810.0f, 0.5f);
}
