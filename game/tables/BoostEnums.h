/*
 * Defines the skill, booster, weather and artifact-skill kinds as fixed 32-bit numbers and gives
 * each enum a table of value and name pairs. The EnumNames specialisations tie the two together,
 * so a new enumerator needs an entry in its table and a larger array size.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// Distinct from Artifact::Define::SKILL_TYPE below: value 1 is AUTO_TAP here and PASSIVE there, so
// the numbers cannot be carried from one to the other.
enum class SKILL_TYPE : int32_t
{
    NONE = 0,
    AUTO_TAP = 1,
    PRODUCT_IMMEDIATELY = 2,
    PRODUCT_INCREASE = 3,
};

// There is no NONE here, so a zero-initialised value means SWIPE. PRODUCT_INCREASE is 1, while the
// skill of the same name is 3.
enum class BOOSTER_TYPE : int32_t
{
    SWIPE = 0,
    PRODUCT_INCREASE = 1,
    FISHCOST_DISCOUNT = 2,
};

enum class WEATHER_TYPE : int32_t
{
    NONE = 0,
    THUNDER = 1,
    THUNDER_LIGHT = 2,
    RAIN = 3,
    SNOW = 4,
};

} // namespace ExpansionMap

namespace ExpansionMap::Artifact::Define
{

enum class SKILL_TYPE : int32_t
{
    ACTIVE = 0,
    PASSIVE = 1,
};

enum class SKILL_KIND : int32_t
{
    AUTO_SCREEN_TAP = 0,
    LIFE_GAIN_INCREASE = 1,
    SKILL_COOLTIME_DECREASE = 2,
};

} // namespace ExpansionMap::Artifact::Define

namespace ExpansionMap
{

// The specialisations sit in ExpansionMap, beside the primary template. The stated array size
// matters: too many entries do not compile, but too few leave trailing pairs with value 0 and an
// empty name.
template <> struct EnumNames<ExpansionMap::SKILL_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::SKILL_TYPE, std::string_view>, 4> kNames{{
        {ExpansionMap::SKILL_TYPE::NONE, "NONE"},
        {ExpansionMap::SKILL_TYPE::AUTO_TAP, "AUTO_TAP"},
        {ExpansionMap::SKILL_TYPE::PRODUCT_IMMEDIATELY, "PRODUCT_IMMEDIATELY"},
        {ExpansionMap::SKILL_TYPE::PRODUCT_INCREASE, "PRODUCT_INCREASE"},
    }};
};

template <> struct EnumNames<ExpansionMap::BOOSTER_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::BOOSTER_TYPE, std::string_view>, 3> kNames{{
        {ExpansionMap::BOOSTER_TYPE::SWIPE, "SWIPE"},
        {ExpansionMap::BOOSTER_TYPE::PRODUCT_INCREASE, "PRODUCT_INCREASE"},
        {ExpansionMap::BOOSTER_TYPE::FISHCOST_DISCOUNT, "FISHCOST_DISCOUNT"},
    }};
};

template <> struct EnumNames<ExpansionMap::WEATHER_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::WEATHER_TYPE, std::string_view>, 5> kNames{{
        {ExpansionMap::WEATHER_TYPE::NONE, "NONE"},
        {ExpansionMap::WEATHER_TYPE::THUNDER, "THUNDER"},
        {ExpansionMap::WEATHER_TYPE::THUNDER_LIGHT, "THUNDER_LIGHT"},
        {ExpansionMap::WEATHER_TYPE::RAIN, "RAIN"},
        {ExpansionMap::WEATHER_TYPE::SNOW, "SNOW"},
    }};
};

// Qualified in full because a plain SKILL_TYPE in this namespace would mean the other enum.
template <> struct EnumNames<ExpansionMap::Artifact::Define::SKILL_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::Artifact::Define::SKILL_TYPE, std::string_view>, 2>
        kNames{{
            {ExpansionMap::Artifact::Define::SKILL_TYPE::ACTIVE, "ACTIVE"},
            {ExpansionMap::Artifact::Define::SKILL_TYPE::PASSIVE, "PASSIVE"},
        }};
};

template <> struct EnumNames<ExpansionMap::Artifact::Define::SKILL_KIND>
{
    static constexpr std::array<std::pair<ExpansionMap::Artifact::Define::SKILL_KIND, std::string_view>, 3>
        kNames{{
            {ExpansionMap::Artifact::Define::SKILL_KIND::AUTO_SCREEN_TAP, "AUTO_SCREEN_TAP"},
            {ExpansionMap::Artifact::Define::SKILL_KIND::LIFE_GAIN_INCREASE, "LIFE_GAIN_INCREASE"},
            {ExpansionMap::Artifact::Define::SKILL_KIND::SKILL_COOLTIME_DECREASE, "SKILL_COOLTIME_DECREASE"},
        }};
};

} // namespace ExpansionMap
