#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace lumar
{
class GameObject;
class Transform;

namespace detail
{
class World;
}

// Base of every behaviour on a GameObject. Created only through GameObject::AddComponent<T>;
// the game object owns it. Override the callbacks you need (keep the overrides public):
//
//   Awake        once, when the object is first active in the hierarchy (at once inside
//                AddComponent / Create / Instantiate when it already is)
//   OnEnable     each time the component becomes active and enabled (right after Awake)
//   Start        once, before the component's first Update (next frame for objects made now)
//   Update, LateUpdate, OnEndOfFrame   every frame while active and enabled
//   OnDisable    each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy    once, at the end of the frame in which it or its object was destroyed
//   OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit   broadcasts
//
// An exception escaping a callback is caught there, logged as an exception, and the frame goes on.
// Routines and delayed calls stop when the component is disabled, deactivated or destroyed.
class Component : public Object
{
public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    // The game object's name (shortcut).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // Enables or disables the component; calls OnEnable / OnDisable when that changes
    // isActiveAndEnabled(). Disabling stops its routines and delayed calls.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Shortcuts to the same calls on gameObject() (defined in GameObject.h).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;

    // True once the component or its object has been destroyed (freed at the end of the frame).
    bool isDestroyed() const { return destroyed_; }

    // Starts a routine owned by this component: it runs at once up to its first wait.
    // Allowed from Awake on; returns an empty handle (and logs a warning) when the object is not
    // active in the hierarchy or the component is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops one routine of this component; no effect on a finished or foreign handle.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls `call` once after `seconds` of game time (follows the time scale).
    void Invoke(std::function<void()> call, float seconds);
    // Calls `call` after `delay` and then every `rate` seconds of game time until cancelled.
    void InvokeRepeating(std::function<void()> call, float delay, float rate);
    // Cancels every pending delayed call of this component.
    void CancelInvoke();
    bool IsInvoking() const { return invokeCount_ > 0; }

protected:
    Component() = default;
    // Copies serialised state only (used by GameObject::Instantiate); the copy starts unattached.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class detail::World;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr; // the game object's, kept here to save a hop
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false; // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    std::uint8_t frameFlags_ = 0; // which per-frame callbacks the type overrides
    int routineCount_ = 0;
    int invokeCount_ = 0;
    int frameSlots_[3] = {-1, -1, -1}; // positions in the world's per-frame lists
};
} // namespace lumar
