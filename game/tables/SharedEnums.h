/*
 * Gives fixed numbers to price currencies and mission kinds, shares the protocol's reward kinds,
 * and pairs the values of all three with their text through EnumNames specialisations. The enums
 * come first and the name tables after them, since a specialisation needs its type declared.
 * Nothing here keeps an enumerator and its table row in step, so a change to one has to be made in
 * the other, along with the array size.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"
#include "game/protocol/Envelope.h"

namespace ExpansionMap
{

// The kind of a reward or purchase row, and of a server mail: the protocol's own, so rows, mails and
// purchased items compare without casts.
using REWARD_TYPE = Protocol::REWARD_TYPE;

// The currency of a price.
enum class SHOP_PURCHASE_CURRENCY : int32_t
{
    // Zero is what a value-initialised currency holds, so one that was never filled in reads as
    // FREE.
    FREE = 0,
    AD = 1,
    PEARL = 2,
    CASH = 3,
    GEM = 4,
    SOCIAL_LIKE = 5,
    OFFERWALL = 6,
    // The numbers are written out, so moving a line changes no value; the next free one is 8.
    HEART = 7,
};

// The activity an achievement counts.
enum class MISSION_TYPE : int32_t
{
    // A value-initialised mission type is NONE.
    NONE = 0,
    STONE_LEVEL = 1,
    OWN_VITALITY = 2,
    SUM_CORAL_LEVEL = 3,
    COLLECT_FISH = 4,
    TAP_FISH_COUNT = 5,
    TAP_COUNT = 6,
    USE_SKILL_COUNT = 7,
    USE_BOOSTER_0_TIME = 8,
    USE_BOOSTER_1_TIME = 9,
    SEE_AD_COUNT = 10,
    SEE_PHOTO_COUNT = 11,
    SHARE_PHOTO_COUNT = 12,
    TAKE_VIDEO_TIME = 13,
    CLEAR_QUEST_COUNT = 14,
    COLLECT_MAMMAL_COUNT = 15,
    COLLECT_BIRD_COUNT = 16,
    COLLECT_ACTINOPTERYGII_COUNT = 17,
    COLLECT_CHONDRICHTYES_COUNT = 18,
    COLLECT_CEPHALOPOD_COUNT = 19,
    COLLECT_SCYPHOZOA_COUNT = 20,
    // The values run from 0 to 21 without a gap, which makes the 22 rows of the name table below.
    // A value 22 would need a row there and a size of 23.
    PLAYTIME = 21,
};

} // namespace ExpansionMap

namespace ExpansionMap
{

// REWARD_TYPE is an alias, so this specialises EnumNames for Protocol::REWARD_TYPE itself, and a
// second specialisation for that type would be a redefinition. It has to be seen before the first
// use that would instantiate the template for this type.
template <> struct EnumNames<ExpansionMap::REWARD_TYPE>
{
    // Too many rows for the stated size fail to compile, while too few leave value-initialised
    // pairs at the end, each with value 0 and an empty name.
    static constexpr std::array<std::pair<ExpansionMap::REWARD_TYPE, std::string_view>, 9> kNames{{
        {ExpansionMap::REWARD_TYPE::INSTANT_PRODUCT, "INSTANT_PRODUCT"},
        {ExpansionMap::REWARD_TYPE::CHARACTER, "CHARACTER"},
        {ExpansionMap::REWARD_TYPE::PEARL, "PEARL"},
        {ExpansionMap::REWARD_TYPE::PACKAGE, "PACKAGE"},
        {ExpansionMap::REWARD_TYPE::GEM, "GEM"},
        {ExpansionMap::REWARD_TYPE::BOOSTER, "BOOSTER"},
        {ExpansionMap::REWARD_TYPE::VITALITY, "VITALITY"},
        {ExpansionMap::REWARD_TYPE::MIDAS_TAP, "MIDAS_TAP"},
        {ExpansionMap::REWARD_TYPE::UNKNOWN, "UNKNOWN"},
    }};
};

template <> struct EnumNames<ExpansionMap::SHOP_PURCHASE_CURRENCY>
{
    static constexpr std::array<std::pair<ExpansionMap::SHOP_PURCHASE_CURRENCY, std::string_view>, 8> kNames{{
        {ExpansionMap::SHOP_PURCHASE_CURRENCY::FREE, "FREE"},
        {ExpansionMap::SHOP_PURCHASE_CURRENCY::AD, "AD"},
        {ExpansionMap::SHOP_PURCHASE_CURRENCY::PEARL, "PEARL"},
        {ExpansionMap::SHOP_PURCHASE_CURRENCY::CASH, "CASH"},
        {ExpansionMap::SHOP_PURCHASE_CURRENCY::GEM, "GEM"},
        {ExpansionMap::SHOP_PURCHASE_CURRENCY::SOCIAL_LIKE, "SOCIAL_LIKE"},
        {ExpansionMap::SHOP_PURCHASE_CURRENCY::OFFERWALL, "OFFERWALL"},
        {ExpansionMap::SHOP_PURCHASE_CURRENCY::HEART, "HEART"},
    }};
};

template <> struct EnumNames<ExpansionMap::MISSION_TYPE>
{
    // The text repeats each enumerator's spelling; rename both together, since the compiler does
    // not compare them.
    static constexpr std::array<std::pair<ExpansionMap::MISSION_TYPE, std::string_view>, 22> kNames{{
        {ExpansionMap::MISSION_TYPE::NONE, "NONE"},
        {ExpansionMap::MISSION_TYPE::STONE_LEVEL, "STONE_LEVEL"},
        {ExpansionMap::MISSION_TYPE::OWN_VITALITY, "OWN_VITALITY"},
        {ExpansionMap::MISSION_TYPE::SUM_CORAL_LEVEL, "SUM_CORAL_LEVEL"},
        {ExpansionMap::MISSION_TYPE::COLLECT_FISH, "COLLECT_FISH"},
        {ExpansionMap::MISSION_TYPE::TAP_FISH_COUNT, "TAP_FISH_COUNT"},
        {ExpansionMap::MISSION_TYPE::TAP_COUNT, "TAP_COUNT"},
        {ExpansionMap::MISSION_TYPE::USE_SKILL_COUNT, "USE_SKILL_COUNT"},
        {ExpansionMap::MISSION_TYPE::USE_BOOSTER_0_TIME, "USE_BOOSTER_0_TIME"},
        {ExpansionMap::MISSION_TYPE::USE_BOOSTER_1_TIME, "USE_BOOSTER_1_TIME"},
        {ExpansionMap::MISSION_TYPE::SEE_AD_COUNT, "SEE_AD_COUNT"},
        {ExpansionMap::MISSION_TYPE::SEE_PHOTO_COUNT, "SEE_PHOTO_COUNT"},
        {ExpansionMap::MISSION_TYPE::SHARE_PHOTO_COUNT, "SHARE_PHOTO_COUNT"},
        {ExpansionMap::MISSION_TYPE::TAKE_VIDEO_TIME, "TAKE_VIDEO_TIME"},
        {ExpansionMap::MISSION_TYPE::CLEAR_QUEST_COUNT, "CLEAR_QUEST_COUNT"},
        {ExpansionMap::MISSION_TYPE::COLLECT_MAMMAL_COUNT, "COLLECT_MAMMAL_COUNT"},
        {ExpansionMap::MISSION_TYPE::COLLECT_BIRD_COUNT, "COLLECT_BIRD_COUNT"},
        {ExpansionMap::MISSION_TYPE::COLLECT_ACTINOPTERYGII_COUNT, "COLLECT_ACTINOPTERYGII_COUNT"},
        {ExpansionMap::MISSION_TYPE::COLLECT_CHONDRICHTYES_COUNT, "COLLECT_CHONDRICHTYES_COUNT"},
        {ExpansionMap::MISSION_TYPE::COLLECT_CEPHALOPOD_COUNT, "COLLECT_CEPHALOPOD_COUNT"},
        {ExpansionMap::MISSION_TYPE::COLLECT_SCYPHOZOA_COUNT, "COLLECT_SCYPHOZOA_COUNT"},
        {ExpansionMap::MISSION_TYPE::PLAYTIME, "PLAYTIME"},
    }};
};

} // namespace ExpansionMap
