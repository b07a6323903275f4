#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/CoralDye.h"

namespace ExpansionMap
{

class RefCoralDye;

// The dye in use and the dyes owned (saved).
class CoralDyeInventory
{
public:
    int32_t currentDyeRefId = 0;
    std::vector<CoralDye> dyes;

    // The default dye row in use (0 without one), none owned.
    CoralDyeInventory();

    // The dye row in use; nullptr when the table has no such row.
    const RefCoralDye* getCurrentCoralDye() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, CoralDyeInventory& out);
};

} // namespace ExpansionMap
