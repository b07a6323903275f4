/*
 * Names the preferences entries under which options are stored; changing a string orphans the
 * values already saved under it. Constant and key can differ: PUSHALARM is stored as
 * "Notification".
 */
#pragma once

namespace ExpansionMap
{

// The preferences keys of the options.
struct OptionKey
{
    static constexpr const char* EFFECT_SOUND = "EffectSound";
    static constexpr const char* AUDIO_SOUND = "AudioSound";
    static constexpr const char* PUSHALARM = "Notification";
    static constexpr const char* STONE_TALK = "StoneScript";
    static constexpr const char* POWER_SAVE = "PowerSave";
    static constexpr const char* ADS_OUT = "AdsOut";
    static constexpr const char* SELECT_LANGUAGE = "SelectedLanguage";
};

} // namespace ExpansionMap
