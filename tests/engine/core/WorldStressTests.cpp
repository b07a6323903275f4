/*
 * Runs a long random mix of object, component, coroutine and scene operations and checks the world
 * after each one. Objects are held through weak handles, so those that die by destruction or a
 * scene change simply read as null. Six operations run per frame, then the driver steps, which
 * carries out pending destruction and loads and advances the coroutines. CheckInvariants compares
 * parent links, scenes and active states, and a fatal failure ends the run with the operation that
 * led to it.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Weak.h"

using namespace lumar;

namespace
{
// A plain component for the random operations to add, copy, toggle and remove; it also hosts the
// coroutines.
class Busy : public Component
{
public:
    void Update() override { ++updates; }
    int updates = 0;
};

Routine Blink(GameObject* self)
{
    co_await NextFrame{};
    self->SetActive(false); // deactivating its own object ends this routine
    // This second await leaves the routine suspended, so that it can be ended here; a coroutine
    // cannot be destroyed while it is running.
    co_await NextFrame{};
}

// Counts into an int shared by all tickers. On a multiple of 17 it awaits a routine that switches
// off the object, which tears down a nested pair of routines from within.
Routine Ticker(int* ticks, GameObject* self)
{
    for (;;)
    {
        co_await WaitForSeconds{0.02f};
        ++*ticks;
        if (*ticks % 17 == 0)
            co_await Blink(self);
    }
}

// Every live object sits exactly once in its parent's children (or its scene's roots), shares its
// parent's scene, and each awake, enabled component is "active and enabled" exactly when its
// object is active in the hierarchy.
void CheckInvariants(const std::vector<Weak<GameObject>>& objects)
{
    for (const auto& w : objects)
    {
        GameObject* g = w.get();
        if (!g || g->isDestroyed())
            continue;
        Transform& t = g->transform();
        if (Transform* p = t.parent())
        {
            // Counts matches instead of stopping at the first, so an object listed twice shows up
            // as 2.
            int seen = 0;
            for (int i = 0; i < p->childCount(); ++i)
                seen += p->GetChild(i) == &t;
            ASSERT_EQ(seen, 1) << g->name();
            ASSERT_EQ(p->gameObject().scene(), g->scene()) << g->name();
        }
        else
        {
            auto roots = g->scene()->GetRootGameObjects();
            ASSERT_EQ(std::count(roots.begin(), roots.end(), g), 1) << g->name();
        }
        for (auto* busy : g->GetComponents<Busy>())
        {
            // Disabled components are skipped, because the activity of their object says nothing
            // about them.
            if (busy->enabled())
            {
                ASSERT_EQ(busy->isActiveAndEnabled(), g->activeInHierarchy()) << g->name();
            }
        }
    }
}
} // namespace

TEST(WorldStress, RandomCreateDestroyReparentAndToggleKeepTheWorldConsistent)
{
    // Declared before the driver and so destroyed after it: coroutines alive until shutdown still
    // hold this address.
    int ticks = 0;
    // At 0.01 seconds a frame, the 0.02 wait in Ticker spans about two frames and the 0.05 destroy
    // delay about five.
    TestDriver driver(0.01f);
    SceneManager::Register("stress-a", -1, [](Scene&) { GameObject::Create("SceneA"); });
    std::mt19937 random(5);
    std::vector<Weak<GameObject>> objects;
    // Returns null for an empty list and also for a handle whose object has gone, so the
    // operations below have to cope with null.
    auto pick = [&]() -> GameObject*
    {
        if (objects.empty())
            return nullptr;
        return objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(random)].get();
    };
    for (int frame = 0; frame < 1500; ++frame)
    {
        for (int op = 0; op < 6; ++op)
        {
            GameObject* a = pick();
            GameObject* b = pick();
            // Both objects and the code are drawn before the switch. Creation owns two of the
            // fourteen codes and destruction one, which helps keep the world populated.
            int code = std::uniform_int_distribution<int>(0, 13)(random);
            switch (code)
            {
            case 0:
            case 1:
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
                objects.emplace_back(
                    GameObject::Create("n" + std::to_string(frame), b ? &b->transform() : nullptr));
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
                objects.back()->AddComponent<Busy>();
                break;
            case 2:
                GameObject::Destroy(a, std::uniform_int_distribution<int>(0, 1)(random) ? 0.0f : 0.05f);
                break;
            case 3:
                if (a)
                    a->SetActive(!a->activeSelf());
                break;
            case 4:
                // b may be a itself or one of its descendants. The result is ignored because a
                // refusal is a valid outcome; the check afterwards shows whether the tree stayed
                // intact.
                if (a)
                    a->transform().SetParent(b ? &b->transform() : nullptr, frame % 2 == 0);
                break;
            case 5:
                if (auto* busy = a ? a->GetComponent<Busy>() : nullptr)
                    busy->SetEnabled(!busy->enabled());
                break;
            case 6:
                // A coroutine is started only on an active and enabled component.
                if (auto* busy = a ? a->GetComponent<Busy>() : nullptr; busy && busy->isActiveAndEnabled())
                    busy->StartCoroutine(Ticker(&ticks, a));
                break;
            case 7:
                if (a && !a->isDestroyed())
                    objects.emplace_back(GameObject::Instantiate(*a, b ? &b->transform() : nullptr));
                break;
            case 8:
                if (a)
                    a->RemoveComponent<Busy>();
                break;
            case 9:
                if (a)
                    GameObject::DontDestroyOnLoad(a);
                break;
            case 10:
                // When drawn in frames 0, 100, 200 and so on, the load replaces the current
                // scenes; in frames 50, 150 and so on, it adds one.
                if (frame % 50 == 0)
                    SceneManager::LoadScene("stress-a", frame % 100 == 0 ? LoadSceneMode::Single
                                                                         : LoadSceneMode::Additive);
                break;
            case 11:
                // An object can collect several Busy components this way, or have none left after
                // case 8, which is why the check loops over GetComponents.
                if (a)
                    a->AddComponent<Busy>();
                break;
            case 12:
                if (auto* busy = a ? a->GetComponent<Busy>() : nullptr)
                    busy->StopAllCoroutines();
                break;
            case 13:
                if (frame % 75 == 0)
                    SceneManager::UnloadSceneAsync("stress-a");
                break;
            }
            CheckInvariants(objects);
            // A failed ASSERT inside CheckInvariants returns from that function alone, so the test
            // has to look for the failure and stop itself.
            if (::testing::Test::HasFatalFailure())
            {
                ADD_FAILURE() << "after operation " << code << " in frame " << frame;
                return;
            }
        }
        driver.Step();
        for (const auto& w : objects)
            ASSERT_FALSE(w && w->isDestroyed()) << w->name() << " outlived the frame it was destroyed in";
        // Empty handles are dropped so that later picks mostly hit live objects.
        std::erase_if(objects, [](const Weak<GameObject>& w) { return !w; });
        CheckInvariants(objects);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // Guards against a run in which no coroutine got as far as a tick and the teardown of Ticker
    // went unexercised.
    EXPECT_GT(ticks, 0);
}
