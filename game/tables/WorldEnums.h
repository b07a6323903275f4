/*
 * Defines the effect and tutorial enumerations that table columns use, each with a table of its
 * member names. The enum Read in TableJson takes such a column either as the member's number or as
 * its name, so both the values and the spellings are part of the table format. A new member
 * therefore needs its enumerator, its row in the matching EnumNames and a larger array size there.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// The number form of a column is cast without a check for membership, so a value such as 99 can
// reach code that switches on this type.
enum class EFFECT_TYPE : int32_t
{
    NONE = 0,
    CORAL_BUY = 1,
    CORAL_LEVELUP = 2,
    STONE_TAP = 3,
    WHALE_BREACHING_LARGE = 4,
    WHALE_BREACHING_MEDIUM = 5,
    TOUCH = 6,
    ARTIFACT_EFFECT = 7,
};

} // namespace ExpansionMap

namespace ExpansionMap::TutorialDefine
{

// The value doubles as the tutorial's sequence number: CTutorialManager casts it to int for table
// lookups and for the saved progress. Renumbering a member would detach it from its rows and from
// players' records. No member is 0, since OnEndTutorial rejects a sequence of 0 or less.
enum class START_CONDITION : int32_t
{
    FORCE = 1,
    ACHIEVEMENT = 101,
    HIDDEN_FISH_GET = 201,
    CAMERA_VIEW = 301,
    SHOP_SUBMENU = 401,
};

// Zero is a real condition here, so a zero-initialised value means SCREEN_TOUCH rather than none.
enum class END_CONDITION : int32_t
{
    SCREEN_TOUCH = 0,
    UI_TOUCH = 1,
    CODE = 2,
};

enum class ARROW_DIRECTION : int32_t
{
    NONE = 0,
    LEFT = 1,
    RIGHT = 2,
    TOP = 3,
    BOTTOM = 4,
};

enum class MESSAGE_TYPE : int32_t
{
    NONE = 0,
    NONTAIL = 1,
    DOWN = 2,
    UP = 3,
};

} // namespace ExpansionMap::TutorialDefine

namespace ExpansionMap
{

// The specialisation has to be seen before code first uses EnumNames for this type, which is why
// it sits beside the enumeration.
template <> struct EnumNames<ExpansionMap::EFFECT_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::EFFECT_TYPE, std::string_view>, 8> kNames{{
        {ExpansionMap::EFFECT_TYPE::NONE, "NONE"},
        {ExpansionMap::EFFECT_TYPE::CORAL_BUY, "CORAL_BUY"},
        {ExpansionMap::EFFECT_TYPE::CORAL_LEVELUP, "CORAL_LEVELUP"},
        {ExpansionMap::EFFECT_TYPE::STONE_TAP, "STONE_TAP"},
        {ExpansionMap::EFFECT_TYPE::WHALE_BREACHING_LARGE, "WHALE_BREACHING_LARGE"},
        {ExpansionMap::EFFECT_TYPE::WHALE_BREACHING_MEDIUM, "WHALE_BREACHING_MEDIUM"},
        {ExpansionMap::EFFECT_TYPE::TOUCH, "TOUCH"},
        {ExpansionMap::EFFECT_TYPE::ARTIFACT_EFFECT, "ARTIFACT_EFFECT"},
    }};
};

template <> struct EnumNames<ExpansionMap::TutorialDefine::START_CONDITION>
{
    // The array size must match the rows. One row too many does not compile, but one too few
    // leaves an entry with value 0 and an empty name. CTutorialManager walks this table to name a
    // sequence in its log.
    static constexpr std::array<std::pair<ExpansionMap::TutorialDefine::START_CONDITION, std::string_view>, 5>
        kNames{{
            {ExpansionMap::TutorialDefine::START_CONDITION::FORCE, "FORCE"},
            {ExpansionMap::TutorialDefine::START_CONDITION::ACHIEVEMENT, "ACHIEVEMENT"},
            {ExpansionMap::TutorialDefine::START_CONDITION::HIDDEN_FISH_GET, "HIDDEN_FISH_GET"},
            {ExpansionMap::TutorialDefine::START_CONDITION::CAMERA_VIEW, "CAMERA_VIEW"},
            {ExpansionMap::TutorialDefine::START_CONDITION::SHOP_SUBMENU, "SHOP_SUBMENU"},
        }};
};

template <> struct EnumNames<ExpansionMap::TutorialDefine::END_CONDITION>
{
    static constexpr std::array<std::pair<ExpansionMap::TutorialDefine::END_CONDITION, std::string_view>, 3>
        kNames{{
            {ExpansionMap::TutorialDefine::END_CONDITION::SCREEN_TOUCH, "SCREEN_TOUCH"},
            {ExpansionMap::TutorialDefine::END_CONDITION::UI_TOUCH, "UI_TOUCH"},
            {ExpansionMap::TutorialDefine::END_CONDITION::CODE, "CODE"},
        }};
};

template <> struct EnumNames<ExpansionMap::TutorialDefine::ARROW_DIRECTION>
{
    static constexpr std::array<std::pair<ExpansionMap::TutorialDefine::ARROW_DIRECTION, std::string_view>, 5>
        kNames{{
            {ExpansionMap::TutorialDefine::ARROW_DIRECTION::NONE, "NONE"},
            {ExpansionMap::TutorialDefine::ARROW_DIRECTION::LEFT, "LEFT"},
            {ExpansionMap::TutorialDefine::ARROW_DIRECTION::RIGHT, "RIGHT"},
            {ExpansionMap::TutorialDefine::ARROW_DIRECTION::TOP, "TOP"},
            {ExpansionMap::TutorialDefine::ARROW_DIRECTION::BOTTOM, "BOTTOM"},
        }};
};

template <> struct EnumNames<ExpansionMap::TutorialDefine::MESSAGE_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::TutorialDefine::MESSAGE_TYPE, std::string_view>, 4>
        kNames{{
            {ExpansionMap::TutorialDefine::MESSAGE_TYPE::NONE, "NONE"},
            {ExpansionMap::TutorialDefine::MESSAGE_TYPE::NONTAIL, "NONTAIL"},
            {ExpansionMap::TutorialDefine::MESSAGE_TYPE::DOWN, "DOWN"},
            {ExpansionMap::TutorialDefine::MESSAGE_TYPE::UP, "UP"},
        }};
};

} // namespace ExpansionMap
