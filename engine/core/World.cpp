#include "engine/core/World.h"

#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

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
    persistentScene.reset(new Scene("DontDestroyOnLoad", -1, nextSceneHandle++));
    activeScene = &NewScene("Untitled", -1);
}

World::~World()
{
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
    smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
}

// ---------------------------------------------------------------- scenes

Scene& World::NewScene(std::string name, int buildIndex)
{
    scenes.emplace_back(new Scene(std::move(name), buildIndex, nextSceneHandle++));
    return *scenes.back();
}

GameObject* World::CreateObject(std::string name, Transform* parent)
{
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->worldIndex_ = objects.size();
    objects.push_back(std::move(owned));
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
        MarkDestroyed(root);
        TearDown(root);
    }
    scene.loaded_ = false;
    std::string name = scene.name();
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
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
        setupTarget = previousTarget;
        deferAwakeIn = previousDefer;
        // The whole scene exists now: Awake and OnEnable for everything active in it.
        std::vector<Weak<GameObject>> roots;
        for (Transform* root : scene.roots_)
            roots.emplace_back(&root->gameObject());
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

// ---------------------------------------------------------------- lifecycle

std::string World::Describe(const Component& c, std::string_view callback)
{
    const char* mangled = typeid(c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string type = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    std::string text(callback);
    text += " of ";
    text += type;
    if (c.gameObject_)
    {
        text += " on '";
        text += c.gameObject_->name();
        text += "'";
    }
    return text;
}

void World::Call(Component& c, void (Component::*callback)(), const char* name)
{
    try
    {
        (c.*callback)();
    }
    catch (...)
    {
        Log::CurrentException(Describe(c, name));
    }
}

void World::EnableComponent(Component& c)
{
    if (c.destroyed_ || (deferAwakeIn && c.gameObject_->scene_ == deferAwakeIn))
        return;
    if (!c.awoken_)
    {
        c.awoken_ = true;
        Call(c, &Component::Awake, "Awake");
        if (c.destroyed_ || !c.gameObject_->activeInHierarchy())
            return;
    }
    if (c.enabled_ && !c.enabledCalled_)
    {
        c.enabledCalled_ = true;
        AddToLists(c);
        if (!c.started_ && !c.startQueued_)
        {
            c.startQueued_ = true;
            startQueue.push_back(&c);
        }
        Call(c, &Component::OnEnable, "OnEnable");
    }
}

void World::DisableComponent(Component& c)
{
    if (!c.enabledCalled_)
        return;
    c.enabledCalled_ = false;
    RemoveFromLists(c);
    StopRoutinesOf(c);
    CancelInvokesOf(c);
    Call(c, &Component::OnDisable, "OnDisable");
}

void World::ActivateTree(GameObject& object)
{
    // Destroyed components stay down (EnableComponent), but live children moved under a
    // destroyed object still follow its activation until it is torn down.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
    {
        Component& c = *object.components_[i];
        EnableComponent(c);
        if (!object.activeInHierarchy())
            return; // a callback deactivated it again
    }
    std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children)
    {
        if (child->parent_ == object.transform_ && child->gameObject().activeSelf_)
            ActivateTree(child->gameObject());
    }
}

void World::DeactivateTree(GameObject& object)
{
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        DisableComponent(*object.components_[i]);
    std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children)
    {
        if (child->parent_ == object.transform_ && child->gameObject().activeSelf_)
            DeactivateTree(child->gameObject());
    }
}

// ---------------------------------------------------------------- frame lists

void World::AddToLists(Component& c)
{
    static constexpr std::uint8_t kFlags[3] = {kHasUpdate, kHasLateUpdate, kHasEndOfFrame};
    for (int k = 0; k < 3; ++k)
    {
        if ((c.frameFlags_ & kFlags[k]) && c.frameSlots_[k] < 0)
        {
            c.frameSlots_[k] = static_cast<int>(lists[k].size());
            lists[k].push_back(&c);
        }
    }
}

