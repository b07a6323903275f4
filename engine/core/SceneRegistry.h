#pragma once

// Internal to engine/core: scenes registered for loading; outlives any one Engine.

#include <string>
#include <string_view>

#include "engine/core/SceneManager.h"

namespace lumar::detail
{
class SceneRegistry
{
public:
    struct Entry
    {
        std::string name;
        int buildIndex = -1;
        SceneManager::Setup setup;
    };
    static void Register(std::string name, int buildIndex, SceneManager::Setup setup);
    static const Entry* Find(std::string_view name);
    static const Entry* Find(int buildIndex);
};
} // namespace lumar::detail
