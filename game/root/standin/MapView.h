#pragma once

#include "engine/core/Component.h"

namespace lumar
{
class GameObject;
}

namespace ExpansionMap::standin
{

// Stand-in of the map loader and the orbit camera: instantiates the map's environment from the
// first "map" row and, when the game draws, a look-around camera on it. Nothing else of the map
// manager (expansion steps, creation area, quality levels) is here.
class CMapManager : public lumar::Component
{
public:
    // Loads the environment once; false when the map row or its resource is missing.
    bool LoadMap();

    lumar::GameObject* environment = nullptr;
    lumar::GameObject* viewCamera = nullptr;
};

} // namespace ExpansionMap::standin