void World::RemoveFromLists(Component& c)
{
    for (int k = 0; k < 3; ++k)
    {
        if (c.frameSlots_[k] >= 0)
        {
            lists[k][static_cast<std::size_t>(c.frameSlots_[k])] = nullptr;
            c.frameSlots_[k] = -1;
            listHoles = true;
        }
    }
}

void World::CompactLists()
{
    if (!listHoles)
        return;
    listHoles = false;
    for (int k = 0; k < 3; ++k)
    {
        auto& list = lists[k];
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            if (Component* c = list[i])
            {
                c->frameSlots_[k] = static_cast<int>(out);
                list[out++] = c;
            }
        }
        list.resize(out);
    }
}

void World::RunStarts()
{
    // Start may enable further components; they start in this pass too.
    for (std::size_t i = 0; i < startQueue.size(); ++i)
    {
        Component* c = startQueue[i];
        if (!c)
            continue;
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_ || !c->enabledCalled_)
            continue; // queued again on its next OnEnable
        c->started_ = true;
        Call(*c, &Component::Start, "Start");
    }
    startQueue.clear();
}

void World::RunList(ListKind kind, void (Component::*callback)(), const char* name)
{
    auto& list = lists[kind];
    const std::size_t count = list.size(); // components enabled now wait for their Start
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* c = list[i];
        if (c && c->started_ && !c->destroyed_)
            Call(*c, callback, name);
    }
}

// ---------------------------------------------------------------- routines

Routine::Handle World::Leaf(Routine::Handle top)
{
    Routine::Handle h = top;
    while (h.promise().child)
        h = h.promise().child;
    return h;
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine)
{
    if (!routine.valid() || routine.done())
        return {};
    if (owner.destroyed_ || !owner.gameObject_ || !owner.gameObject_->activeInHierarchy())
    {
        Log::Warning("StartCoroutine: {} is not active; the routine does not run",
                     Describe(owner, "component"));
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId++;
    entry->owner = &owner;
    entry->top = routine.Release();
    entry->top.promise().owner = &owner;
    entry->leaf = entry->top;
    RoutineEntry& ref = *entry;
    routineById[ref.id] = &ref;
    routines.push_back(std::move(entry));
    ++owner.routineCount_;
    RoutineHandle handle(ref.id);
    Resume(ref);
    return handle;
}

void World::Resume(RoutineEntry& entry)
{
    Routine::Handle leaf = entry.leaf;
    leaf.promise().waitKind = WaitKind::None;
    leaf.promise().predicate = nullptr;
    entry.running = true;
    leaf.resume();
    entry.running = false;
    if (entry.stopped || entry.top.done() || entry.top.promise().failed)
    {
        FinishRoutine(entry);
        return;
    }
    entry.leaf = Leaf(entry.top);
    const Routine::promise_type& wait = entry.leaf.promise();
    entry.waitKind = wait.waitKind;
    entry.waitFrame = wait.waitFrame;
    entry.waitTarget = wait.waitTarget;
}

void World::FinishRoutine(RoutineEntry& entry)
{
    if (entry.dead)
        return;
    if (entry.running)
    {
        entry.stopped = true; // finished once it suspends
        return;
    }
    entry.dead = true;
    routineHoles = true;
    routineById.erase(entry.id);
    if (entry.owner)
        --entry.owner->routineCount_;
    Routine::Handle top = entry.top;
    entry.top = {};
    if (top)
        top.destroy(); // nested frames are owned by their parents and go with it
}

void World::StopRoutine(RoutineEntry& entry)
{
    entry.stopped = true;
    FinishRoutine(entry);
}

void World::StopRoutinesOf(Component& owner)
{
    if (owner.routineCount_ == 0)
        return;
    for (std::size_t i = 0; i < routines.size(); ++i)
    {
        RoutineEntry& e = *routines[i];
        if (!e.dead && e.owner == &owner)
            StopRoutine(e);
    }
}

void World::CancelInvokesOf(Component& owner)
{
    if (owner.invokeCount_ == 0)
        return;
    for (auto& inv : invokes)
    {
        if (!inv->cancelled && inv->owner == &owner)
        {
            inv->cancelled = true;
            --owner.invokeCount_;
        }
    }
}

bool World::WaitSatisfied(const RoutineEntry& e)
{
    if (frameCount <= e.waitFrame)
        return false;
    switch (e.waitKind)
    {
    case WaitKind::None:
    case WaitKind::NextFrame:
        return true;
    case WaitKind::GameTime:
        return time >= e.waitTarget;
    case WaitKind::RealTime:
        return Realtime() >= e.waitTarget;
    case WaitKind::Until:
    {
        const std::function<bool()>& predicate = e.leaf.promise().predicate;
        return predicate && predicate();
    }
    case WaitKind::While:
    {
        const std::function<bool()>& predicate = e.leaf.promise().predicate;
        return !predicate || !predicate();
    }
    case WaitKind::EndOfFrame:
    case WaitKind::Child:
        return false;
    }
    return false;
}

void World::RunRoutines(bool endOfFrame)
{
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        RoutineEntry& e = *routines[i];
        if (e.dead || e.stopped)
            continue;
        // The owner is looked at only for a routine that may go on: a predicate runs, or the wait is over.
        const auto ownerDestroyed = [&e] { return e.owner && e.owner->destroyed_; };
        bool ready = false;
        if (endOfFrame)
        {
            ready = e.waitKind == WaitKind::EndOfFrame && frameCount >= static_cast<int>(e.waitTarget);
        }
        else if (e.waitKind != WaitKind::EndOfFrame)
        {
            if ((e.waitKind == WaitKind::Until || e.waitKind == WaitKind::While) && ownerDestroyed())
                continue;
            try
            {
                ready = WaitSatisfied(e);
            }
            catch (...)
            {
                Log::CurrentException(e.owner ? Describe(*e.owner, "wait predicate of a routine")
                                              : "wait predicate");
                StopRoutine(e);
                continue;
            }
        }
        if (ready && !ownerDestroyed())
            Resume(e);
    }
}

