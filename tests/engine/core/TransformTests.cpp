#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"

using namespace lumar;

namespace
{
::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f)
{
    if (glm::all(glm::epsilonEqual(a, b, eps)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}
} // namespace

TEST(Transform, ChildPathsFindNestedChildrenInactiveIncluded)
{
    TestDriver driver;
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    b->SetActive(false);
    EXPECT_EQ(root->transform().Find("a/b/c"), &c->transform());
    EXPECT_EQ(root->transform().Find("a"), &a->transform());
    EXPECT_EQ(root->transform().Find("a/x"), nullptr);
    EXPECT_EQ(root->transform().Find("b"), nullptr) << "only direct children match the first segment";
    EXPECT_EQ(&c->transform().root(), &root->transform());
    EXPECT_TRUE(c->transform().IsChildOf(root->transform()));
    EXPECT_FALSE(root->transform().IsChildOf(c->transform()));
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalValuesOnRequest)
{
    TestDriver driver;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child");
    child->transform().SetLocalPosition({1, 2, 3});

    ASSERT_TRUE(child->transform().SetParent(&parent->transform(), true));
    EXPECT_TRUE(Near(child->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(child->transform().forward(), {0, 0, 1}));

    GameObject* other = GameObject::Create("Other");
    other->transform().SetLocalPosition({1, 0, 0});
    ASSERT_TRUE(other->transform().SetParent(&parent->transform(), false));
    EXPECT_EQ(other->transform().localPosition(), glm::vec3(1, 0, 0));
    // Parent turned 90 degrees about Y maps local +X to world -Z, scaled by 2.
    EXPECT_TRUE(Near(other->transform().position(), {10, 0, -2}));

    EXPECT_FALSE(parent->transform().SetParent(&child->transform())) << "a cycle is refused";
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST(Transform, PointsAndDirectionsRoundTrip)
{
    TestDriver driver;
    GameObject* p = GameObject::Create("P");
    p->transform().SetLocalPosition({3, -1, 2});
    p->transform().SetLocalEulerAngles({30, 45, 10});
    p->transform().SetLocalScale({1, 2, 3});
    GameObject* c = GameObject::Create("C", &p->transform());
    c->transform().SetLocalPosition({0.5f, 1, -2});
    c->transform().SetLocalEulerAngles({0, -20, 5});

    const glm::vec3 point(4, 5, -6);
    EXPECT_TRUE(
        Near(c->transform().InverseTransformPoint(c->transform().TransformPoint(point)), point, 1e-3f));
    EXPECT_TRUE(Near(c->transform().InverseTransformDirection(c->transform().TransformDirection(point)),
                     point, 1e-3f));
    EXPECT_TRUE(Near(c->transform().TransformPoint({0, 0, 0}), c->transform().position()));
    const glm::mat4 identity = c->transform().localToWorldMatrix() * c->transform().worldToLocalMatrix();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(glm::vec3(identity[i]), glm::vec3(glm::mat4(1.0f)[i]), 1e-4f));

    c->transform().SetPosition({7, 8, 9});
    EXPECT_TRUE(Near(c->transform().position(), {7, 8, 9}, 1e-3f));
}

TEST(Transform, EulerAnglesRoundTripAndAxesFollowRotation)
{
    TestDriver driver;
    Transform& t = GameObject::Create("T")->transform();
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {45, 0, 0}, {350, 180, 15}, {0, 0, 270}};
    for (const auto& e : cases)
    {
        t.SetLocalEulerAngles(e);
        const glm::vec3 back = t.localEulerAngles();
        t.SetLocalEulerAngles(back);
        // Same rotation either way (angles may come back in an equivalent form).
        Transform& u = GameObject::Create("U")->transform();
        u.SetLocalEulerAngles(e);
        EXPECT_TRUE(Near(t.forward(), u.forward())) << e.x << "," << e.y << "," << e.z;
        EXPECT_TRUE(Near(t.up(), u.up())) << e.x << "," << e.y << "," << e.z;
    }
    t.SetLocalEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.right(), {0, 0, -1}));
    t.SetLocalEulerAngles({10, 20, 30});
    EXPECT_TRUE(Near(t.localEulerAngles(), {10, 20, 30}, 1e-3f));
}

TEST(Transform, LookAtTurnsForwardToTarget)
{
    TestDriver driver;
    Transform& t = GameObject::Create("Eye")->transform();
    t.SetPosition({1, 1, 1});
    t.LookAt(glm::vec3(1, 1, 11));
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    t.LookAt(glm::vec3(-4, 1, 1));
    EXPECT_TRUE(Near(t.forward(), {-1, 0, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
    t.LookAt(glm::vec3(1, 10, 1)); // straight up: still a valid rotation
    EXPECT_TRUE(Near(t.forward(), {0, 1, 0}));
}

TEST(Transform, ChangeCounterFollowsOwnAndAncestorChanges)
{
    TestDriver driver;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    GameObject* other = GameObject::Create("O");
    const auto childBefore = child->transform().changeCount();
    const auto otherBefore = other->transform().changeCount();
    parent->transform().SetLocalPosition({0, 5, 0});
    EXPECT_GT(child->transform().changeCount(), childBefore);
    EXPECT_EQ(other->transform().changeCount(), otherBefore);
    EXPECT_TRUE(Near(child->transform().position(), {0, 5, 0})) << "cached world matrix is refreshed";
    child->transform().hasChanged = false;
    parent->transform().Rotate({0, 1, 0}, 90.0f);
    EXPECT_TRUE(child->transform().hasChanged);
}

TEST(Transform, SetLocalPoseKeepsNullValuesAndMarksTheSubtreeOnce)
{
    TestDriver driver;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    parent->transform().SetLocalPosition({1, 2, 3});
    parent->transform().SetLocalScale({2, 2, 2});
    const auto before = child->transform().changeCount();
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const glm::quat unnormalised = turn * 3.0f;
    parent->transform().SetLocalPose(nullptr, &unnormalised, nullptr);
    EXPECT_EQ(child->transform().changeCount(), before + 1);
    EXPECT_TRUE(Near(parent->transform().localPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(parent->transform().localScale(), {2, 2, 2}));
    EXPECT_NEAR(glm::length(parent->transform().localRotation()), 1.0f, 1e-5f)
        << "stored rotation is normalised";
    EXPECT_TRUE(Near(parent->transform().forward(), turn * glm::vec3(0, 0, 1)));
}

TEST(Transform, SiblingIndexReordersChildren)
{
    TestDriver driver;
    GameObject* root = GameObject::Create("Root");
    Transform* kids[3];
    for (int i = 0; i < 3; ++i)
        kids[i] = &GameObject::Create(std::string(1, char('a' + i)), &root->transform())->transform();
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), kids[2]);
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 1);
    kids[2]->SetSiblingIndex(99);
    EXPECT_EQ(root->transform().GetChild(2), kids[2]);
    EXPECT_EQ(root->transform().GetChild(3), nullptr);
    EXPECT_EQ(root->transform().childCount(), 3);
}
