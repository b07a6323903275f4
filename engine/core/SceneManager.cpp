/*
 * Keeps a process-wide table of scene registrations and turns load and unload requests into
 * entries on the current World's operation queue. Requests check their target first and then only
 * append to the queue; no scene is created or destroyed here. Queries read the World's scene list
 * directly and answer null or 0 when no World is current. Listeners of both kinds share one list
 * and one id counter, so a single removal call serves both.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"

namespace lumar
{
namespace detail
{
namespace
{
std::vector<SceneRegistry::Entry>& Entries()
{
    // A function-local static is built on first use, so scenes may also be registered while other
    // static objects are being initialised.
    static std::vector<SceneRegistry::Entry> entries;
    return entries;
}
} // namespace

void SceneRegistry::Register(std::string name, int buildIndex, SceneManager::Setup setup)
{
    auto& entries = Entries();
    // A new entry displaces those that share its name or its non-negative build index. With A at 0
    // and B at 1, registering A at 1 removes both. Entries with index -1 clash by name only. This
    // must run before the push below, which moves the name away.
    std::erase_if(entries, [&](const Entry& e)
                  { return e.name == name || (buildIndex >= 0 && e.buildIndex == buildIndex); });
    entries.push_back({std::move(name), buildIndex, std::move(setup)});
}

// The pointer refers into the vector, so the next Register call may leave it dangling; use it at
// once and don't store it.
const SceneRegistry::Entry* SceneRegistry::Find(std::string_view name)
{
    for (const auto& e : Entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex)
{
    // Entries that load by name only all carry -1, so without this test a lookup of -1 would
    // return an arbitrary one of them.
    if (buildIndex < 0)
        return nullptr;
    for (const auto& e : Entries())
        if (e.buildIndex == buildIndex)
            return &e;
    return nullptr;
}
} // namespace detail

using detail::SceneRegistry;
using detail::World;

void SceneManager::Register(std::string name, int buildIndex, Setup setup)
{
    SceneRegistry::Register(std::move(name), buildIndex, std::move(setup));
}

bool SceneManager::IsRegistered(std::string_view name)
{
    return SceneRegistry::Find(name) != nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    if (!SceneRegistry::Find(name))
    {
        Log::Error("LoadScene: scene {} is not registered", name);
        return false;
    }
    // The name is copied into the queue because the caller's view may not live until the operation
    // runs.
    World::Get().sceneOps.push_back({true, std::string(name), mode, AsyncOperation::Pending()});
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    const auto* entry = SceneRegistry::Find(buildIndex);
    if (!entry)
    {
        Log::Error("LoadScene: no scene has build index {}", buildIndex);
        return false;
    }
    // Going through the name overload means the queue holds names only, whichever way the scene
    // was asked for.
    return LoadScene(entry->name, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    if (!SceneRegistry::Find(name))
    {
        Log::Error("LoadSceneAsync: scene {} is not registered", name);
        return AsyncOperation();
    }
    // The same operation goes into the queue and back to the caller, which is how the caller can
    // follow the request.
    AsyncOperation op = AsyncOperation::Pending();
    World::Get().sceneOps.push_back({true, std::string(name), mode, op});
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name)
{
    auto& world = World::Get();
    const bool loaded = std::any_of(world.scenes.begin(), world.scenes.end(),
                                    [&](const auto& s) { return s->name() == name; });
    // A load that is still waiting also counts, so a scene can be loaded and then unloaded within
    // one frame. The unload is appended behind that load in the queue.
    const bool pendingLoad = std::any_of(world.sceneOps.begin(), world.sceneOps.end(),
                                         [&](const auto& op) { return op.load && op.name == name; });
    if (!loaded && !pendingLoad)
    {
        Log::Warning("UnloadSceneAsync: scene {} is not loaded", name);
        return AsyncOperation();
    }
    AsyncOperation op = AsyncOperation::Pending();
    world.sceneOps.push_back({false, std::string(name), LoadSceneMode::Single, op});
    return op;
}

Scene* SceneManager::GetActiveScene()
{
    return World::current ? World::current->activeScene : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene)
{
    auto& world = World::Get();
    // The pointer is only compared with the loaded scenes, never dereferenced. Null, an unloaded
    // scene or the persistent scene therefore gives false and leaves the active scene as it was.
    for (auto& s : world.scenes)
    {
        if (s.get() == scene)
        {
            world.activeScene = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    if (!World::current)
        return nullptr;
    for (auto& s : World::current->scenes)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

int SceneManager::sceneCount()
{
    return World::current ? static_cast<int>(World::current->scenes.size()) : 0;
}

Scene* SceneManager::GetSceneAt(int index)
{
    if (!World::current || index < 0 || index >= sceneCount())
        return nullptr;
    return World::current->scenes[static_cast<std::size_t>(index)].get();
}

int SceneManager::AddSceneLoadedListener(LoadedListener listener)
{
    auto& world = World::Get();
    const int id = world.nextListenerId++;
    // Each entry has a slot for both callback kinds and fills one; the other stays an empty
    // function, which must be tested before it is called.
    world.sceneListeners.push_back({id, std::move(listener), {}});
    return id;
}

int SceneManager::AddSceneUnloadedListener(UnloadedListener listener)
{
    auto& world = World::Get();
    const int id = world.nextListenerId++;
    world.sceneListeners.push_back({id, {}, std::move(listener)});
    return id;
}

void SceneManager::RemoveListener(int id)
{
    if (World::current)
        std::erase_if(World::current->sceneListeners, [&](const auto& l) { return l.id == id; });
}
} // namespace lumar
