#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// One owned coral dye (saved).
class CoralDye
{
public:
    int32_t idx = 0; // row of the coral-dye table

    CoralDye() = default;
    explicit CoralDye(int dyeIdx) : idx(dyeIdx) {}

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, CoralDye& out);
};

} // namespace ExpansionMap
