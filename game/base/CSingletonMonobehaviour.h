#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/base/TypeName.h"

namespace ExpansionMap
{

// Base of a component of which one instance is shared: `T::Instance()` returns the kept instance,
// else the first active T found in the loaded scenes, else a new scene object named after the type
// with a T on it. The game root (CGameManager) is never created by code: asking for it without one
// in the scene logs and throws std::runtime_error. The base does not keep its object across scene
// loads; a derived class that must survive does that itself.
template <class T> class CSingletonMonobehaviour : public lumar::Component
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
            if (typeName == "CGameManager")
            {
                const char* message =
                    "Create new CGameManager! error!!!! use gameobject in the lumar_gameplay scene!";
                lumar::Log::Write(lumar::LogLevel::Error, message);
                throw std::runtime_error(message);
            }
            found = &lumar::GameObject::Create(typeName)->template AddComponent<T>();
        }
        instance = found;
        return *found;
    }

    // The kept instance, else the first active T in the loaded scenes (then kept), else nullptr;
    // never creates one and never throws.
    static T* KeptInstance()
    {
        if (T* kept = Kept())
        {
            return kept;
        }
        T* found = lumar::GameObject::FindObjectOfType<T>();
        if (found != nullptr)
        {
            instance = found;
        }
        return found;
    }

protected:
    CSingletonMonobehaviour() = default;
    CSingletonMonobehaviour(const CSingletonMonobehaviour& other) = default;
    ~CSingletonMonobehaviour() override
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