void World::RunInvokes()
{
    const std::size_t count = invokes.size();
    bool holes = false;
    for (std::size_t i = 0; i < count; ++i)
    {
        InvokeEntry& inv = *invokes[i];
        if (inv.cancelled)
        {
            holes = true;
            continue;
        }
        if (frameCount <= inv.createdFrame || time < inv.due || inv.owner->destroyed_)
            continue;
        if (inv.rate > 0.0f)
        {
            inv.due += inv.rate;
            if (inv.due <= time)
                inv.due = time + inv.rate; // a long frame fires once, no catching up
        }
        else
        {
            inv.cancelled = true;
            holes = true;
            --inv.owner->invokeCount_;
        }
        try
        {
            inv.call(); // entries are only flagged during this loop, never freed
        }
        catch (...)
        {
            Log::CurrentException(Describe(*inv.owner, "Invoke"));
        }
    }
    if (holes)
    {
        std::erase_if(invokes, [](const auto& inv) { return inv->cancelled; });
    }
}

void World::CompactRoutines()
{
    if (!routineHoles)
        return;
    routineHoles = false;
    std::erase_if(routines, [](const auto& e) { return e->dead; });
}

// ---------------------------------------------------------------- destruction

void World::MarkDestroyed(GameObject& object)
{
    if (object.destroyed_)
        return;
    // Every object of the subtree is queued: one moved out of it before the end of the frame
    // is still torn down on its own.
    std::vector<Transform*> stack{object.transform_};
    while (!stack.empty())
    {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject& g = t->gameObject();
        if (!g.destroyed_)
            destroyQueue.emplace_back(&g);
        g.destroyed_ = true;
        for (auto& c : g.components_)
            c->destroyed_ = true;
        stack.insert(stack.end(), t->children_.begin(), t->children_.end());
    }
}

