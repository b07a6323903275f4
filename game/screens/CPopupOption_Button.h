#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class CUser;

// One switch of the option popup: shows "On" or "Off" from the player's option flag of its type;
// a click flips the flag, applies it (sound, music, render quality) and saves.
class CPopupOption_Button : public lumar::Component
{
public:
    enum class TYPE : int
    {
        SOUND_EFFECT = 0,
        SOUND_BACKGROUND = 1,
        PUSH_ALARM = 2,
        STONE_TALK = 3,
        POWER_SAVE = 4,
        END = 5,
    };

    void Initialize(TYPE value);
    // Reads the flag and shows its look.
    void Refresh();
    // The option flag of the type; false for any other type or without a player.
    bool GetState() const;
    // Writes the flag, then applies its effect where the audio or map manager exists.
    void ChangeState(bool isOn);
    void OnClickBtn();

    void Awake() override;

    CUser* user = nullptr;
    TYPE type = TYPE::END;
    lumar::ui::Button* button = nullptr;
    lumar::GameObject* obj_on = nullptr;
    lumar::GameObject* obj_off = nullptr;
    bool is_on = false;
};

} // namespace ExpansionMap
