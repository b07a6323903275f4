/*
 * Drives scene loads and unloads through a TestDriver, one frame per Step. The fixture registers
 * scenes whose callbacks fill them with objects, and Recorder components write their lifecycle
 * calls into the shared journal. A test requests a load or unload, steps, then checks the objects,
 * the active scene and the journal. Requests for registered scenes take effect during the next
 * Step, so some tests also check the state in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "tests/engine/core/Recorder.h"

using namespace lumar;
using lumar::testing::Recorder;
using Journal = std::vector<std::string>;

namespace
{
class SceneFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The second argument is the build index: LoadScene(1) below reaches "game" through it,
        // while "overlay", registered with -1, is loaded by name.
        SceneManager::Register("boot", 0,
                               [this](Scene&)
                               { GameObject::Create("BootRoot")->AddComponent<Recorder>("boot", &journal); });
        SceneManager::Register("game", 1,
                               [this](Scene&)
                               { GameObject::Create("GameRoot")->AddComponent<Recorder>("game", &journal); });
        SceneManager::Register("overlay", -1, [](Scene&) { GameObject::Create("OverlayRoot"); });
    }
    Journal journal; // outlives the driver, whose shutdown still reports
    TestDriver driver;
};

class Seeker : public Component
{
public:
    // Notes whether a Recorder can be found at the very moment of waking. The "ordered" scene
    // creates its Recorder after this component, so the result tells whether setup finished before
    // the first Awake.
    void Awake() override { found = GameObject::FindObjectOfType<Recorder>() != nullptr; }
    bool found = false;
};

class UnloadWaiter : public Component
{
public:
    // The name is taken by value so that it lives in the coroutine frame. A reference would dangle
    // after the first suspension, because the caller passes a temporary string built from a
    // literal.
    Routine UnloadAndWait(std::string name)
    {
        AsyncOperation op = SceneManager::UnloadSceneAsync(name);
        co_await op;
        doneAtFrame = Time::frameCount();
    }
    // Stays -1 until the await has resumed, a value no expected frame number can match.
    int doneAtFrame = -1;
};
} // namespace

TEST_F(SceneFixture, SingleLoadReplacesScenesButKeepsPersistentObjects)
{
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>("keep", &journal);
    GameObject::DontDestroyOnLoad(keeper);
    GameObject* loose = GameObject::Create("Loose");
    // A weak handle can be asked after the load whether the object is gone; the raw pointer could
    // not.
    Weak<GameObject> looseWeak(loose);

    int loadedEvents = 0;
    std::string lastLoaded;
    SceneManager::AddSceneLoadedListener([&](Scene& s, LoadSceneMode)
                                         { ++loadedEvents, lastLoaded = s.name(); });

    ASSERT_TRUE(SceneManager::LoadScene("boot"));
    EXPECT_EQ(GameObject::Find("BootRoot"), nullptr) << "loads happen at the next frame start";
    driver.Step();
    EXPECT_FALSE(looseWeak) << "objects of the replaced scene are destroyed";
    EXPECT_NE(GameObject::Find("BootRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "boot");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    EXPECT_EQ(lastLoaded, "boot");

    // Drops what the first load and frame wrote, so the list compared below starts with the
    // teardown of "boot".
    journal.clear();
    ASSERT_TRUE(SceneManager::LoadScene(1));
    driver.Step();
    EXPECT_EQ(GameObject::Find("BootRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(loadedEvents, 2);
    // Old scene torn down, new one awake, then the frame runs for everyone alive.
    EXPECT_EQ(journal, (Journal{"boot:OnDisable", "boot:OnDestroy", "game:Awake", "game:OnEnable",
                                "game:Start", "keep:Update", "game:Update", "keep:LateUpdate",
                                "game:LateUpdate", "keep:OnEndOfFrame", "game:OnEndOfFrame"}));
}

TEST_F(SceneFixture, AdditiveLoadKeepsActiveSceneAndPutsObjectsInTheNewOne)
{
    SceneManager::LoadScene("game");
    driver.Step();
    AsyncOperation op = SceneManager::LoadSceneAsync("overlay", LoadSceneMode::Additive);
    EXPECT_FALSE(op.isDone());
    driver.Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "game");
    GameObject* overlayRoot = GameObject::Find("OverlayRoot");
    ASSERT_NE(overlayRoot, nullptr);
    EXPECT_EQ(overlayRoot->scene()->name(), "overlay");
    // A new object goes to the active scene, not to the one loaded last.
    EXPECT_EQ(GameObject::Create("New")->scene()->name(), "game");
}

TEST_F(SceneFixture, UnloadSceneAsyncCompletesNextFrameAndCanBeAwaited)
{
    SceneManager::LoadScene("game");
    // Both requests wait for the same Step and are carried out in order. Reversed, the single load
    // would replace the overlay and leave one scene instead of two.
    SceneManager::LoadScene("overlay", LoadSceneMode::Additive);
    driver.Step();
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    GameObject* holder = GameObject::Create("Holder");
    // The waiting coroutine belongs to this object's component, so the object is kept independent
    // of scene changes.
    GameObject::DontDestroyOnLoad(holder);
    auto& waiter = holder->AddComponent<UnloadWaiter>();
    std::vector<std::string> unloaded;
    SceneManager::AddSceneUnloadedListener([&](const std::string& name) { unloaded.push_back(name); });

    // One Step has to carry out the unload and also resume the waiter: with a start frame of 5,
    // the waiter must record 6.
    const int startFrame = Time::frameCount();
    waiter.StartCoroutine(waiter.UnloadAndWait("overlay"));
    driver.Step();
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"overlay"}));
    EXPECT_EQ(waiter.doneAtFrame, startFrame + 1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    EXPECT_TRUE(SceneManager::UnloadSceneAsync("nowhere").isDone()) << "unknown scene: done at once";
}

TEST_F(SceneFixture, UnloadingTheActiveSceneMovesActiveToAnother)
{
    SceneManager::LoadScene("game");
    SceneManager::LoadScene("overlay", LoadSceneMode::Additive);
    driver.Step();
    SceneManager::UnloadSceneAsync("game");
    driver.Step();
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "overlay");
    // This removes the last loaded scene. There must still be an active scene afterwards, or new
    // objects would have no scene to go to.
    SceneManager::UnloadSceneAsync("overlay");
    driver.Step();
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr) << "an empty scene takes over";
    EXPECT_NE(GameObject::Create("StillWorks"), nullptr);
}

TEST_F(SceneFixture, UnknownScenesAreRefused)
{
    EXPECT_FALSE(SceneManager::LoadScene("missing"));
    EXPECT_FALSE(SceneManager::LoadScene(42));
    // The operation for an unknown name is already done, so code that awaits it is not left
    // waiting for a load that cannot happen.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("missing").isDone());
}

TEST_F(SceneFixture, SceneObjectsAllExistBeforeTheFirstAwake)
{
    Seeker* seeker = nullptr;
    SceneManager::Register("ordered", -1,
                           [&](Scene&)
                           {
                               seeker = &GameObject::Create("First")->AddComponent<Seeker>();
                               EXPECT_TRUE(journal.empty()) << "nothing wakes during setup";
                               GameObject::Create("Second")->AddComponent<Recorder>("second", &journal);
                           });
    SceneManager::LoadScene("ordered");
    driver.Step();
    // A null pointer here means the scene callback did not run; stopping now avoids dereferencing
    // it below.
    ASSERT_NE(seeker, nullptr);
    EXPECT_TRUE(seeker->found) << "Awake of the first object sees objects made after it";
    // Seeker writes nothing to the journal, so the first entry is the Recorder's Awake.
    EXPECT_EQ(journal.front(), "second:Awake");
}