void World::MarkDestroyed(Component& c)
{
    if (c.destroyed_)
        return;
    c.destroyed_ = true;
    componentDestroyQueue.push_back(&c);
}

void World::TearDownComponent(Component& c)
{
    DisableComponent(c);
    if (c.awoken_)
        Call(c, &Component::OnDestroy, "OnDestroy");
}

void World::TearDown(GameObject& object)
{
    // OnDisable of the whole subtree first, then OnDestroy, then free.
    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{object.transform_};
    while (!stack.empty())
    {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->gameObject());
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it)
            stack.push_back(*it);
    }
    std::vector<Weak<GameObject>> alive(subtree.begin(), subtree.end());
    for (auto& w : alive)
        if (GameObject* g = w.get())
            for (std::size_t i = 0; i < g->components_.size(); ++i)
                DisableComponent(*g->components_[i]);
    for (auto& w : alive)
        if (GameObject* g = w.get())
            for (std::size_t i = 0; i < g->components_.size(); ++i)
                if (g->components_[i]->awoken_)
                {
                    g->components_[i]->awoken_ = false;
                    Call(*g->components_[i], &Component::OnDestroy, "OnDestroy");
                }
    // Detach the root, then free the subtree (children that moved away in callbacks stay).
    Transform& t = *object.transform_;
    if (t.parent_)
    {
        t.LeaveParentCount();
        auto& siblings = t.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t.parent_->MarkChanged();
        t.parent_ = nullptr;
    }
    else if (object.scene_)
    {
        RemoveRoot(*object.scene_, t);
    }
    Free(object);
}

void World::Free(GameObject& object)
{
    std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children)
    {
        child->parent_ = nullptr;
        Free(child->gameObject());
    }
    for (auto& c : object.components_)
        Forget(*c);
    std::size_t index = object.worldIndex_;
    LUMAR_ASSERT(index < objects.size() && objects[index].get() == &object, "object index out of sync");
    if (index + 1 != objects.size())
    {
        std::swap(objects[index], objects.back());
        objects[index]->worldIndex_ = index;
    }
    objects.pop_back(); // frees the object and its components
}

void World::Forget(Component& c)
{
    RemoveFromLists(c);
    for (auto& s : startQueue)
        if (s == &c)
            s = nullptr;
    // Finished routines and cancelled invokes never read their owner again; only the entries
    // still counted need a look (a full pass per component made freeing a world quadratic).
    if (c.routineCount_ > 0)
    {
        StopRoutinesOf(c);
        // A routine that is running (it freed its own owner) finishes once it suspends.
        if (c.routineCount_ > 0)
            for (auto& e : routines)
                if (e->owner == &c)
                    e->owner = nullptr;
    }
    if (c.invokeCount_ > 0)
    {
        CancelInvokesOf(c);
        std::erase_if(invokes, [&](const auto& inv) { return inv->owner == &c; });
    }
    std::erase(componentDestroyQueue, &c);
}

