/*
 * Tests the Transform hierarchy: path lookup, re-parenting, conversions between local and world
 * space, Euler angles, LookAt, sibling order and change tracking. Objects are created under a
 * TestDriver, posed through their transforms, and compared with hand-computed or modelled results.
 * Change tracking gets the most attention: a change to a node must show up in the change count and
 * flag of descendants looked at since their last change. One test checks this against a simple
 * model over thousands of random operations.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"

using namespace lumar;

namespace
{
::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f)
{
    // Components are compared one by one with an absolute tolerance, so callers pass a wider eps
    // where longer matrix chains add rounding error.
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
    // Switching off the middle node makes the lookup pass through an inactive object and end at
    // one that is inactive in the hierarchy.
    b->SetActive(false);
    EXPECT_EQ(root->transform().Find("a/b/c"), &c->transform());
    EXPECT_EQ(root->transform().Find("a"), &a->transform());
    // A path that matches partway gives null, not the deepest node reached.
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

    // Keeping the world pose means new local values. The world offset from the parent is (-9, 2,
    // 3); undoing the 90 degree turn and the scale of 2 gives local position (-1.5, 1, -4.5) and
    // local scale 0.5.
    ASSERT_TRUE(child->transform().SetParent(&parent->transform(), true));
    EXPECT_TRUE(Near(child->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(child->transform().forward(), {0, 0, 1}));

    GameObject* other = GameObject::Create("Other");
    other->transform().SetLocalPosition({1, 0, 0});
    ASSERT_TRUE(other->transform().SetParent(&parent->transform(), false));
    // Exact comparison is fine here, as the local values are kept and not recomputed.
    EXPECT_EQ(other->transform().localPosition(), glm::vec3(1, 0, 0));
    // Parent turned 90 degrees about Y maps local +X to world -Z, scaled by 2.
    EXPECT_TRUE(Near(other->transform().position(), {10, 0, -2}));

    // The child already hangs below this parent, so accepting the call would close a loop and
    // walks towards the root would not end. The refusal must also leave the old parent in place.
    EXPECT_FALSE(parent->transform().SetParent(&child->transform())) << "a cycle is refused";
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST(Transform, PointsAndDirectionsRoundTrip)
{
    TestDriver driver;
    GameObject* p = GameObject::Create("P");
    p->transform().SetLocalPosition({3, -1, 2});
    p->transform().SetLocalEulerAngles({30, 45, 10});
    // An uneven scale above a rotated child shears the child's world matrix. No single position,
    // rotation and scale can describe that, so the inverse has to undo the whole chain.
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
    // glm matrices are indexed by column, so this compares the product with the identity one
    // column at a time, using the first three components.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(glm::vec3(identity[i]), glm::vec3(glm::mat4(1.0f)[i]), 1e-4f));

    // SetPosition takes a world position and so has to convert it through the rotated and scaled
    // parent; reading it back checks that conversion.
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
        // The angles are set, read back and set again, then compared with a second object that got
        // the original angles once. Comparing axes avoids failing on a different triple for the
        // same rotation.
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
    // With a pitch of 10, far from the 90 degree point where yaw and roll merge, the triple itself
    // has to come back.
    EXPECT_TRUE(Near(t.localEulerAngles(), {10, 20, 30}, 1e-3f));
}

TEST(Transform, LookAtTurnsForwardToTarget)
{
    TestDriver driver;
    Transform& t = GameObject::Create("Eye")->transform();
    t.SetPosition({1, 1, 1});
    t.LookAt(glm::vec3(1, 1, 11));
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    // From (1, 1, 1) to (-4, 1, 1) the offset is (-5, 0, 0), which normalises to -X.
    t.LookAt(glm::vec3(-4, 1, 1));
    EXPECT_TRUE(Near(t.forward(), {-1, 0, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
    // The direction is now parallel to the world up axis, where a cross product of the two is zero
    // and gives no right axis.
    t.LookAt(glm::vec3(1, 10, 1)); // straight up: still a valid rotation
    EXPECT_TRUE(Near(t.forward(), {0, 1, 0}));
}

TEST(Transform, ChangeCounterFollowsOwnAndAncestorChanges)
{
    TestDriver driver;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    GameObject* other = GameObject::Create("O");
    // Reading the count is itself a look at the node, so the parent's move after it has to be
    // reported.
    const auto childBefore = child->transform().changeCount();
    const auto otherBefore = other->transform().changeCount();
    parent->transform().SetLocalPosition({0, 5, 0});
    EXPECT_GT(child->transform().changeCount(), childBefore);
    EXPECT_EQ(other->transform().changeCount(), otherBefore);
    EXPECT_TRUE(Near(child->transform().position(), {0, 5, 0})) << "cached world matrix is refreshed";
    // Clearing the flag first ensures that the flag seen below comes from the parent's rotation
    // and not from the earlier move.
    child->transform().ClearChanged();
    parent->transform().Rotate({0, 1, 0}, 90.0f);
    EXPECT_TRUE(child->transform().hasChanged());
}

// Changes stop at the parts of a subtree nobody looked at since their last change. Against a plain
// model of the hierarchy, over random moves, re-parentings and looks at random nodes: every look at
// a node whose own or any ancestor's pose changed since that node was last looked at sees a new
// change count and its changed flag set, and world positions are always those of the chain.
TEST(Transform, ChangesReachEveryNodeLookedAtWhateverWasLookedAtBetween)
{
    TestDriver driver;
    constexpr int kNodes = 12;
    // The fixed seed, and a plain modulo instead of a library distribution, give the same sequence
    // on each platform, so a reported round and node can be reproduced.
    std::mt19937 random(7);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<GameObject*> nodes;
    std::vector<int> parentOf(kNodes, -1);
    std::vector<glm::vec3> local(kNodes, glm::vec3(0.0f));
    for (int i = 0; i < kNodes; ++i)
    {
        // pick(i) returns 0 to i-1, so the parent has already been created. Node 0 is handled
        // apart, since pick(0) would divide by zero.
        parentOf[i] = i == 0 ? -1 : pick(i); // a tree: parents come first
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        nodes.push_back(GameObject::Create("n" + std::to_string(i),
                                           parentOf[i] < 0 ? nullptr : &nodes[parentOf[i]]->transform()));
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
    }
    // The model: a step counter, the step of each node's own last change, the step each node was
    // last looked at, and what the look saw.
    long step = 0;
    // A lookedAt of -1 means the node has not been looked at yet, and countSeen holds nothing to
    // compare with until it has.
    std::vector<long> changedAt(kNodes, 0), lookedAt(kNodes, -1);
    std::vector<std::uint64_t> countSeen(kNodes, 0);
    // Walks from the node to its root looking for a change newer than the last look: seen at step
    // 8 with a grandparent moved at step 10 gives true. Using the current parents is enough,
    // because re-parenting stamps the node itself and so covers its old ancestors.
    auto changedSinceLook = [&](int i)
    {
        for (int a = i; a >= 0; a = parentOf[a])
            if (changedAt[a] > lookedAt[i])
                return true;
        return false;
    };
    // The walk starts at the node itself, so a node counts as below itself and is not picked as
    // its own parent.
    auto isBelow = [&](int node, int ancestor)
    {
        for (int a = node; a >= 0; a = parentOf[a])
            if (a == ancestor)
                return true;
        return false;
    };
    // This test sets no rotation or scale, so a world position is the plain sum of the local
    // positions up the chain.
    auto worldOf = [&](int i)
    {
        glm::vec3 p(0.0f);
        for (int a = i; a >= 0; a = parentOf[a])
            p += local[a];
        return p;
    };
    for (int round = 0; round < 4000; ++round)
    {
        // Raised before the operation, so changes are stamped from 1 upwards, above the initial 0,
        // and a look and a change cannot share a step.
        ++step;
        const int i = pick(kNodes);
        Transform& t = nodes[i]->transform();
        switch (pick(5))
        {
        case 0: // move
            // The random position may equal the current one. The model still stamps a change, so
            // the transform must count setting the same value as a change too.
            local[i] = glm::vec3(static_cast<float>(pick(9)), static_cast<float>(pick(9)), 0.0f);
            t.SetLocalPosition(local[i]);
            changedAt[i] = step;
            break;
        case 1: // re-parent, keeping the local values
        {
            // Gives -1 to 11, where -1 stands for no parent.
            const int to = pick(kNodes + 1) - 1;
            if ((to >= 0 && isBelow(to, i)) || to == parentOf[i])
                break; // refused, or no change
            ASSERT_TRUE(t.SetParent(to < 0 ? nullptr : &nodes[to]->transform(), false));
            parentOf[i] = to;
            changedAt[i] = step;
            break;
        }
        case 2: // look at the change count
        {
            const std::uint64_t count = t.changeCount();
            // Checked in both directions: the count must differ after a change to the node or an
            // ancestor, and must stay the same without one.
            if (lookedAt[i] >= 0 && changedSinceLook(i))
            {
                ASSERT_NE(count, countSeen[i]) << "round " << round << ", node " << i;
            }
            if (lookedAt[i] >= 0 && !changedSinceLook(i))
            {
                ASSERT_EQ(count, countSeen[i]) << "round " << round << ", node " << i;
            }
            // The model's record is updated after the checks, because changedSinceLook still needs
            // the previous look.
            countSeen[i] = count;
            lookedAt[i] = step;
            break;
        }
        // Reading the position is deliberately not entered in the model as a look. It refreshes
        // cached matrices, and that must not hide a pending change from the count or the flag.
        case 3: // look at the world position
            ASSERT_TRUE(Near(t.position(), worldOf(i))) << "round " << round << ", node " << i;
            break;
        case 4: // follow the changed flag
            // Only this direction holds: a look at the count in case 2 moves lookedAt forward
            // without clearing the flag, so the flag may be set with no change since the last
            // look.
            if (lookedAt[i] >= 0 && changedSinceLook(i))
            {
                ASSERT_TRUE(t.hasChanged()) << "round " << round << ", node " << i;
            }
            t.ClearChanged();
            // Clearing counts as a look, so the count is read again to give case 2 a matching
            // baseline.
            countSeen[i] = t.changeCount();
            lookedAt[i] = step;
            break;
        }
    }
}

// Children looked at, then taken away by destruction or re-parenting: a later change of the parent
// still reaches every child looked at that stays, wherever it stands among its siblings.
TEST(Transform, ChangesReachLookedAtChildrenAfterSiblingsLeave)
{
    struct Case
    {
        const char* name;
        bool destroy; // otherwise re-parented to the root
    };
    for (const Case& c : {Case{"destroyed", true}, Case{"re-parented", false}})
    {
        SCOPED_TRACE(c.name);
        // A driver per case, so that the second case does not meet objects left by the first.
        TestDriver driver;
        GameObject* parent = GameObject::Create("P");
        std::vector<GameObject*> children;
        for (int i = 0; i < 4; ++i)
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
            children.push_back(GameObject::Create("C" + std::to_string(i), &parent->transform()));
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
        for (GameObject* child : children)
            child->transform().ClearChanged();
        if (c.destroy)
        {
            // Taking out children 0 and 2 shifts the others from places 1 and 3 to 0 and 1, so
            // tracking tied to old sibling places would miss them.
            GameObject::Destroy(children[0]);
            GameObject::Destroy(children[2]);
            // Destruction is carried out during the Step, whereas the re-parenting below takes
            // effect at once.
            driver.Step();
        }
        else
        {
            children[0]->transform().SetParent(nullptr, false);
            children[2]->transform().SetParent(nullptr, false);
        }
        // Cleared again so that the flags checked below can only come from the parent's move.
        for (int i : {1, 3})
            children[i]->transform().ClearChanged();
        parent->transform().SetLocalPosition({0, 5, 0});
        for (int i : {1, 3})
        {
            EXPECT_TRUE(children[i]->transform().hasChanged()) << "child " << i;
            EXPECT_TRUE(Near(children[i]->transform().position(), {0, 5, 0})) << "child " << i;
        }
    }
}

TEST(Transform, SetLocalPoseKeepsNullValuesAndMarksTheSubtreeOnce)
{
    TestDriver driver;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    parent->transform().SetLocalPosition({1, 2, 3});
    parent->transform().SetLocalScale({2, 2, 2});
    // Read after the parent's setup, so those changes are not part of the difference measured
    // below.
    const auto before = child->transform().changeCount();
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // A quaternion scaled by 3 stands for the same rotation but has length 3. Stored as it is, it
    // would distort matrices built from it.
    const glm::quat unnormalised = turn * 3.0f;
    parent->transform().SetLocalPose(nullptr, &unnormalised, nullptr);
    // One call must raise the count by exactly one, however many of the three values it sets.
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
    // The order becomes c, a, b, which puts the first child at index 1.
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), kids[2]);
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, giving a, b, c again; GetChild past the
    // end returns null instead.
    kids[2]->SetSiblingIndex(99);
    EXPECT_EQ(root->transform().GetChild(2), kids[2]);
    EXPECT_EQ(root->transform().GetChild(3), nullptr);
    EXPECT_EQ(root->transform().childCount(), 3);
}
