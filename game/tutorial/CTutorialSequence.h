#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/tutorial/CTutorialManager.h"

namespace ExpansionMap
{
class CUser;

// Base of the sequences: each binds the code of its scenes to the manager in Initialize.
class CTutorialSequence
{
public:
    virtual ~CTutorialSequence() = default;

    // Keeps the player and the manager, then binds the scene actions (subclasses call the base first).
    virtual void Initialize(CUser& user, CTutorialManager& manager);

    // Disables the component T of the object at `componentPath` under the UI canvas for the current
    // scene: the manager enables it again when the scene or the sequence ends. A missing object or
    // component is logged and nothing else happens; an already disabled one is left alone.
    template <class T> void ComponentInstanceLock(std::string_view componentPath)
    {
        lumar::GameObject* object = FindUnderCanvas(componentPath);
        if (object == nullptr)
        {
            LogLockMiss("Transform is none. path: ", componentPath);
            return;
        }
        T* component = object->GetComponent<T>();
        if (component == nullptr)
        {
            LogLockMiss("Component is none. path: ", componentPath);
            return;
        }
        if (!component->enabled())
            return;
        component->SetEnabled(false);
        manager->AddSceneEndAction(
            [locked = lumar::Weak<T>(component)]
            {
                if (T* still = locked.get(); still != nullptr && !still->isDestroyed())
                    still->SetEnabled(true);
            });
    }

    // The object at `path` under the UI canvas; null when there is none (or no canvas).
    static lumar::GameObject* FindUnderCanvas(std::string_view path);

    CUser* user = nullptr;
    CTutorialManager* manager = nullptr;

protected:
    CTutorialSequence() = default;

private:
    static void LogLockMiss(std::string_view what, std::string_view path);
};

} // namespace ExpansionMap
