/*
 * Steps GameObjects and components through frames with a TestDriver and checks which callbacks
 * arrive, in what order and in which frame. Most tests attach a Recorder to a local journal, act,
 * then compare the journal through Take, which also empties it, so a comparison covers just the
 * events since the previous Take. Small helper components supply what a Recorder can't: spawning,
 * throwing, counting, or destroying and creating objects inside callbacks. Weak references show
 * whether an object is really gone once the driver has stepped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Weak.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/LogCapture.h"

using namespace lumar;
using lumar::testing::Recorder;
using Journal = std::vector<std::string>;

namespace
{
// Swapping with an empty local hands over the events and leaves the journal empty in one go. Tests
// that ignore the result use it to drop setup events before the part they check.
Journal Take(Journal& j)
{
    Journal out;
    out.swap(j);
    return out;
}

// Adds a Recorder to a new object during its own Update, once.
class Spawner : public Component
{
public:
    explicit Spawner(Journal* j) : journal(j) {}
    void Update() override
    {
        // Without this flag each Update would add another object, and the second frame's journal
        // would hold a further "s:Awake" and "s:OnEnable".
        if (!spawned)
        {
            spawned = true;
            GameObject::Create("Spawned")->AddComponent<Recorder>("s", journal);
        }
    }
    Journal* journal;
    bool spawned = false;
};

// Throws in every Update, so the number of logged exceptions equals the number of frames stepped.
class Thrower : public Component
{
public:
    void Update() override { throw std::runtime_error("boom in update"); }
};

// Counts its own updates, and doubles as a plain component type for the lookup tests.
class Counter : public Component
{
public:
    void Update() override { ++updates; }
    int updates = 0;
};
} // namespace

TEST(Lifecycle, CallbacksRunInOrderFromCreationToDestruction)
{
    Journal j; // outlives the driver, whose shutdown still reports
    TestDriver driver;
    GameObject* go = GameObject::Create("A");
    auto& r = go->AddComponent<Recorder>("a", &j);
    // No frame has run yet: on an active object, Awake and OnEnable run inside AddComponent, while
    // Start waits for the next frame.
    EXPECT_EQ(Take(j), (Journal{"a:Awake", "a:OnEnable"}));

    driver.Step();
    EXPECT_EQ(Take(j), (Journal{"a:Start", "a:Update", "a:LateUpdate", "a:OnEndOfFrame"}));
    driver.Step();
    // Start is missing here because it runs once, just before the first Update.
    EXPECT_EQ(Take(j), (Journal{"a:Update", "a:LateUpdate", "a:OnEndOfFrame"}));

    r.SetEnabled(false);
    driver.Step();
    r.SetEnabled(true);
    // The step between the two switches adds nothing, so a disabled component gets no frame
    // callbacks. OnEnable is reported by SetEnabled itself, before another step, and Start does
    // not run a second time.
    EXPECT_EQ(Take(j), (Journal{"a:OnDisable", "a:OnEnable"}));

    GameObject::Destroy(go);
    EXPECT_TRUE(Take(j).empty()) << "destruction waits for the end of the frame";
    // The object still exists at this point because its destruction is pending, so a Weak can
    // still be made from it. The next step is what clears it.
    Weak<GameObject> weak(go);
    driver.Step();
    EXPECT_EQ(Take(j), (Journal{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(weak);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate)
{
    Journal j; // outlives the driver, whose shutdown still reports
    TestDriver driver;
    GameObject::Create("Spawner")->AddComponent<Spawner>(&j);
    driver.Step();
    // The spawner adds its Recorder in the middle of Update. Awake and OnEnable run at once, but
    // the newcomer is left out of the rest of this frame: no LateUpdate and no OnEndOfFrame.
    EXPECT_EQ(Take(j), (Journal{"s:Awake", "s:OnEnable"}));
    driver.Step();
    EXPECT_EQ(Take(j), (Journal{"s:Start", "s:Update", "s:LateUpdate", "s:OnEndOfFrame"}));
}

TEST(Lifecycle, InactiveObjectsAreNotAwakenedNorUpdatedUntilActivated)
{
    Journal j; // outlives the driver, whose shutdown still reports
    TestDriver driver;
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Recorder>("c", &j);
    driver.Step(3);
    // Three frames without a single entry: an inactive ancestor holds back Awake as well, not just
    // Start and Update.
    EXPECT_TRUE(j.empty());
    // activeSelf is the child's own flag and ignores the parent, while activeInHierarchy also
    // needs every ancestor to be active.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // The Awake that was held back runs inside SetActive on the parent, followed by OnEnable,
    // before any further step.
    EXPECT_EQ(Take(j), (Journal{"c:Awake", "c:OnEnable"}));
    driver.Step();
    EXPECT_EQ(Take(j), (Journal{"c:Start", "c:Update", "c:LateUpdate", "c:OnEndOfFrame"}));

    parent->SetActive(false);
    driver.Step();
    EXPECT_EQ(Take(j), (Journal{"c:OnDisable"}));
}

TEST(Lifecycle, DisabledComponentGetsAwakeButNoStartUntilEnabled)
{
    Journal j; // outlives the driver, whose shutdown still reports
    TestDriver driver;
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto& r = go->AddComponent<Recorder>("a", &j);
    // Disabling the component while its object is inactive means it has had no callback yet.
    // Activating the object then gives Awake alone, since Awake depends on the object being active
    // and OnEnable and Start also on the component being enabled.
    r.SetEnabled(false);
    go->SetActive(true);
    driver.Step();
    EXPECT_EQ(Take(j), (Journal{"a:Awake"}));
    r.SetEnabled(true);
    driver.Step();
    EXPECT_EQ(Take(j), (Journal{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:OnEndOfFrame"}));
}

TEST(Lifecycle, ReparentingUnderInactiveParentDisablesAndBackEnables)
{
    Journal j; // outlives the driver, whose shutdown still reports
    TestDriver driver;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a", &j);
    Take(j);
    // Only the parent changes here, not any active flag of the object itself. The callback still
    // comes at once, without a step, because the object stops being active in its hierarchy.
    go->transform().SetParent(&hidden->transform());
    EXPECT_EQ(Take(j), (Journal{"a:OnDisable"}));
    // A null parent moves the object back to the top level, where no inactive ancestor holds it.
    go->transform().SetParent(nullptr);
    EXPECT_EQ(Take(j), (Journal{"a:OnEnable"}));
}

TEST(Lifecycle, DestroyingParentDestroysChildrenAndRemovedComponentGoesAlone)
{
    Journal j; // outlives the driver, whose shutdown still reports
    TestDriver driver;
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>("p", &j);
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>("c", &j);
    auto& extra = parent->AddComponent<Counter>();
    driver.Step();
    Take(j);

    Weak<Counter> weakExtra(&extra);
    // This overload takes a component, so the object and its other components stay. As with
    // objects, the removal is complete after the next step.
    GameObject::Destroy(&extra);
    driver.Step();
    EXPECT_FALSE(weakExtra);
    EXPECT_EQ(parent->GetComponent<Counter>(), nullptr);
    // The step above also wrote the ordinary frame callbacks of both Recorders; they are dropped
    // so that the last comparison holds the destruction alone.
    Take(j);

    Weak<GameObject> weakChild(child);
    GameObject::Destroy(parent);
    // The destroyed mark reaches the children and hides them from Find as soon as Destroy returns,
    // although the callbacks and the release of the objects come with the next step.
    EXPECT_TRUE(child->isDestroyed());
    EXPECT_EQ(GameObject::Find("C"), nullptr) << "destroyed objects are not found any more";
    driver.Step();
    // Destruction goes in two passes, each with the parent first: every OnDisable, then every
    // OnDestroy. A child can therefore still reckon with its parent during its own OnDisable.
    EXPECT_EQ(Take(j), (Journal{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_FALSE(weakChild);
}

TEST(Lifecycle, DelayedDestroyFollowsGameTime)
{
    TestDriver driver(0.1f);
    GameObject* go = GameObject::Create("A");
    Weak<GameObject> weak(go);
    GameObject::Destroy(go, 0.5f);
    // With frames of 0.1 s the delay of 0.5 s falls due around the fifth frame. The checks stand
    // at 0.4 s and 0.6 s, either side of it, so that rounding in the summed float time can't
    // decide the result.
    driver.Step(4);
    EXPECT_TRUE(weak);
    driver.Step(2);
    EXPECT_FALSE(weak);
}

TEST(Lifecycle, FindByTypeNameAndTagSkipsInactiveUnlessAsked)
{
    TestDriver driver;
    GameObject* on = GameObject::Create("On");
    auto& visible = on->AddComponent<Counter>();
    on->SetTag("Fish");
    GameObject* off = GameObject::Create("Off");
    auto& hidden = off->AddComponent<Counter>();
    off->SetTag("Fish");
    off->SetActive(false);

    // The second Counter is itself enabled; it is skipped because its object is inactive. Passing
    // true includes it, and the vector comparison also fixes the order of the results.
    EXPECT_EQ(GameObject::FindObjectsOfType<Counter>(), (std::vector<Counter*>{&visible}));
    EXPECT_EQ(GameObject::FindObjectsOfType<Counter>(true), (std::vector<Counter*>{&visible, &hidden}));
    EXPECT_EQ(GameObject::FindObjectOfType<Counter>(), &visible);
    EXPECT_EQ(GameObject::Find("Off"), nullptr);
    EXPECT_EQ(GameObject::Find("On"), on);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Fish"), (std::vector<GameObject*>{on}));
    off->SetActive(true);
    // Both objects now match, and the single lookup returns the one created first.
    EXPECT_EQ(GameObject::FindWithTag("Fish"), on);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Fish").size(), 2u);
}

TEST(Lifecycle, ComponentLookupsSearchChildrenAndParents)
{
    TestDriver driver;
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
    // The leaf gets its Counter before the root does, so the list expected below, root first,
    // shows that results follow the hierarchy and not the order of creation.
    auto& leafCounter = leaf->AddComponent<Counter>();
    auto& rootCounter = root->AddComponent<Counter>();

    // A search through children begins with the object itself, so the root finds its own Counter.
    // The middle object has none and goes down to the leaf. Searches through parents begin with
    // the object itself in the same way.
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), &rootCounter);
    EXPECT_EQ(mid->GetComponentInChildren<Counter>(), &leafCounter);
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(), &leafCounter);
    EXPECT_EQ(leafCounter.GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(leafCounter.GetComponent<Counter>(), &leafCounter);
    EXPECT_EQ(mid->GetComponentInParent<Counter>(), &rootCounter);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(), (std::vector<Counter*>{&rootCounter, &leafCounter}));

    leaf->SetActive(false);
    // The default search passes over the inactive leaf, and a null result here is not an error.
    EXPECT_EQ(mid->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Counter>(true), &leafCounter);
    EXPECT_EQ(GameObject::Find("Root/Mid"), mid);
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), nullptr);
    EXPECT_EQ(driver.Find("Root/Mid/Leaf"), leaf) << "the test driver finds inactive objects too";
}

TEST(Lifecycle, InstantiateClonesTreeWithCloneNameAndComponentState)
{
    Journal j; // outlives the driver, whose shutdown still reports
    TestDriver driver;
    GameObject* original = GameObject::Create("Fish");
    original->SetTag("Fish");
    original->SetLayer(9);
    original->transform().SetLocalPosition({1, 2, 3});
    auto& r = original->AddComponent<Recorder>("r", &j);
    // Set on the instance after construction, so the copy can hold 42 only if Instantiate carries
    // over component state; a newly built Recorder would hold 0.
    r.value = 42;
    GameObject* fin = GameObject::Create("Fin", &original->transform());
    fin->transform().SetLocalPosition({0, 1, 0});
    fin->SetActive(false);
    Take(j);

    GameObject* copy = GameObject::Instantiate(*original);
    EXPECT_EQ(copy->name(), "Fish(Clone)");
    EXPECT_EQ(copy->tag(), "Fish");
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
    // ASSERT stops the test here on failure, as the lines below dereference this pointer.
    ASSERT_NE(copy->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(copy->GetComponent<Recorder>(), &r);
    EXPECT_EQ(copy->GetComponent<Recorder>()->value, 42);
    // The copy writes under the same id to the same journal, so those were copied too. Its
    // callbacks run before Instantiate returns. The inactive fin stays inactive in the copy.
    EXPECT_EQ(Take(j), (Journal{"r:Awake", "r:OnEnable"}));
    Transform* copiedFin = copy->transform().Find("Fin");
    ASSERT_NE(copiedFin, nullptr);
    EXPECT_NE(copiedFin, &fin->transform());
    EXPECT_FALSE(copiedFin->gameObject().activeSelf());
    EXPECT_EQ(copiedFin->localPosition(), glm::vec3(0, 1, 0));
}

TEST(Lifecycle, ExceptionInOneUpdateIsLoggedAndOthersKeepRunning)
{
    TestDriver driver;
    lumar::testing::LogCapture log;
    GameObject::Create("Bad")->AddComponent<Thrower>();
    auto& counter = GameObject::Create("Good")->AddComponent<Counter>();
    driver.Step(3);
    EXPECT_EQ(counter.updates, 3);
    // Three frames give three entries: a component that throws is not disabled and gets its Update
    // again in the next frame.
    EXPECT_EQ(log.Count(LogLevel::Exception, "boom in update"), 3);
    // The log text also names the callback and the object, so a failure can be traced to its
    // source.
    EXPECT_EQ(log.Count(LogLevel::Exception, "Update of"), 3);
    EXPECT_TRUE(log.Contains("'Bad'"));
}

TEST(Lifecycle, ApplicationEventsReachActiveAwakeComponents)
{
    // Declared outside the inner scope so that what the driver's shutdown writes can be read after
    // the driver is gone.
    Journal j;
    {
        TestDriver driver;
        GameObject::Create("A")->AddComponent<Recorder>("a", &j);
        GameObject* off = GameObject::Create("Off");
        off->SetActive(false);
        off->AddComponent<Recorder>("off", &j);
        Take(j);
        driver.engine().SetApplicationPaused(true);
        driver.engine().SetApplicationPaused(true); // no change, no broadcast
        driver.engine().SetApplicationFocused(false);
        EXPECT_EQ(Take(j), (Journal{"a:Pause(true)", "a:Focus(false)"}));
    }
    // Quit is broadcast before the teardown starts. The Recorder on the inactive object was never
    // awakened, so it gets no OnDestroy either.
    EXPECT_EQ(Take(j), (Journal{"a:Quit", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, FrameHooksRunInTheirPhasesAndOrder)
{
    Journal j; // outlives the driver, whose shutdown still reports
    TestDriver driver;
    GameObject::Create("A")->AddComponent<Recorder>("a", &j);
    Take(j);
    Engine& e = driver.engine();
    e.AddFrameHook(FramePhase::Render, [&] { j.push_back("render"); });
    // The last argument sorts hooks within a phase, lowest first. The hook with 5 is added before
    // the one with 1, yet "begin1" runs first.
    e.AddFrameHook(
        FramePhase::BeginFrame, [&] { j.push_back("begin2"); }, 5);
    e.AddFrameHook(
        FramePhase::BeginFrame, [&] { j.push_back("begin1"); }, 1);
    const int late = e.AddFrameHook(FramePhase::PostLateUpdate, [&] { j.push_back("postlate"); });
    e.AddFrameHook(FramePhase::EndFrame, [&] { j.push_back("end"); });
    driver.Step();
    // Start belongs to the part after BeginFrame, and OnEndOfFrame runs after Render but still
    // before the EndFrame hooks.
    EXPECT_EQ(Take(j), (Journal{"begin1", "begin2", "a:Start", "a:Update", "a:LateUpdate", "postlate",
                                "render", "a:OnEndOfFrame", "end"}));
    e.RemoveFrameHook(late);
    driver.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "postlate"), 0);
}

namespace
{
// Destroys its victim during Update; the victim comes later in the update order.
class Killer : public Component
{
public:
    // Until the test sets a victim, this passes null to Destroy in each frame.
    void Update() override { GameObject::Destroy(victim); }
    GameObject* victim = nullptr;
};

// Leaves something behind when destroyed, as pools returning objects do.
class Litterer : public Component
{
public:
    // Makes a parent, a component and a child while its own object is being torn down, so shutdown
    // has to deal with objects that appear after it has begun.
    void OnDestroy() override
    {
        GameObject* litter = GameObject::Create("Litter");
        litter->AddComponent<Counter>();
        GameObject::Create("LitterChild", &litter->transform());
    }
};
} // namespace

TEST(Lifecycle, ObjectDestroyedEarlierInTheFrameGetsNoFurtherCallbacks)
{
    Journal j;
    TestDriver driver;
    auto& killer = GameObject::Create("Killer")->AddComponent<Killer>();
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Recorder>("v", &j);
    driver.Step();
    Take(j);
    // Set after a full first frame, so the victim's Start is already past and the journal of the
    // second frame can hold nothing but the effect of Destroy.
    killer.victim = victim;
    driver.Step();
    // The victim's Update was still to come when Destroy was called, and it is skipped, as are
    // LateUpdate and OnEndOfFrame.
    EXPECT_EQ(Take(j), (Journal{"v:OnDisable", "v:OnDestroy"}));
}

TEST(Lifecycle, ObjectsMadeInOnDestroyDuringShutdownAreCleanedUp)
{
    {
        TestDriver driver;
        GameObject::Create("A")->AddComponent<Litterer>();
        GameObject* persistent = GameObject::Create("P");
        persistent->AddComponent<Litterer>();
        // One Litterer is an ordinary object and the other persists across loads, so both kinds
        // create new objects when the driver goes out of scope at the closing brace.
        GameObject::DontDestroyOnLoad(persistent);
        driver.Step();
    }
    SUCCEED() << "no crash or leak (the sanitizers watch this)";
}
