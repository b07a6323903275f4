#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Fwd.h"
#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// The description text of an enumeration member, where one is given: specialise with
// `static std::string_view Of(E value)` returning "" for members without one.
template <class E> struct EnumDescriptions;

// Helpers over scene objects, components and enumeration texts.
class EngineUtil
{
public:
    EngineUtil() = delete;

    static constexpr std::string_view EMPTY_TEXT = "{Empty}";

    // An empty key shows "{Empty}"; otherwise the text's localisation component (added when missing)
    // gets the key and the text shows the key's localised text.
    static void SetLocalizeKey(lumar::ui::Text& obj, std::string_view key);

    // The object's component T, added first when it has none.
    template <class T> static T& AddComponentOnce(lumar::GameObject& obj)
    {
        if (T* found = obj.GetComponent<T>())
        {
            return *found;
        }
        return obj.AddComponent<T>();
    }

    // The component T of the child at the path `name` under the component's transform; nullptr when
    // the child or the component is missing.
    template <class T> static T* FindComponent(const lumar::Component& instance, std::string_view name)
    {
        lumar::Transform* child = instance.transform().Find(name);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }

    // The first component T of the parent and its descendants (inactive ones too when forceActive)
    // whose object is named exactly `name`; nullptr when none. Throws std::invalid_argument for a
    // missing parent or an empty name.
    template <class T>
    static T* FindComponentInChildWithName(const lumar::GameObject* parent, std::string_view name,
                                           bool forceActive)
    {
        CheckArguments(parent, name);
        for (T* component : parent->GetComponentsInChildren<T>(forceActive))
        {
            if (component->gameObject().name() == name)
            {
                return component;
            }
        }
        return nullptr;
    }

    // Likewise by tag.
    template <class T>
    static T* FindComponentInChildWithTag(const lumar::GameObject* parent, std::string_view tag,
                                          bool forceActive)
    {
        CheckArguments(parent, tag);
        for (T* component : parent->GetComponentsInChildren<T>(forceActive))
        {
            if (component->gameObject().CompareTag(tag))
            {
                return component;
            }
        }
        return nullptr;
    }

    // Every such component with the tag, in the children's order; an empty list when none has the
    // tag. (Where the original gave null for "no component T at all", the empty list says the same.)
    template <class T>
    static std::vector<T*> FindComponentsInChildrenWithTag(const lumar::GameObject* parent,
                                                           std::string_view tag, bool forceActive)
    {
        CheckArguments(parent, tag);
        std::vector<T*> result;
        for (T* component : parent->GetComponentsInChildren<T>(forceActive))
        {
            if (component->gameObject().CompareTag(tag))
            {
                result.push_back(component);
            }
        }
        return result;
    }

    // The first of tr and its active descendants (depth first) whose name contains `name`.
    static lumar::Transform* FindByContainsName(lumar::Transform* tr, std::string_view name);

    // Sets the layer of the object and, depth first, of every descendant.
    static void ChangeLayersRecursively(lumar::Transform& trans, int layer);
    // The same with a layer name (an unknown name is logged and changes nothing).
    static void ChangeLayersRecursively(lumar::Transform& trans, std::string_view name);

    // The member's description when it has one, else its name (its number when unnamed).
    template <class E> static std::string GetCustomDescription(E value)
    {
        if constexpr (requires { EnumDescriptions<E>::Of(value); })
        {
            const std::string_view description = EnumDescriptions<E>::Of(value);
            if (!description.empty())
            {
                return std::string(description);
            }
        }
        if constexpr (HasEnumNames<E>::value)
        {
            const std::string_view name = EnumName(value);
            if (!name.empty())
            {
                return std::string(name);
            }
        }
        return std::to_string(static_cast<long long>(value));
    }
    template <class E> static std::string Description(E value) { return GetCustomDescription(value); }

private:
    static void CheckArguments(const lumar::GameObject* parent, std::string_view text)
    {
        if (parent == nullptr || text.empty())
        {
            throw std::invalid_argument(parent == nullptr ? "parent" : "name");
        }
    }
};

} // namespace ExpansionMap
