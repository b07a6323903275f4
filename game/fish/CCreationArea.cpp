/*
 * Puts the component on a copied map resource and caches its three children by type, so later
 * lookups read a map instead of searching by name. A lookup finds nothing until Awake has filled
 * that map.
 */
#include "game/fish/CCreationArea.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace ExpansionMap
{

CCreationArea* CCreationArea::Create(std::string_view path, lumar::Transform* parent)
{
    lumar::GameObject* object = lumar::Resources::Instantiate(path, parent);
    if (object == nullptr)
    {
        lumar::Log::Error("creation area: cannot load {}", std::string(path));
        return nullptr;
    }
    // The resource may already carry the component, and then no second one is added.
    if (auto* existing = object->GetComponent<CCreationArea>())
        return existing;
    return &object->AddComponent<CCreationArea>();
}

void CCreationArea::Awake()
{
    areas.clear();
    for (CREATION_TYPE type : {CREATION_TYPE::Fly, CREATION_TYPE::Land, CREATION_TYPE::Sea})
    {
        lumar::Transform* child = transform().Find(EnumName(type));
        if (child == nullptr)
            lumar::Log::Warning("creation area {}: no child {}", name(), EnumName(type));
        // A missing child is stored as an empty entry, so GetPosition gives null for it.
        areas[type] = child;
    }
}

lumar::Transform* CCreationArea::GetPosition(CREATION_TYPE type) const
{
    const auto found = areas.find(type);
    return found != areas.end() ? found->second.get() : nullptr;
}

} // namespace ExpansionMap
