#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string_view>

namespace ExpansionMap
{

// Base of views that find their widgets by child path.
class CExpansionBehaviour : public lumar::Component
{
public:
    // The child object at `path` under this object (inactive ones included), or null.
    lumar::GameObject* Get(std::string_view path) const
    {
        lumar::Transform* t = transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // The component T of the child at `path`, or null.
    template <class T> T* Get(std::string_view path) const
    {
        lumar::GameObject* g = Get(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
};

} // namespace ExpansionMap
