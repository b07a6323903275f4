#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace lumar
{
class Scene;

enum class LoadSceneMode
{
    Single,  // unloads every loaded scene (persistent objects stay) and makes the new one active
    Additive // adds the scene beside the loaded ones
};

// Scene registry and loading. Scenes are registered by name (and build index) with a setup
// function that populates them. Loads and unloads requested during a frame take effect at the
// start of the next Engine::Step, before Start and Update.
class SceneManager
{
public:
    using Setup = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    using UnloadedListener = std::function<void(const std::string& sceneName)>;

    // Registers (or replaces) a scene. buildIndex -1: loadable by name only.
    static void Register(std::string name, int buildIndex, Setup setup);
    static bool IsRegistered(std::string_view name);

    // Queue a load; false (and an error log) when no such scene is registered.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // As LoadScene, with an operation that is done once the scene is loaded and set up.
    // An unknown scene gives a done operation (and an error log).
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects and unloads it at the next frame start; the operation is done
    // then. Unknown or not loaded: a done operation and a warning.
    static AsyncOperation UnloadSceneAsync(std::string_view name);

    // The scene that GameObject::Create puts new roots into. Never null while an Engine exists.
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // First loaded scene with this name; nullptr if none.
    static Scene* GetSceneByName(std::string_view name);
    // Loaded scenes, not counting the persistent one.
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Called after a scene has been set up (its objects awake), before their Start.
    static int AddSceneLoadedListener(LoadedListener listener);
    static int AddSceneUnloadedListener(UnloadedListener listener);
    static void RemoveListener(int id);
};
} // namespace lumar
