#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"
#include "game/tables/WorldEnums.h"

// The tutorial's own codes beside the table columns of game/tables/WorldEnums.h.
namespace ExpansionMap::TutorialDefine
{

// Why a scene ended (logged only: every code advances the same way).
enum class SCENE_END_CODE : int32_t
{
    TOUCH_SCREEN = 0,
    TOUCH_BUTTON = 1,
    CODE_EVENT = 2,
    AUTO_SKIP = 3,
};

// Why a sequence ended. CLEAR_2 is declared for the attribution check and never produced.
enum class TUTORIAL_END_CODE : int32_t
{
    ALREADY_CLEARED = 0,
    CLEAR_1 = 1,
    CLEAR_2 = 2,
    NONE_TABLE = 3,
    SKIP = 4,
    RESUME_ERROR = 5,
};

// A resume rule's answer: play the (possibly moved) current scene now, a routine of the rule plays it
// later, or the saved scene cannot be resumed.
enum class RESUME : int32_t
{
    NOW = 0,
    WAIT = 1,
    ERROR = 2,
};

// Where an interrupted sequence restarts; one rule per sequence.
class IResume
{
public:
    virtual ~IResume() = default;
    virtual RESUME ResumeScene(int scene) = 0;
};

// Declared for the overlay's load notice; unused by the flow.
struct On_UI_Loaded
{
    int seq = 0;
    int scene = 0;
};

} // namespace ExpansionMap::TutorialDefine

namespace ExpansionMap
{

template <> struct EnumNames<TutorialDefine::SCENE_END_CODE>
{
    static constexpr std::array<std::pair<TutorialDefine::SCENE_END_CODE, std::string_view>, 4> kNames{{
        {TutorialDefine::SCENE_END_CODE::TOUCH_SCREEN, "TOUCH_SCREEN"},
        {TutorialDefine::SCENE_END_CODE::TOUCH_BUTTON, "TOUCH_BUTTON"},
        {TutorialDefine::SCENE_END_CODE::CODE_EVENT, "CODE_EVENT"},
        {TutorialDefine::SCENE_END_CODE::AUTO_SKIP, "AUTO_SKIP"},
    }};
};

template <> struct EnumNames<TutorialDefine::TUTORIAL_END_CODE>
{
    static constexpr std::array<std::pair<TutorialDefine::TUTORIAL_END_CODE, std::string_view>, 6> kNames{{
        {TutorialDefine::TUTORIAL_END_CODE::ALREADY_CLEARED, "ALREADY_CLEARED"},
        {TutorialDefine::TUTORIAL_END_CODE::CLEAR_1, "CLEAR_1"},
        {TutorialDefine::TUTORIAL_END_CODE::CLEAR_2, "CLEAR_2"},
        {TutorialDefine::TUTORIAL_END_CODE::NONE_TABLE, "NONE_TABLE"},
        {TutorialDefine::TUTORIAL_END_CODE::SKIP, "SKIP"},
        {TutorialDefine::TUTORIAL_END_CODE::RESUME_ERROR, "RESUME_ERROR"},
    }};
};

template <> struct EnumNames<TutorialDefine::RESUME>
{
    static constexpr std::array<std::pair<TutorialDefine::RESUME, std::string_view>, 3> kNames{{
        {TutorialDefine::RESUME::NOW, "NOW"},
        {TutorialDefine::RESUME::WAIT, "WAIT"},
        {TutorialDefine::RESUME::ERROR, "ERROR"},
    }};
};

} // namespace ExpansionMap
