#pragma once

// Internal to engine/core: the state behind GameObject, Component, Scene, Time and Engine.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Weak.h"

namespace lumar
{
class Component;
class GameObject;
class Scene;
class Transform;
} // namespace lumar

namespace lumar::detail
{
struct RoutineEntry
{
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle top;
    // The innermost frame and its wait, noted after every resume (the frames change only then):
    // the per-frame pass decides from them without walking the frames.
    Routine::Handle leaf;
    WaitKind waitKind = WaitKind::None;
    int waitFrame = 0;
    double waitTarget = 0.0;
    bool running = false;
    bool stopped = false;
    bool dead = false;
};

struct InvokeEntry
{
    Component* owner = nullptr;
    std::function<void()> call;
    double due = 0.0;
    float rate = 0.0f; // > 0: repeating
    int createdFrame = 0;
    bool cancelled = false;
};

struct SceneOp
{
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    AsyncOperation operation;
};

enum ListKind
{
    kUpdateList = 0,
    kLateList = 1,
    kEndList = 2
};

class World
{
public:
    World();
    ~World();

    static World* current;
    static World& Get(); // asserts that an Engine exists

    // ---- time
    double time = 0.0;
    double unscaledTime = 0.0;
    double virtualRealtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    double levelLoadTime = 0.0;
    bool useVirtualRealtime = false;
    bool inEndOfFramePhase = false;
    std::chrono::steady_clock::time_point startReal = std::chrono::steady_clock::now();
    double Realtime() const;
    void AdvanceTime(float unscaledDelta);

    // ---- objects and scenes
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes; // load order
    std::unique_ptr<Scene> persistentScene;
    Scene* activeScene = nullptr;
    Scene* setupTarget = nullptr; // scene being set up: new roots go there
    int nextSceneHandle = 1;
    bool noPlaceholder = false; // unloading the last scene leaves no empty scene behind
    std::vector<SceneOp> sceneOps;
    struct Listener
    {
        int id;
        SceneManager::LoadedListener loaded;
        SceneManager::UnloadedListener unloaded;
    };
    std::vector<Listener> sceneListeners;
    int nextListenerId = 1;

    Scene* deferAwakeIn = nullptr; // scene being set up: its objects wake once it is complete
    Scene* CreationScene() const
    {
        return setupTarget ? setupTarget : activeScene ? activeScene : persistentScene.get();
    }
    Scene& NewScene(std::string name, int buildIndex);
    GameObject* CreateObject(std::string name, Transform* parent);
    void ProcessSceneOps();
    void UnloadScene(Scene& scene);
    void SetSubtreeScene(Transform& root, Scene* scene);
    static void RemoveRoot(Scene& scene, Transform& t);

    // ---- lifecycle
    void ActivateTree(GameObject& object);   // object became active in the hierarchy
    void DeactivateTree(GameObject& object); // object stopped being active in the hierarchy
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void Call(Component& c, void (Component::*callback)(), const char* name);
    static std::string Describe(const Component& c, std::string_view callback);

    // ---- per-frame lists
    std::vector<Component*> lists[3];
    bool listHoles = false;
    std::vector<Component*> startQueue;
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    void CompactLists();
    void RunStarts();
    void RunList(ListKind kind, void (Component::*callback)(), const char* name);

    // ---- routines and invokes
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::unordered_map<std::uint64_t, RoutineEntry*> routineById;
    static std::uint64_t nextRoutineId; // never reused, even across engines
    bool routineHoles = false;
    std::vector<std::unique_ptr<InvokeEntry>> invokes;
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void Resume(RoutineEntry& entry);
    void FinishRoutine(RoutineEntry& entry);
    void StopRoutine(RoutineEntry& entry);
    void StopRoutinesOf(Component& owner);
    void CancelInvokesOf(Component& owner);
    void RunRoutines(bool endOfFrame);
    void RunInvokes();
    void CompactRoutines();
    static Routine::Handle Leaf(Routine::Handle top);
    bool WaitSatisfied(const RoutineEntry& entry);

    // ---- destruction
    std::vector<Weak<GameObject>> destroyQueue; // every object marked destroyed, in order
    std::vector<Component*> componentDestroyQueue;
    struct Delayed
    {
        Weak<GameObject> object;
        Weak<Component> component;
        double due;
    };
    std::vector<Delayed> delayed;
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& c);
    void ProcessDestroys();
    void TearDown(GameObject& object); // OnDisable, OnDestroy and free of the subtree now
    void TearDownComponent(Component& c);
    void Free(GameObject& object);
    void Forget(Component& c);
    void DestroyEverything();
    void Broadcast(const std::function<void(Component&)>& call, const char* name);
};
} // namespace lumar::detail
