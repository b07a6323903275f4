#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// The outcome of a fish or tank operation: empty error on success.
struct FishResult
{
    std::string error;
    bool ok() const { return error.empty(); }
};

// One owned fish (saved).
class Fish
{
public:
    int32_t idx = 0; // the fish kind (RefFish.idx)
    FISH_LOCATION currentLocation = FISH_LOCATION::NONE;

    Fish() = default;
    // The fish row's initial location (NONE without a row).
    explicit Fish(int refFishIdx);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, Fish& out);
};

} // namespace ExpansionMap
