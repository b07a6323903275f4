#pragma once

#include <map>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// The map's three creation points of new fish: the children "Fly", "Land" and "Sea" of the map's
// creation-area object. Made by the map loader.
class CCreationArea : public lumar::Component
{
public:
    // Copies the resource at `path` under `parent` and adds a CCreationArea to the copy; nullptr (logged)
    // when the resource does not load.
    static CCreationArea* Create(std::string_view path, lumar::Transform* parent);

    // Finds the three children (a missing one is logged and stays empty).
    void Awake() override;

    // The area's child of that type; nullptr when it has none.
    lumar::Transform* GetPosition(CREATION_TYPE type) const;

    std::map<CREATION_TYPE, lumar::Weak<lumar::Transform>> areas;
};

} // namespace ExpansionMap
