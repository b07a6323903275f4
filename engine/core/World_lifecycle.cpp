/*
 * Carries components through their callbacks as objects become active or inactive. Activation
 * walks a tree parent first: EnableComponent gives Awake once, enters the component in the frame
 * lists and the start queue, then calls OnEnable. DisableComponent reverses this and also ends the
 * component's routines and invokes. RunStarts empties the queue, and RunList passes over whatever
 * has not started yet. Removal leaves null holes in the lists, which CompactLists closes between
 * passes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace lumar::detail
{

// ---------------------------------------------------------------- lifecycle

std::string World::Describe(const Component& c, std::string_view callback)
{
    const char* mangled = typeid(c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string type = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so free is the matching release; after a
    // failure the pointer is null, which free accepts.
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
    // An exception ends here in the log, so one throwing callback does not break off the tree walk
    // or list pass that called it. Flags set before the call stay set, so a throwing Awake or
    // Start is not repeated.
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
    // A component held back by deferAwakeIn is left wholly untouched, so a later call can still
    // give it Awake and OnEnable.
    if (c.destroyed_ || (deferAwakeIn && c.gameObject_->scene_ == deferAwakeIn))
        return;
    if (!c.awoken_)
    {
        // Set before the call, so that enabling the component again from inside its own Awake does
        // not run Awake twice.
        c.awoken_ = true;
        Call(c, &Component::Awake, "Awake");
        // Awake may have destroyed the component or deactivated its object, and then OnEnable must
        // not follow.
        if (c.destroyed_ || !c.gameObject_->activeInHierarchy())
            return;
    }
    if (c.enabled_ && !c.enabledCalled_)
    {
        c.enabledCalled_ = true;
        AddToLists(c);
        // startQueued_ keeps a component that is disabled and enabled again before RunStarts from
        // being queued twice.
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
    // OnDisable is paired with an earlier OnEnable; a second call, or one for a component that
    // never came up, does nothing.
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
    // Walks a copy, because callbacks may change the child list; the parent test below then skips
    // a child that was moved away meanwhile. An inactive child keeps its whole subtree out.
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
    // Position k is also the index into lists and frameSlots_, and RunList indexes lists by
    // ListKind, so these orders must agree.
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
            // Nulled instead of erased: the slots stored in other components stay right, and a
            // RunList pass under way keeps its indices.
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
                // Survivors move down in order and learn their new slot: from {A, null, B}, B goes
                // from slot 2 to 1 and the size becomes 2. Must not run inside RunList, whose
                // count was taken beforehand.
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
        // Cleared before the tests, so a component that was disabled in the meantime can be queued
        // again.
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
        // A null entry was removed, perhaps earlier in this same pass.
        if (c && c->started_ && !c->destroyed_)
            Call(*c, callback, name);
    }
}

} // namespace lumar::detail
