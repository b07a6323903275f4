#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace ExpansionMap
{

class IController;

// Lookups below a container's object, shared by the AI controller's containers.
class ControllerSearch
{
public:
    // Components of that type on the object and its descendants, inactive ones too.
    template <class T> static std::vector<T*> Below(const lumar::GameObject& object)
    {
        return object.GetComponentsInChildren<T>(true);
    }
    // Controllers on the object and its descendants, in hierarchy order.
    static std::vector<IController*> ControllersBelow(const lumar::GameObject& object);
    // The object at that child path; null, with a warning, when there is none.
    static lumar::GameObject* FindBelow(const lumar::GameObject& object, const std::string& path);
};

} // namespace ExpansionMap
