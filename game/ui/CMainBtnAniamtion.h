#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// Per current tab: the left and right edge offsets of a tab button's background.
using TabBackgroundOffsets = std::vector<std::array<float, 2>>;

// The on/off animation of one tab button: the animator's bool "IsOn", and a slide of the background
// child "Content" to the offsets of the current tab.
class CMainBtnAniamtion : public lumar::Component
{
public:
    enum class STATE
    {
        NONE = 0,
        OFF = 1,
        ON = 2,
    };
    static constexpr std::string_view KEY_ANI_ISON = "IsOn";
    static constexpr float kSlideSeconds = 0.3f;

    lumar::ui::UiAnimator* animator = nullptr;
    lumar::ui::RectTransform* bg = nullptr;
    int int_type = 0;
    TabBackgroundOffsets bg_pivot;
    STATE state = STATE::NONE;

    void Initialize(int type, const TabBackgroundOffsets& pivot);
    void On(int cur);
    void Off(int cur);
    void Init_On(int cur);
    void Init_Off(int cur);

private:
    void SetIsOn(bool on);
    void Slide(int cur);
    void Place(int cur);

    lumar::RoutineHandle slideLeft;
    lumar::RoutineHandle slideRight;
};

} // namespace ExpansionMap