void World::ProcessDestroys()
{
    if (!delayed.empty())
    {
        std::vector<Delayed> due;
        std::erase_if(delayed,
                      [&](const Delayed& d)
                      {
                          if (d.due <= time)
                          {
                              due.push_back(d);
                              return true;
                          }
                          return !d.object && !d.component;
                      });
        for (auto& d : due)
        {
            if (GameObject* g = d.object.get())
                MarkDestroyed(*g);
            if (Component* c = d.component.get())
                MarkDestroyed(*c);
        }
    }
    // OnDestroy may destroy more; loop until settled.
    std::size_t next = 0;
    std::vector<Weak<GameObject>> skipped;
    std::size_t lastSkipped = static_cast<std::size_t>(-1);
    for (;;)
    {
        if (next >= destroyQueue.size() && componentDestroyQueue.empty())
        {
            // Objects skipped for a destroyed ancestor normally went with it; any left (moved out
            // by a callback meanwhile) get their own turn.
            std::erase_if(skipped, [](const Weak<GameObject>& w) { return !w; });
            if (skipped.empty())
                break;
            const bool stuck = skipped.size() >= lastSkipped;
            lastSkipped = skipped.size();
            for (auto& w : skipped)
                if (GameObject* g = w.get())
                {
                    if (stuck)
                        TearDown(*g);
                    else
                        destroyQueue.push_back(w);
                }
            skipped.clear();
            continue;
        }
        while (!componentDestroyQueue.empty())
        {
            Component* c = componentDestroyQueue.back();
            componentDestroyQueue.pop_back();
            GameObject& owner = *c->gameObject_;
            Weak<GameObject> ownerAlive(&owner);
            Weak<Component> alive(c);
            TearDownComponent(*c);
            if (!alive || !ownerAlive)
                continue;
            auto& list = owner.components_;
            for (std::size_t i = 0; i < list.size(); ++i)
            {
                if (list[i].get() == c)
                {
                    Forget(*c);
                    owner.cloners_.erase(owner.cloners_.begin() + static_cast<std::ptrdiff_t>(i));
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    GameObject::NoteEdit();
                    break;
                }
            }
        }
        if (next < destroyQueue.size())
        {
            GameObject* g = destroyQueue[next++].get();
            if (!g)
                continue; // freed with an ancestor already
            // Under a destroyed ancestor it goes with that ancestor, whose turn comes (every
            // destroyed object is queued).
            bool underDestroyed = false;
            for (Transform* p = g->transform_->parent_; p && !underDestroyed; p = p->parent_)
                underDestroyed = p->gameObject().destroyed_;
            if (underDestroyed)
                skipped.emplace_back(g);
            else
                TearDown(*g);
        }
    }
    destroyQueue.clear();
}

void World::Broadcast(const std::function<void(Component&)>& call, const char* name)
{
    std::vector<Weak<Component>> targets;
    for (auto& scene : scenes)
        for (Transform* root : scene->roots_)
            root->gameObject().Visit(false,
                                     [&](GameObject& g)
                                     {
                                         for (auto& c : g.components_)
                                             if (c->awoken_ && !c->destroyed_)
                                                 targets.emplace_back(c.get());
                                         return false;
                                     });
    for (Transform* root : persistentScene->roots_)
        root->gameObject().Visit(false,
                                 [&](GameObject& g)
                                 {
                                     for (auto& c : g.components_)
                                         if (c->awoken_ && !c->destroyed_)
                                             targets.emplace_back(c.get());
                                     return false;
                                 });
    for (auto& w : targets)
    {
        if (Component* c = w.get())
        {
            try
            {
                call(*c);
            }
            catch (...)
            {
                Log::CurrentException(Describe(*c, name));
            }
        }
    }
}

void World::DestroyEverything()
{
    noPlaceholder = true;
    sceneListeners.clear(); // shutting down is not a scene change
    while (!scenes.empty())
        UnloadScene(*scenes.back());
    activeScene = nullptr;
    // Callbacks may create objects while we tear down; they land in the persistent scene.
    for (int pass = 0; pass < 8 && (!persistentScene->roots_.empty() || !destroyQueue.empty() ||
                                    !componentDestroyQueue.empty());
         ++pass)
    {
        while (!persistentScene->roots_.empty())
        {
            GameObject& root = persistentScene->roots_.front()->gameObject();
            MarkDestroyed(root);
            TearDown(root);
        }
        ProcessDestroys();
    }
    scenes.clear();
    for (auto& e : routines)
        if (!e->dead && e->top)
        {
            e->top.destroy();
            e->dead = true;
        }
    routines.clear();
    routineById.clear();
    invokes.clear();
    // Whatever is left was made by callbacks during the last pass: freed without callbacks.
    for (auto& o : objects)
    {
        o->transform_->children_.clear();
        o->transform_->parent_ = nullptr;
        for (auto& c : o->components_)
            RemoveFromLists(*c);
    }
    persistentScene->roots_.clear();
    startQueue.clear();
    objects.clear();
}
} // namespace lumar::detail
