#pragma once

#include <array>
#include <string_view>

#include "game/tables/MapCode.h"

namespace ExpansionMap
{

class CUser;

// The composition root of the main map: attaches the per-player managers to the player object's
// scene object, strictly in the order of kManagers (each registers its handlers while it is
// initialised, so a message sent then reaches only the managers attached before it).
class CExpansionMapUserFactory
{
public:
    struct ManagerEntry
    {
        std::string_view name;
        // Adds and initialises the manager; nullptr while the manager is not built yet.
        void (*attach)(CUser& user);
    };

    // The fixed attach order. A manager that is built later fills in its row's attach function.
    static const std::array<ManagerEntry, 34> kManagers;

    static void Create(CUser& user, MAP_CODE map_code);
};

// Chooses the composition root by map: main gets CExpansionMapUserFactory; any other map logs
// "Need to create UserFactory!! mapCode {0}" and attaches nothing.
class CUserFactory
{
public:
    static void Create(CUser& user, MAP_CODE mapCode);
};

} // namespace ExpansionMap
