#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/MidasTap.h"
#include "game/userdata/RateUs.h"

namespace ExpansionMap
{

// The record shared by all maps (saved under "sharingdata").
class SharingData
{
public:
    MidasTap midasTap;
    RateUs rateUs;

    void PostLoad() {}
    void UpdateMidasTap(const MidasTap& midastap) { midasTap = midastap; }
    void UpdateRateUs(const RateUs& rateus) { rateUs = rateus; }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, SharingData& out);
};

} // namespace ExpansionMap
