/*
 * Defines the enumerations shared by the fish behaviour code: who decides for a fish, which
 * messages its current state receives, and the keys of its state machine. Each has an EnumNames
 * specialisation that pairs its values with text. An enumeration and its table have to be edited
 * together, since a value without a row still compiles.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// Whether a fish draws its own behaviour or obeys its walk controller's blackboard.
enum class AI_MODE : int32_t
{
    INDIVIDUAL = 0,
    GROUP = 1,
};

// Messages handed to a fish's current behaviour state, with boxed arguments.
enum class AIStateMessage : int32_t
{
    ADD_TO_CONTROLLER = 0,
    REMOVE_FROM_CONTROLLER = 1,
    SET_INDIVIDUAL_AI = 2,
    SET_GROUP_AI = 3,
    MOVE_TO_OTHER_CONTROLLER = 4,      // IController*, AI_MODE
    FORCE_MOVE_TO_RANDOM_POSITION = 5, // none, or IController*, AI_MODE (ignored)
    FORCE_MOVE_TO_STARTING_POSITION = 6,
    ON_TOUCH_HEART = 7,
    START_AI_STATE = 8, // bool isRandomPosition
    MAP_EXPANDED = 9,
};

// The keys of a fish's behaviour machine (CFishAIStateManager::STATE).
enum class FISH_AI_STATE : int32_t
{
    WANDER = 0,
    DIVING = 1,
    SCHOOLING = 2,
    JUMPOUT = 3,
    FLYING = 4,
    BREACHING = 5,
};

} // namespace ExpansionMap

namespace ExpansionMap
{
template <> struct EnumNames<AI_MODE>
{
    // The size is written by hand. A row too many fails to compile, while a row too few leaves an
    // entry of value 0 with an empty name.
    static constexpr std::array<std::pair<AI_MODE, std::string_view>, 2> kNames{{
        {AI_MODE::INDIVIDUAL, "INDIVIDUAL"},
        {AI_MODE::GROUP, "GROUP"},
    }};
};

template <> struct EnumNames<AIStateMessage>
{
    // Ten rows cover the values 0 to 9; an eleventh message needs its row and a size of 11.
    static constexpr std::array<std::pair<AIStateMessage, std::string_view>, 10> kNames{{
        {AIStateMessage::ADD_TO_CONTROLLER, "ADD_TO_CONTROLLER"},
        {AIStateMessage::REMOVE_FROM_CONTROLLER, "REMOVE_FROM_CONTROLLER"},
        {AIStateMessage::SET_INDIVIDUAL_AI, "SET_INDIVIDUAL_AI"},
        {AIStateMessage::SET_GROUP_AI, "SET_GROUP_AI"},
        {AIStateMessage::MOVE_TO_OTHER_CONTROLLER, "MOVE_TO_OTHER_CONTROLLER"},
        {AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION, "FORCE_MOVE_TO_RANDOM_POSITION"},
        {AIStateMessage::FORCE_MOVE_TO_STARTING_POSITION, "FORCE_MOVE_TO_STARTING_POSITION"},
        {AIStateMessage::ON_TOUCH_HEART, "ON_TOUCH_HEART"},
        {AIStateMessage::START_AI_STATE, "START_AI_STATE"},
        {AIStateMessage::MAP_EXPANDED, "MAP_EXPANDED"},
    }};
};

template <> struct EnumNames<FISH_AI_STATE>
{
    // Rows follow numeric order, so row 3 is JUMPOUT. Each row also carries its own value, which
    // lets a lookup match on that instead of the position.
    static constexpr std::array<std::pair<FISH_AI_STATE, std::string_view>, 6> kNames{{
        {FISH_AI_STATE::WANDER, "WANDER"},
        {FISH_AI_STATE::DIVING, "DIVING"},
        {FISH_AI_STATE::SCHOOLING, "SCHOOLING"},
        {FISH_AI_STATE::JUMPOUT, "JUMPOUT"},
        {FISH_AI_STATE::FLYING, "FLYING"},
        {FISH_AI_STATE::BREACHING, "BREACHING"},
    }};
};
} // namespace ExpansionMap
