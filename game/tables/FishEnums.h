/*
 * Defines the fish and animal enums with fixed numbers, and for each an EnumNames specialization
 * that lists its values with their text names. Both halves must change together: a value added to
 * an enum needs a row in its kNames and a larger array size. The rows run in value order from 0
 * without gaps, so a row's index equals its enum value. The names match the enumerators letter for
 * letter, including case, which varies from enum to enum.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// None is 0, so a value-initialized field means no class rather than a real one. The next free
// number is 7.
enum class FISH_CLASS_TYPE : int32_t
{
    None = 0,
    Bird = 1,
    Mammal = 2,
    Actinopterygii = 3,
    Chondrichthyes = 4,
    Cephalopoda = 5,
    Scyphozoa = 6,
};

// Mixes ranks freely: some entries are scientific families, others common names such as Cow or
// Seal. The numbers follow no overall alphabetical order, so look a value up by name and don't
// work it out from its neighbours.
enum class FISH_FAMILY_TYPE : int32_t
{
    None = 0,
    Prawn = 1,
    Cricetidae = 2,
    Lanternfish = 3,
    Rabbit = 4,
    Accipitridae = 5,
    Alcidae = 6,
    Anatidae = 7,
    Channichthyidae = 8,
    Cormorant = 9,
    Diomedeidae = 10,
    Gadidae = 11,
    Laridae = 12,
    Mustelid = 13,
    Nototheniidae = 14,
    Phasianidae = 15,
    Procellariidae = 16,
    Salmonidae = 17,
    Stercorariidae = 18,
    True_Owl = 19,
    Ulmaridae = 20,
    Anarhichadidae = 21,
    Cow = 22,
    Deer = 23,
    Dog = 24,
    Penguin = 25,
    Scombridae = 26,
    Seal = 27,
    Beaked_Whale = 28,
    Bear = 29,
    Lamnidae = 30,
    Monodontidae = 31,
    Oceanic_Dolphin = 32,
    Odobenidae = 33,
    Porpoise = 34,
    Requiem_Shark = 35,
    Somniosidae = 36,
    Squalidae = 37,
    Architeuthidae = 38,
    Balaenidae = 39,
    Physeteroidea = 40,
    Rorqual = 41,
    // The highest value, 42; with None at 0 that makes the 43 rows of the name table.
    Individual = 42,
};

// These are plain numbers and not bit flags, though the names look combined: Land_Ocean is 3,
// which is also what Land and Land_Fly give when or-ed (1 | 2). Test for equality with each value
// wanted, not with a mask.
enum class FISH_MOVEMENT_TYPE : int32_t
{
    None = 0,
    Land = 1,
    Land_Fly = 2,
    Land_Ocean = 3,
    Land_Surface = 4,
    Land_Fly_Surface = 5,
    Ocean = 6,
    Ocean_Surface = 7,
};

// There is no None: 0 is SMALL, so a value left at zero can't be told from a real small size.
enum class FISH_SIZE_TYPE : int32_t
{
    SMALL = 0,
    MEDIUM = 1,
    LARGE = 2,
};

enum class FISH_CREATEION_TYPE : int32_t
{
    UNLIMIT = 0,
    ONCE = 1,
};

enum class FISH_PURCHASE_TYPE : int32_t
{
    Normal = 0,
    IAP = 1,
};

// Close to FISH_LOCATION but numbered one lower, having no none value: Fly is 0 where SKY is 1,
// Land 1 where LAND is 2, Sea 2 where SEA is 3. A straight cast from one to the other gives the
// wrong place, turning Land into SKY.
enum class CREATION_TYPE : int32_t
{
    Fly = 0,
    Land = 1,
    Sea = 2,
};

// NONE takes 0, so unlike CREATION_TYPE this enum can say that no location is set.
enum class FISH_LOCATION : int32_t
{
    NONE = 0,
    SKY = 1,
    LAND = 2,
    SEA = 3,
};

// Rises from COMMON to UNIQUE, so the numbers can be compared in that order; COMMON being 0, a
// zeroed field is a valid grade.
enum class HIDDEN_FISH_GRADE : int32_t
{
    COMMON = 0,
    UNCOMMON = 1,
    RARE = 2,
    UNIQUE = 3,
};

enum class ANIMAL_AI_STATE : int32_t
{
    IDLE = 0,
    MOVE = 1,
    SIT = 2,
    DIVING = 3,
    SWIM = 4,
    JUMPOUT = 5,
    BREACHING = 6,
};

// The rectangle bounds go in the axis order X, Z, Y, while the offsets go X, Y, Z. An axis index
// taken from one group doesn't fit the other: Y_OFFSET - X_OFFSET is 1, yet X_RECT_MIN + 2 * 1 is
// 2, which is Z_RECT_MIN and not Y_RECT_MIN.
enum class PROPERTY_TYPE : int32_t
{
    X_RECT_MIN = 0,
    X_RECT_MAX = 1,
    Z_RECT_MIN = 2,
    Z_RECT_MAX = 3,
    Y_RECT_MIN = 4,
    // Within the bounds each minimum is even and its maximum is the next number; this pairing
    // stops here, as the offsets from 6 on are single values.
    Y_RECT_MAX = 5,
    X_OFFSET = 6,
    Y_OFFSET = 7,
    Z_OFFSET = 8,
};

// What a fish-unlock condition counts.
enum class FISH_UNLOCK_CONDITION_TYPE : int32_t
{
    NONE = 0,
    UNLOCK_CORAL = 1,
    CORAL_LEVEL = 2,
    ICEBERG_LEVEL = 3,
    FISH_COUNT = 4,
    TOTAL_FISH_COUNT = 5,
    TOTAL_NORMAL_FISH_COUNT = 6,
    TAKE_OBJECT_PHOTO = 7,
    SHARE_OBJECT_PHOTO = 8,
    TAKE_OBJECT_VIDEO = 9,
    SHARE_OBJECT_VIDEO = 10,
    TAKE_FISH_PHOTO = 11,
    // Sits between TAKE_FISH_PHOTO and SHARE_FISH_PHOTO, so the share value isn't always the take
    // value plus 1: 7 and 8 pair up, but 11 pairs with 13. It has no share counterpart of its own.
    TAKE_DUO_FISH_PHOTO = 12,
    SHARE_FISH_PHOTO = 13,
    TAKE_FISH_VIDEO = 14,
    SHARE_FISH_VIDEO = 15,
    // From here to 27 each even value is a take and the odd one after it is its share: 16 with 17,
    // 26 with 27.
    TAKE_PHOTO_ON_BOOSTER = 16,
    SHARE_PHOTO_ON_BOOSTER = 17,
    TAKE_VIDEO_ON_BOOSTER = 18,
    SHARE_VIDEO_ON_BOOSTER = 19,
    // Fish come before objects in the booster values, the reverse of 7 to 15, so no fixed distance
    // links a plain condition to its booster form: TAKE_FISH_PHOTO goes from 11 to 20, 9 up, and
    // TAKE_OBJECT_PHOTO from 7 to 22, 15 up.
    TAKE_FISH_PHOTO_ON_BOOSTER = 20,
    SHARE_FISH_PHOTO_ON_BOOSTER = 21,
    TAKE_OBJECT_PHOTO_ON_BOOSTER = 22,
    SHARE_OBJECT_PHOTO_ON_BOOSTER = 23,
    TAKE_FISH_VIDEO_ON_BOOSTER = 24,
    SHARE_FISH_VIDEO_ON_BOOSTER = 25,
    TAKE_OBJECT_VIDEO_ON_BOOSTER = 26,
    SHARE_OBJECT_VIDEO_ON_BOOSTER = 27,
    COMPLETE_ACHIEVEMENT_COUNT = 28,
    COMPLETE_QUEST_COUNT = 29,
    COLLECT_FISH_BUBBLE = 30,
    COLLECT_TOTAL_BUBBLE = 31,
    SKILL_USE = 32,
    SKILL_LEVEL = 33,
    PLAY_IDLE_TIME = 34,
    RUN_APP_BY_ALARAM = 35,
    TOTAL_TAP_COUNT = 36,
    SOCIAL_FRIEND_COUNT = 37,
    ACHIEVEMENT_REWARD_COUNT = 38,
};

} // namespace ExpansionMap

namespace ExpansionMap
{

// A specialization has to be declared before the first use that would instantiate EnumNames for
// this enum, so it sits in the same header as the enum.
template <> struct EnumNames<ExpansionMap::FISH_CLASS_TYPE>
{
    // The double braces are needed: the outer pair is for std::array, the inner for the array
    // inside it. The names are views of string literals, which live as long as the program, so
    // they may be kept without copying.
    static constexpr std::array<std::pair<ExpansionMap::FISH_CLASS_TYPE, std::string_view>, 7> kNames{{
        {ExpansionMap::FISH_CLASS_TYPE::None, "None"},
        {ExpansionMap::FISH_CLASS_TYPE::Bird, "Bird"},
        {ExpansionMap::FISH_CLASS_TYPE::Mammal, "Mammal"},
        {ExpansionMap::FISH_CLASS_TYPE::Actinopterygii, "Actinopterygii"},
        {ExpansionMap::FISH_CLASS_TYPE::Chondrichthyes, "Chondrichthyes"},
        {ExpansionMap::FISH_CLASS_TYPE::Cephalopoda, "Cephalopoda"},
        {ExpansionMap::FISH_CLASS_TYPE::Scyphozoa, "Scyphozoa"},
    }};
};

// Underscores stay in the text, as in "True_Owl" and "Beaked_Whale", so a name is not ready to
// show to a player as it is.
template <> struct EnumNames<ExpansionMap::FISH_FAMILY_TYPE>
{
    // The size is checked one way only: a 44th row without raising it fails to compile, but a size
    // larger than the rows leaves a trailing pair with value 0 and an empty name, a second entry
    // for None.
    static constexpr std::array<std::pair<ExpansionMap::FISH_FAMILY_TYPE, std::string_view>, 43> kNames{{
        {ExpansionMap::FISH_FAMILY_TYPE::None, "None"},
        {ExpansionMap::FISH_FAMILY_TYPE::Prawn, "Prawn"},
        {ExpansionMap::FISH_FAMILY_TYPE::Cricetidae, "Cricetidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Lanternfish, "Lanternfish"},
        {ExpansionMap::FISH_FAMILY_TYPE::Rabbit, "Rabbit"},
        {ExpansionMap::FISH_FAMILY_TYPE::Accipitridae, "Accipitridae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Alcidae, "Alcidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Anatidae, "Anatidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Channichthyidae, "Channichthyidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Cormorant, "Cormorant"},
        {ExpansionMap::FISH_FAMILY_TYPE::Diomedeidae, "Diomedeidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Gadidae, "Gadidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Laridae, "Laridae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Mustelid, "Mustelid"},
        {ExpansionMap::FISH_FAMILY_TYPE::Nototheniidae, "Nototheniidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Phasianidae, "Phasianidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Procellariidae, "Procellariidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Salmonidae, "Salmonidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Stercorariidae, "Stercorariidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::True_Owl, "True_Owl"},
        {ExpansionMap::FISH_FAMILY_TYPE::Ulmaridae, "Ulmaridae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Anarhichadidae, "Anarhichadidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Cow, "Cow"},
        {ExpansionMap::FISH_FAMILY_TYPE::Deer, "Deer"},
        {ExpansionMap::FISH_FAMILY_TYPE::Dog, "Dog"},
        {ExpansionMap::FISH_FAMILY_TYPE::Penguin, "Penguin"},
        {ExpansionMap::FISH_FAMILY_TYPE::Scombridae, "Scombridae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Seal, "Seal"},
        {ExpansionMap::FISH_FAMILY_TYPE::Beaked_Whale, "Beaked_Whale"},
        {ExpansionMap::FISH_FAMILY_TYPE::Bear, "Bear"},
        {ExpansionMap::FISH_FAMILY_TYPE::Lamnidae, "Lamnidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Monodontidae, "Monodontidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Oceanic_Dolphin, "Oceanic_Dolphin"},
        {ExpansionMap::FISH_FAMILY_TYPE::Odobenidae, "Odobenidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Porpoise, "Porpoise"},
        {ExpansionMap::FISH_FAMILY_TYPE::Requiem_Shark, "Requiem_Shark"},
        {ExpansionMap::FISH_FAMILY_TYPE::Somniosidae, "Somniosidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Squalidae, "Squalidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Architeuthidae, "Architeuthidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Balaenidae, "Balaenidae"},
        {ExpansionMap::FISH_FAMILY_TYPE::Physeteroidea, "Physeteroidea"},
        {ExpansionMap::FISH_FAMILY_TYPE::Rorqual, "Rorqual"},
        {ExpansionMap::FISH_FAMILY_TYPE::Individual, "Individual"},
    }};
};

template <> struct EnumNames<ExpansionMap::FISH_MOVEMENT_TYPE>
{
    // A row swapped out of order still compiles, but index and value would then part: Ocean sits
    // at index 6 because its value is 6.
    static constexpr std::array<std::pair<ExpansionMap::FISH_MOVEMENT_TYPE, std::string_view>, 8> kNames{{
        {ExpansionMap::FISH_MOVEMENT_TYPE::None, "None"},
        {ExpansionMap::FISH_MOVEMENT_TYPE::Land, "Land"},
        {ExpansionMap::FISH_MOVEMENT_TYPE::Land_Fly, "Land_Fly"},
        {ExpansionMap::FISH_MOVEMENT_TYPE::Land_Ocean, "Land_Ocean"},
        {ExpansionMap::FISH_MOVEMENT_TYPE::Land_Surface, "Land_Surface"},
        {ExpansionMap::FISH_MOVEMENT_TYPE::Land_Fly_Surface, "Land_Fly_Surface"},
        {ExpansionMap::FISH_MOVEMENT_TYPE::Ocean, "Ocean"},
        {ExpansionMap::FISH_MOVEMENT_TYPE::Ocean_Surface, "Ocean_Surface"},
    }};
};

template <> struct EnumNames<ExpansionMap::FISH_SIZE_TYPE>
{
    // Static and constexpr, so the table can be read without an object and at compile time.
    static constexpr std::array<std::pair<ExpansionMap::FISH_SIZE_TYPE, std::string_view>, 3> kNames{{
        {ExpansionMap::FISH_SIZE_TYPE::SMALL, "SMALL"},
        {ExpansionMap::FISH_SIZE_TYPE::MEDIUM, "MEDIUM"},
        {ExpansionMap::FISH_SIZE_TYPE::LARGE, "LARGE"},
    }};
};

template <> struct EnumNames<ExpansionMap::FISH_CREATEION_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::FISH_CREATEION_TYPE, std::string_view>, 2> kNames{{
        {ExpansionMap::FISH_CREATEION_TYPE::UNLIMIT, "UNLIMIT"},
        {ExpansionMap::FISH_CREATEION_TYPE::ONCE, "ONCE"},
    }};
};

template <> struct EnumNames<ExpansionMap::FISH_PURCHASE_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::FISH_PURCHASE_TYPE, std::string_view>, 2> kNames{{
        {ExpansionMap::FISH_PURCHASE_TYPE::Normal, "Normal"},
        {ExpansionMap::FISH_PURCHASE_TYPE::IAP, "IAP"},
    }};
};

template <> struct EnumNames<ExpansionMap::CREATION_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::CREATION_TYPE, std::string_view>, 3> kNames{{
        {ExpansionMap::CREATION_TYPE::Fly, "Fly"},
        {ExpansionMap::CREATION_TYPE::Land, "Land"},
        {ExpansionMap::CREATION_TYPE::Sea, "Sea"},
    }};
};

template <> struct EnumNames<ExpansionMap::FISH_LOCATION>
{
    // NONE has a row like the rest, so code that walks the table meets it as well and must skip it
    // where only real places count.
    static constexpr std::array<std::pair<ExpansionMap::FISH_LOCATION, std::string_view>, 4> kNames{{
        {ExpansionMap::FISH_LOCATION::NONE, "NONE"},
        {ExpansionMap::FISH_LOCATION::SKY, "SKY"},
        {ExpansionMap::FISH_LOCATION::LAND, "LAND"},
        {ExpansionMap::FISH_LOCATION::SEA, "SEA"},
    }};
};

template <> struct EnumNames<ExpansionMap::HIDDEN_FISH_GRADE>
{
    // Each pair holds the value first and the name second, so finding a value from text means
    // searching on second.
    static constexpr std::array<std::pair<ExpansionMap::HIDDEN_FISH_GRADE, std::string_view>, 4> kNames{{
        {ExpansionMap::HIDDEN_FISH_GRADE::COMMON, "COMMON"},
        {ExpansionMap::HIDDEN_FISH_GRADE::UNCOMMON, "UNCOMMON"},
        {ExpansionMap::HIDDEN_FISH_GRADE::RARE, "RARE"},
        {ExpansionMap::HIDDEN_FISH_GRADE::UNIQUE, "UNIQUE"},
    }};
};

template <> struct EnumNames<ExpansionMap::ANIMAL_AI_STATE>
{
    // A state without a row here would still compile as an enumerator; the compiler does not
    // compare the enum with the table.
    static constexpr std::array<std::pair<ExpansionMap::ANIMAL_AI_STATE, std::string_view>, 7> kNames{{
        {ExpansionMap::ANIMAL_AI_STATE::IDLE, "IDLE"},
        {ExpansionMap::ANIMAL_AI_STATE::MOVE, "MOVE"},
        {ExpansionMap::ANIMAL_AI_STATE::SIT, "SIT"},
        {ExpansionMap::ANIMAL_AI_STATE::DIVING, "DIVING"},
        {ExpansionMap::ANIMAL_AI_STATE::SWIM, "SWIM"},
        {ExpansionMap::ANIMAL_AI_STATE::JUMPOUT, "JUMPOUT"},
        {ExpansionMap::ANIMAL_AI_STATE::BREACHING, "BREACHING"},
    }};
};

template <> struct EnumNames<ExpansionMap::PROPERTY_TYPE>
{
    static constexpr std::array<std::pair<ExpansionMap::PROPERTY_TYPE, std::string_view>, 9> kNames{{
        {ExpansionMap::PROPERTY_TYPE::X_RECT_MIN, "X_RECT_MIN"},
        {ExpansionMap::PROPERTY_TYPE::X_RECT_MAX, "X_RECT_MAX"},
        {ExpansionMap::PROPERTY_TYPE::Z_RECT_MIN, "Z_RECT_MIN"},
        {ExpansionMap::PROPERTY_TYPE::Z_RECT_MAX, "Z_RECT_MAX"},
        {ExpansionMap::PROPERTY_TYPE::Y_RECT_MIN, "Y_RECT_MIN"},
        {ExpansionMap::PROPERTY_TYPE::Y_RECT_MAX, "Y_RECT_MAX"},
        {ExpansionMap::PROPERTY_TYPE::X_OFFSET, "X_OFFSET"},
        {ExpansionMap::PROPERTY_TYPE::Y_OFFSET, "Y_OFFSET"},
        {ExpansionMap::PROPERTY_TYPE::Z_OFFSET, "Z_OFFSET"},
    }};
};

template <> struct EnumNames<ExpansionMap::FISH_UNLOCK_CONDITION_TYPE>
{
    // 39 rows for the values 0 to 38; a new condition takes 39 and raises the size to 40.
    static constexpr std::array<std::pair<ExpansionMap::FISH_UNLOCK_CONDITION_TYPE, std::string_view>, 39>
        kNames{{
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::NONE, "NONE"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::UNLOCK_CORAL, "UNLOCK_CORAL"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::CORAL_LEVEL, "CORAL_LEVEL"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::ICEBERG_LEVEL, "ICEBERG_LEVEL"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::FISH_COUNT, "FISH_COUNT"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TOTAL_FISH_COUNT, "TOTAL_FISH_COUNT"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TOTAL_NORMAL_FISH_COUNT, "TOTAL_NORMAL_FISH_COUNT"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_OBJECT_PHOTO, "TAKE_OBJECT_PHOTO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_OBJECT_PHOTO, "SHARE_OBJECT_PHOTO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_OBJECT_VIDEO, "TAKE_OBJECT_VIDEO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_OBJECT_VIDEO, "SHARE_OBJECT_VIDEO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_PHOTO, "TAKE_FISH_PHOTO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_DUO_FISH_PHOTO, "TAKE_DUO_FISH_PHOTO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_FISH_PHOTO, "SHARE_FISH_PHOTO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_VIDEO, "TAKE_FISH_VIDEO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_FISH_VIDEO, "SHARE_FISH_VIDEO"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_PHOTO_ON_BOOSTER, "TAKE_PHOTO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_PHOTO_ON_BOOSTER, "SHARE_PHOTO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_VIDEO_ON_BOOSTER, "TAKE_VIDEO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_VIDEO_ON_BOOSTER, "SHARE_VIDEO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_PHOTO_ON_BOOSTER,
             "TAKE_FISH_PHOTO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_FISH_PHOTO_ON_BOOSTER,
             "SHARE_FISH_PHOTO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_OBJECT_PHOTO_ON_BOOSTER,
             "TAKE_OBJECT_PHOTO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_OBJECT_PHOTO_ON_BOOSTER,
             "SHARE_OBJECT_PHOTO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_VIDEO_ON_BOOSTER,
             "TAKE_FISH_VIDEO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_FISH_VIDEO_ON_BOOSTER,
             "SHARE_FISH_VIDEO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TAKE_OBJECT_VIDEO_ON_BOOSTER,
             "TAKE_OBJECT_VIDEO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SHARE_OBJECT_VIDEO_ON_BOOSTER,
             "SHARE_OBJECT_VIDEO_ON_BOOSTER"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::COMPLETE_ACHIEVEMENT_COUNT,
             "COMPLETE_ACHIEVEMENT_COUNT"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::COMPLETE_QUEST_COUNT, "COMPLETE_QUEST_COUNT"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::COLLECT_FISH_BUBBLE, "COLLECT_FISH_BUBBLE"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::COLLECT_TOTAL_BUBBLE, "COLLECT_TOTAL_BUBBLE"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SKILL_USE, "SKILL_USE"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SKILL_LEVEL, "SKILL_LEVEL"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::PLAY_IDLE_TIME, "PLAY_IDLE_TIME"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::RUN_APP_BY_ALARAM, "RUN_APP_BY_ALARAM"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::TOTAL_TAP_COUNT, "TOTAL_TAP_COUNT"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::SOCIAL_FRIEND_COUNT, "SOCIAL_FRIEND_COUNT"},
            {ExpansionMap::FISH_UNLOCK_CONDITION_TYPE::ACHIEVEMENT_REWARD_COUNT, "ACHIEVEMENT_REWARD_COUNT"},
        }};
};

} // namespace ExpansionMap
