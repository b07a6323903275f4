#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace lumar
{
class Scene;

namespace detail
{
class World;
enum FrameFlag : std::uint8_t
{
    kHasUpdate = 1,
    kHasLateUpdate = 2,
    kHasEndOfFrame = 4
};
// True unless T visibly keeps Component's own (empty) callback.
template <class T> constexpr bool kOverridesUpdate = !requires
{
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T> constexpr bool kOverridesLateUpdate = !requires
{
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
template <class T> constexpr bool kOverridesEndOfFrame = !requires
{
    requires std::is_same_v<decltype(&T::OnEndOfFrame), void (Component::*)()>;
};
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);
} // namespace detail

// An object in a scene: a name, tag, layer, active flag, a Transform and components.
// The world owns every GameObject; a pointer stays valid until the end of the frame in which
// the object was destroyed (keep a Weak<GameObject> across frames if someone else may destroy it).
class GameObject : public Object
{
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new, active, empty object in the active scene (or under `parent`, in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Clones the object and its children (components copied through their copy constructors)
    // with the name "<name>(Clone)"; placed under `parent` or, without one, at the root of the
    // active scene. Components of a type without a copy constructor are left out (logged).
    // Pointers held by the copied components are copied as they are (not redirected into the
    // clone); resolve references inside the tree by child path in Awake.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Destroys the object and its children at the end of this frame, or once `delaySeconds`
    // of game time have passed. Safe on nullptr and on already destroyed objects.
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    // Removes one component at the end of this frame (the Transform cannot be removed).
    static void Destroy(Component* component, float delaySeconds = 0.0f);
    // Moves a root object (or the root of a child) into the persistent scene that survives
    // Single scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // First active object with this name, or with this path from a root ("a/b/c"); nullptr if none.
    static GameObject* Find(std::string_view nameOrPath);
    // First active object with this tag; nullptr if none.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Components of type T on active objects of every loaded scene (inactive ones included on request).
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::string& name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag_ == value; }
    int layer() const { return layer_; }
    void SetLayer(int value); // 0..31, others are clamped
    // Bumps whenever some object's layer or component list changes, so that followers of those
    // (colliders) need to look at their objects only when it has moved since they last did.
    static std::uint64_t editCount();

    // Activates or deactivates the object; Awake/OnEnable/OnDisable follow for it and its children.
    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // True once Destroy has taken effect (the object is freed at the end of the frame).
    bool isDestroyed() const { return destroyed_; }

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    // Adds a component constructed from args; Awake and OnEnable run at once when the object
    // is active in the hierarchy.
    template <class T, class... A> T& AddComponent(A&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Searches this object first, then its descendants depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object first, then its ancestors.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // Removes the first component of type T at the end of the frame; false when there is none.
    template <class T> bool RemoveComponent();

    // All components in order; index 0 is the Transform.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class detail::World;
    friend class Component;
    friend class Transform;
    GameObject(std::string name);

    static void NoteEdit();
    Component& AttachComponent(std::unique_ptr<Component> component, std::uint8_t frameFlags,
                               detail::ComponentCloner cloner);
    // Visits this object and its descendants depth first; stops when visit returns true.
    bool Visit(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    static void VisitAll(bool includeInactive, const std::function<bool(GameObject&)>& visit);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::size_t worldIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<detail::ComponentCloner> cloners_;
};

template <class T, class... A> T& GameObject::AddComponent(A&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
    std::uint8_t flags = 0;
    if constexpr (detail::kOverridesUpdate<T>)
        flags |= detail::kHasUpdate;
    if constexpr (detail::kOverridesLateUpdate<T>)
        flags |= detail::kHasLateUpdate;
    if constexpr (detail::kOverridesEndOfFrame<T>)
        flags |= detail::kHasEndOfFrame;
    detail::ComponentCloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>)
    {
        cloner = [](const Component& c) -> std::unique_ptr<Component>
        { return std::make_unique<T>(static_cast<const T&>(c)); };
    }
    return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<A>(args)...), flags, cloner));
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& c : components_)
    {
        if (auto* found = dynamic_cast<T*>(c.get()); found && !c->isDestroyed())
            return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> result;
    for (const auto& c : components_)
    {
        if (auto* found = dynamic_cast<T*>(c.get()); found && !c->isDestroyed())
            result.push_back(found);
    }
    return result;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    T* result = nullptr;
    Visit(includeInactive, [&](GameObject& g) { return (result = g.GetComponent<T>()) != nullptr; });
    return result;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> result;
    Visit(includeInactive,
          [&](GameObject& g)
          {
              auto found = g.GetComponents<T>();
              result.insert(result.end(), found.begin(), found.end());
              return false;
          });
    return result;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* t = transform_; t; t = t->parent())
    {
        GameObject& g = t->gameObject();
        if (!includeInactive && !g.activeInHierarchy())
            continue;
        if (T* found = g.GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T> bool GameObject::RemoveComponent()
{
    static_assert(!std::is_same_v<T, Transform>, "the Transform cannot be removed");
    if (T* found = GetComponent<T>())
    {
        Destroy(found);
        return true;
    }
    return false;
}

template <class T> T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

inline bool Component::CompareTag(std::string_view tag) const
{
    return gameObject_->CompareTag(tag);
}

template <class T> T* GameObject::FindObjectOfType(bool includeInactive)
{
    T* result = nullptr;
    VisitAll(includeInactive, [&](GameObject& g) { return (result = g.GetComponent<T>()) != nullptr; });
    return result;
}

template <class T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> result;
    VisitAll(includeInactive,
             [&](GameObject& g)
             {
                 auto found = g.GetComponents<T>();
                 result.insert(result.end(), found.begin(), found.end());
                 return false;
             });
    return result;
}
} // namespace lumar
