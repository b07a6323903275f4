/*
 * Checks the curve evaluator alone, without a fish: how SetPoints4 accepts points and what
 * bezier(t) returns for three, four or another number of them. The curves are compared with the
 * written-out polynomials, and the points are often assigned directly, which goes around the count
 * check in SetPoints4.
 */
#include "game/fish/ai/states/CBezier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"

namespace ExpansionMap
{
namespace
{

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct CurveWorld
{
    lumar::TestDriver driver;
    // Declared after the driver, so the driver is constructed before the object and its component
    // are created.
    CBezier& bezier = lumar::GameObject::Create("Curve")->AddComponent<CBezier>();
};

const glm::vec3 A{0.0f, 0.0f, 0.0f};
const glm::vec3 B{1.0f, 4.0f, -2.0f};
const glm::vec3 C{5.0f, -3.0f, 2.0f};
const glm::vec3 D{8.0f, 1.0f, 6.0f};

TEST(CBezier, SetPoints4TakesExactlyFourPointsAndIgnoresOtherCounts)
{
    CurveWorld world;
    world.bezier.SetPoints4({A, B, C, D});
    const std::vector<std::vector<glm::vec3>> ignored{{}, {B}, {B, C, D}, {D, C, B, A, A}};
    for (const auto& points : ignored)
    {
        world.bezier.SetPoints4(points);
        EXPECT_EQ(world.bezier.points, (std::vector<glm::vec3>{A, B, C, D})) << points.size() << " points";
    }
    world.bezier.SetPoints4({D, C, B, A});
    EXPECT_EQ(world.bezier.points, (std::vector<glm::vec3>{D, C, B, A}));
}

TEST(CBezier, CurvesFollowTheBernsteinPolynomialsWithTClamped)
{
    CurveWorld world;
    const float ts[] = {-1.0f, 0.0f, 0.2f, 0.5f, 0.75f, 1.0f, 3.0f};
    for (float t : ts)
    {
        const float u = std::clamp(t, 0.0f, 1.0f);
        const float v = 1.0f - u;
        world.bezier.points = {A, B, C, D};
        // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, which gives (3.25, 0.5, 0.75) for
        // these points.
        ExpectNear(world.bezier.bezier(t),
                   v * v * v * A + 3 * v * v * u * B + 3 * v * u * u * C + u * u * u * D, "cubic");
        world.bezier.points = {A, B, C};
        ExpectNear(world.bezier.bezier(t), v * v * A + 2 * v * u * B + u * u * C, "quadratic");
    }
    world.bezier.points = {A, B, C, D};
    // Compared exactly, not within a tolerance: a clamped t must give the end point itself, as the
    // jump tests expect a landing right on the last point.
    EXPECT_EQ(world.bezier.bezier(-0.5f), A);
    EXPECT_EQ(world.bezier.bezier(1.5f), D);
}

TEST(CBezier, OtherPointCountsGiveTheOrigin)
{
    CurveWorld world;
    // A is left out of the short lists because it is the origin itself and could hide a wrong
    // result.
    const std::vector<std::vector<glm::vec3>> counts{{}, {B}, {B, C}, {B, C, D, A, B}};
    for (const auto& points : counts)
    {
        world.bezier.points = points;
        EXPECT_EQ(world.bezier.bezier(0.5f), glm::vec3(0.0f)) << points.size() << " points";
    }
}

} // namespace
} // namespace ExpansionMap
