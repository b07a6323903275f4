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
