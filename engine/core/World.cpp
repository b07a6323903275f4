/*
 * Keeps the engine's clock, owns its scenes and objects, and carries out queued scene loads and
 * unloads. Scene requests wait in sceneOps until ProcessSceneOps runs them in order: a load builds
 * the scene through its registered setup, then wakes its objects, then tells the listeners, and
 * only then completes the operation. Unloading tears down the roots before the scene leaves the
 * list. User callbacks run in the middle of these steps and may change the same state, so loops
 * work on copies, weak references or a fresh look at the container.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace lumar::detail
{
World* World::current = nullptr;
std::uint64_t World::nextRoutineId = 1;

World::World()
{
    // Held outside `scenes`, so loops that unload every scene never reach it. It takes the first
    // handle, 1.
    persistentScene.reset(new Scene("DontDestroyOnLoad", -1, nextSceneHandle++));
    activeScene = &NewScene("Untitled", -1);
}

World::~World()
{
    // Runs in the body, while all members still exist, because teardown callbacks use them.
    DestroyEverything();
}

World& World::Get()
{
    LUMAR_ASSERT(current != nullptr, "no Engine exists: create an Engine or a TestDriver first");
    return *current;
}

double World::Realtime() const
{
    if (useVirtualRealtime)
        return virtualRealtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startReal).count();
}

void World::AdvanceTime(float unscaledDelta)
{
    ++frameCount;
    unscaledDeltaTime = unscaledDelta;
    deltaTime = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    virtualRealtime += unscaledDelta;
    time += static_cast<double>(deltaTime);
    // The first frame seeds the average, later ones move it a fifth of the way: from 0.010, a
    // delta of 0.020 gives 0.012.
    smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
}

// ---------------------------------------------------------------- scenes

Scene& World::NewScene(std::string name, int buildIndex)
{
    // Scenes are held by pointer, so the returned reference survives growth of the vector. Making
    // the scene active is left to the caller.
    scenes.emplace_back(new Scene(std::move(name), buildIndex, nextSceneHandle++));
    return *scenes.back();
}

GameObject* World::CreateObject(std::string name, Transform* parent)
{
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    // The object's slot in `objects`; Free uses it to swap with the last entry instead of
    // searching, so the two must stay in step.
    object->worldIndex_ = objects.size();
    objects.push_back(std::move(owned));
    // With a destroyed parent the object becomes a root instead, so it doesn't go down with that
    // parent.
    if (parent && !parent->gameObject().isDestroyed())
    {
        object->scene_ = parent->gameObject().scene_;
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
    }
    else
    {
        object->scene_ = CreationScene();
        object->scene_->roots_.push_back(object->transform_);
    }
    return object;
}

void World::RemoveRoot(Scene& scene, Transform& t)
{
    auto it = std::find(scene.roots_.begin(), scene.roots_.end(), &t);
    if (it != scene.roots_.end())
        scene.roots_.erase(it);
}

// Changes only the scene pointers; the roots_ lists are left as they are.
void World::SetSubtreeScene(Transform& root, Scene* scene)
{
    root.gameObject().scene_ = scene;
    for (Transform* child : root.children_)
        SetSubtreeScene(*child, scene);
}

void World::UnloadScene(Scene& scene)
{
    // Roots are torn down one by one; OnDestroy may add or remove roots.
    while (!scene.roots_.empty())
    {
        GameObject& root = scene.roots_.front()->gameObject();
        // Marked first, so the subtree counts as destroyed while its callbacks run. TearDown then
        // takes the root off roots_, which moves the loop on.
        MarkDestroyed(root);
        TearDown(root);
    }
    scene.loaded_ = false;
    std::string name = scene.name();
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // Keeps the scene alive until return, since `scene` is still used after its entry is erased.
    std::unique_ptr<Scene> keep;
    if (it != scenes.end())
    {
        keep = std::move(*it);
        scenes.erase(it);
    }
    if (activeScene == &scene)
        activeScene = scenes.empty() ? nullptr : scenes.front().get();
    if (!activeScene && !noPlaceholder)
        activeScene = &NewScene("Untitled", -1);
    // A copy, so a listener may add or remove listeners while being called.
    auto listeners = sceneListeners;
    for (auto& l : listeners)
    {
        if (!l.unloaded)
            continue;
        try
        {
            l.unloaded(name);
        }
        catch (...)
        {
            Log::CurrentException("sceneUnloaded listener for " + name);
        }
    }
}

void World::ProcessSceneOps()
{
    if (sceneOps.empty())
        return;
    // Requests made by callbacks from here on land in the emptied sceneOps and wait for the next
    // call.
    std::vector<SceneOp> ops;
    ops.swap(sceneOps);
    for (auto& op : ops)
    {
        if (!op.load)
        {
            Scene* scene = nullptr;
            for (auto& s : scenes)
            {
                if (s->name() == op.name)
                {
                    scene = s.get();
                    break;
                }
            }
            if (scene)
                UnloadScene(*scene);
            else
                Log::Warning("UnloadSceneAsync: scene {} is not loaded", op.name);
            // Completes even when no such scene was found, so a waiter isn't left hanging.
            op.operation.Complete();
            continue;
        }
        const SceneRegistry::Entry* entry = SceneRegistry::Find(op.name);
        if (!entry)
        {
            Log::Error("LoadScene: scene {} is not registered", op.name);
            op.operation.Complete();
            continue;
        }
        SceneRegistry::Entry registered = *entry; // the setup may re-register
        if (op.mode == LoadSceneMode::Single)
        {
            // Without this, unloading the last scene would add a new "Untitled" one and the loop
            // would never end.
            noPlaceholder = true;
            while (!scenes.empty())
                UnloadScene(*scenes.back());
            noPlaceholder = false;
        }
        Scene& scene = NewScene(registered.name, registered.buildIndex);
        if (op.mode == LoadSceneMode::Single || !activeScene)
            activeScene = &scene;
        levelLoadTime = time;
        Scene* previousTarget = setupTarget;
        Scene* previousDefer = deferAwakeIn;
        setupTarget = &scene;
        deferAwakeIn = &scene;
        try
        {
            if (registered.setup)
                registered.setup(scene);
        }
        catch (...)
        {
            Log::CurrentException("setup of scene " + registered.name);
        }
        // Reached after a throwing setup too: whatever it built stays in the scene and is woken
        // below.
        setupTarget = previousTarget;
        deferAwakeIn = previousDefer;
        // The whole scene exists now: Awake and OnEnable for everything active in it.
        std::vector<Weak<GameObject>> roots;
        for (Transform* root : scene.roots_)
            roots.emplace_back(&root->gameObject());
        // Setup may have left objects here as well. Roots from before this load are also passed to
        // ActivateTree again.
        for (Transform* root : persistentScene->roots_)
            roots.emplace_back(&root->gameObject());
        for (auto& w : roots)
            if (GameObject* g = w.get(); g && g->activeSelf_ && !g->destroyed_)
                ActivateTree(*g);
        auto listeners = sceneListeners;
        for (auto& l : listeners)
        {
            if (!l.loaded)
                continue;
            try
            {
                l.loaded(scene, op.mode);
            }
            catch (...)
            {
                Log::CurrentException("sceneLoaded listener for " + registered.name);
            }
        }
        op.operation.Complete();
    }
}

} // namespace lumar::detail
