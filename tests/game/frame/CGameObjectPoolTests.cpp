/*
 * Pins down how CGameObjectPool creates, hands out and takes back copies of a template. Copies are
 * made in batches of the size given to the constructor; pop makes another batch when the stock is
 * empty, while pop_limited returns null. A copy stays a child of the pool's parent after it is
 * handed out, so childCount tells how many were made and size how many are still in stock. The
 * later tests cover templates loaded by path and what happens when the parent is destroyed or was
 * null from the start.
 */
#include "game/frame/CGameObjectPool.h"

#include <gtest/gtest.h>

#include <set>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

class CGameObjectPoolTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = lumar::GameObject::Create("PoolRoot");
        source = lumar::GameObject::Create("bubble");
        source->SetActive(false);
    }

    // Constructed with the fixture, so it exists before SetUp creates the first object. The raw
    // pointers below do not own their objects.
    lumar::TestDriver driver;
    lumar::GameObject* root = nullptr;
    lumar::GameObject* source = nullptr;
};

TEST_F(CGameObjectPoolTests, FirstBatchIsMadeInactiveUnderTheParent)
{
    // SetUp leaves the source inactive. It is activated here so that inactive copies can only be
    // the pool's doing.
    source->SetActive(true);
    CGameObjectPool pool(3, *source, &root->transform());
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(root->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(root->transform().GetChild(i)->gameObject().activeSelf());
    }
}

TEST_F(CGameObjectPoolTests, PopGrowsByOneBatchWhenEmpty)
{
    CGameObjectPool pool(3, *source, &root->transform());
    std::set<lumar::GameObject*> taken;
    for (int i = 0; i < 4; ++i)
    {
        // The set drops repeats, so a size of 4 proves that four different objects were handed
        // out.
        taken.insert(pool.pop());
    }
    EXPECT_EQ(taken.size(), 4u);
    // The fourth pop finds no stock and makes 3 more: 6 made, 4 taken, 2 left.
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(root->transform().childCount(), 6);
}

TEST_F(CGameObjectPoolTests, PopLimitedNeverGrows)
{
    CGameObjectPool pool(2, *source, &root->transform());
    EXPECT_NE(pool.pop_limited(), nullptr);
    EXPECT_NE(pool.pop_limited(), nullptr);
    EXPECT_EQ(pool.pop_limited(), nullptr);
    EXPECT_EQ(root->transform().childCount(), 2);
    EXPECT_NE(pool.pop(), nullptr); // pop still grows
}

TEST_F(CGameObjectPoolTests, ObjectsComeBackLastInFirstOut)
{
    CGameObjectPool pool(3, *source, &root->transform());
    lumar::GameObject* a = pool.pop();
    lumar::GameObject* b = pool.pop();
    pool.push(a);
    pool.push(b);
    EXPECT_EQ(pool.pop(), b);
    EXPECT_EQ(pool.pop(), a);
}

TEST_F(CGameObjectPoolTests, DuplicatePushIsIgnoredSoNoObjectIsHandedOutTwice)
{
    CGameObjectPool pool(1, *source, &root->transform());
    lumar::GameObject* a = pool.pop();
    pool.push(a);
    pool.push(a);
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.pop(), a);
    // The second push added nothing, so the stock is empty again and this pop has to make a new
    // copy.
    EXPECT_NE(pool.pop(), a);
}

TEST_F(CGameObjectPoolTests, WrapperTemplateHoldsTheTemplateCopyAtLocalZero)
{
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "lumar_frame_pool_content";
    std::filesystem::create_directories(content / "Prefabs/fish");
    std::ofstream(content / "Prefabs/fish/fish_01.prefab.json") << R"({"name": "fish_01"})";
    lumar::Resources::SetContentRoot(content);
    lumar::GameObject* wrapper = lumar::GameObject::Create("fish_wrapper");
    {
        // The inner block ends the pool's life before the content root is reset and the directory
        // removed.
        CGameObjectPool pool(2, "Prefabs/fish/fish_01", &root->transform(), wrapper);
        lumar::GameObject* handed = pool.pop();
        ASSERT_NE(handed, nullptr);
        // The object handed out is the wrapper's copy, named after the last part of the path plus
        // "_base"; the loaded template sits below it as its single child.
        EXPECT_EQ(handed->name(), "fish_01_base");
        EXPECT_EQ(handed->transform().parent(), &root->transform());
        ASSERT_EQ(handed->transform().childCount(), 1);
        EXPECT_EQ(handed->transform().GetChild(0)->localPosition(), glm::vec3(0.0f));
        EXPECT_FALSE(handed->activeSelf());
    }
    lumar::Resources::SetContentRoot({});
    std::filesystem::remove_all(content);
}

TEST_F(CGameObjectPoolTests, MissingResourceWithTheCheckingConstructorThrows)
{
    try
    {
        CGameObjectPool pool(2, "Prefabs/does/not/exist", &root->transform(), source);
        // Reached only if the constructor returns normally; it ends the test as failed.
        FAIL() << "no error for a missing template";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Invalid reousrce path : Prefabs/does/not/exist");
    }
}

TEST_F(CGameObjectPoolTests, PoolWhoseParentIsDestroyedRefusesToMakeMore)
{
    CGameObjectPool pool(2, *source, &root->transform());
    lumar::GameObject* kept = pool.pop();
    ASSERT_NE(kept, nullptr);
    lumar::GameObject::Destroy(root);
    // The frame is stepped before the pool is used again, so that the destruction has taken
    // effect.
    driver.Step(1);

    // Capturing starts after the destruction, so the message looked for must come from the pops
    // below.
    lumar::testing::LogCapture log;
    EXPECT_EQ(pool.pop(), nullptr); // the remaining copy went with the parent
    EXPECT_EQ(pool.pop(), nullptr); // and no new one is made under the freed parent
    EXPECT_EQ(pool.pop_limited(), nullptr);
    EXPECT_TRUE(log.Contains("its parent is destroyed"));
    EXPECT_EQ(pool.size(), 0u);
}

TEST_F(CGameObjectPoolTests, PoolAtTheSceneRootKeepsMakingCopies)
{
    // A null parent given at construction means the scene root and must not be mistaken for a
    // parent that was destroyed. With a batch of 1, the second pop has to grow the pool.
    CGameObjectPool pool(1, *source, nullptr);
    EXPECT_NE(pool.pop(), nullptr);
    EXPECT_NE(pool.pop(), nullptr);
}

} // namespace
} // namespace ExpansionMap
