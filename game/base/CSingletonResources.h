#pragma once

#include <string>

#include "engine/core/Log.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/resources/Resources.h"
#include "game/base/TypeName.h"

namespace ExpansionMap
{

// Base of a shared component made from its object template "SingletonLoad/<type name>" and kept
// across scene loads. `T::Instance()` returns the kept instance; otherwise it takes the first active
// T in the loaded scenes or builds one from the template (adding a T when the template has none),
// and in both cases calls the virtual Initialize() once. A missing template is logged and the
// instance is built on a bare object.
template <class T> class CSingletonResources : public lumar::Component
{
public:
    static T& Instance()
    {
        if (T* kept = Kept())
        {
            return *kept;
        }
        T* found = lumar::GameObject::FindObjectOfType<T>();
        if (found == nullptr)
        {
            const std::string& typeName = TypeNameOf<T>();
            const std::string path = "SingletonLoad/" + typeName;
            lumar::GameObject* object = lumar::Resources::Instantiate(path);
            if (object == nullptr)
            {
                lumar::Log::Error("singleton {}: no object template at {}, made on a bare object", typeName,
                                  path);
                object = lumar::GameObject::Create(typeName);
            }
            object->SetName(typeName);
            found = object->template GetComponent<T>();
            if (found == nullptr)
            {
                found = &object->template AddComponent<T>();
            }
            lumar::GameObject::DontDestroyOnLoad(&object->transform().root().gameObject());
        }
        instance = found;
        found->Initialize();
        return *found;
    }

    static T* KeptInstance() { return Kept(); }

    // Called on every fetch that found no kept instance.
    virtual void Initialize() {}

protected:
    CSingletonResources() = default;
    CSingletonResources(const CSingletonResources& other) = default;
    ~CSingletonResources() override
    {
        if (instance.get() == static_cast<const lumar::Component*>(this))
        {
            instance.reset();
        }
    }

private:
    static T* Kept()
    {
        T* kept = instance.get();
        return (kept != nullptr && !kept->isDestroyed()) ? kept : nullptr;
    }

    static inline lumar::Weak<T> instance;
};

} // namespace ExpansionMap
