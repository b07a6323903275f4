#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <array>
#include <string_view>
#include <utility>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// One possible content of the gift box (table "giftbox_reward", per map).
class RefGiftboxReward
{
public:
    // The reward kind.
    enum class TYPE : int32_t
    {
        NONE = 0,
        VITALITY = 1,
        BOOSTER = 2,
        PEARL = 3,
        INSTANT_PRODUCT = 4,
    };

    int32_t idx = 0;
    TYPE type{};
    std::string sub_type;
    int64_t amount = 0;
    float chance = 0;
    std::string icon_name;
    std::string key_desc;
    std::string attribution_event;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefGiftboxReward FromJson(const TableJson::Json& row);

    static const RefGiftboxReward* Find(int idx);
    static const std::vector<RefGiftboxReward>& FindAll();
};

template <> struct EnumNames<RefGiftboxReward::TYPE>
{
    static constexpr std::array<std::pair<RefGiftboxReward::TYPE, std::string_view>, 5> kNames{{
        {RefGiftboxReward::TYPE::NONE, "NONE"},
        {RefGiftboxReward::TYPE::VITALITY, "VITALITY"},
        {RefGiftboxReward::TYPE::BOOSTER, "BOOSTER"},
        {RefGiftboxReward::TYPE::PEARL, "PEARL"},
        {RefGiftboxReward::TYPE::INSTANT_PRODUCT, "INSTANT_PRODUCT"},
    }};
};

} // namespace ExpansionMap
