#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// The main currency (saved). For the master user (Utility::isMasterUser) every gain or set gives the
// largest number and spending changes nothing.
class Vitality
{
public:
    BigInteger currentVitality;

    bool IsEnough(const BigInteger& costVitality) const { return currentVitality >= costVitality; }
    void IncreaseVitiality(const BigInteger& vitality);
    void UpdateVitality(const BigInteger& vitality);
    // Never below zero.
    void UseVitiality(const BigInteger& vitality);
    const BigInteger& GetCurrentVitality() const { return currentVitality; }
    void SetCurrentToZero_TutorialOnly() { currentVitality = BigInteger(); }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, Vitality& out);
};

} // namespace ExpansionMap
