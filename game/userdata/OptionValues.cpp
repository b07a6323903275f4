/*
 * Holds the options in memory and mirrors changes to PlayerPrefs. The getters answer from the
 * fields, so the derived class must run ReadFlags and ReadLanguage before the stored values show.
 * After that, setters go through a comparison with the field, which keeps unchanged values from
 * touching the store.
 */
#include "game/userdata/OptionValues.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/userdata/OptionKey.h"

namespace ExpansionMap
{

using lumar::prefs::PlayerPrefs;

// A fallback of 1 makes an absent key read as on; a stored 0 or 2 reads as off.
bool OptionValues::ReadFlag(const char* key, int fallback)
{
    return PlayerPrefs::GetInt(key, fallback) == 1;
}

// Compares with the field, not with the store, so a default that was merely read leaves its key
// absent until the option changes.
void OptionValues::WriteFlag(bool& field, bool value, const char* key)
{
    if (field == value)
        return;
    field = value;
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

void OptionValues::ReadFlags(int powerSaveFallback)
{
    _isEffectSound = ReadFlag(OptionKey::EFFECT_SOUND, 1);
    _isAudioSound = ReadFlag(OptionKey::AUDIO_SOUND, 1);
    _isPushAlarm = ReadFlag(OptionKey::PUSHALARM, 1);
    _isStoneTalk = ReadFlag(OptionKey::STONE_TALK, 1);
    _isPowerSave = ReadFlag(OptionKey::POWER_SAVE, powerSaveFallback);
}

// The fallback stays in memory and is not written back, so while no language is stored a later
// start takes whatever fallback it is given then.
void OptionValues::ReadLanguage(const std::string& fallback)
{
    _selectedLanguage = PlayerPrefs::GetString(OptionKey::SELECT_LANGUAGE, "");
    if (_selectedLanguage.empty())
        _selectedLanguage = fallback;
}

void OptionValues::set_isEffectSound(bool value)
{
    WriteFlag(_isEffectSound, value, OptionKey::EFFECT_SOUND);
}
void OptionValues::set_isAudioSound(bool value)
{
    WriteFlag(_isAudioSound, value, OptionKey::AUDIO_SOUND);
}
void OptionValues::set_isPushAlarm(bool value)
{
    WriteFlag(_isPushAlarm, value, OptionKey::PUSHALARM);
}
void OptionValues::set_isPowerSave(bool value)
{
    WriteFlag(_isPowerSave, value, OptionKey::POWER_SAVE);
}
void OptionValues::set_isStoneTalk(bool value)
{
    WriteFlag(_isStoneTalk, value, OptionKey::STONE_TALK);
}

void OptionValues::set_selectedLanguage(const std::string& value)
{
    if (_selectedLanguage == value)
        return;
    _selectedLanguage = value;
    PlayerPrefs::SetString(OptionKey::SELECT_LANGUAGE, value);
}

} // namespace ExpansionMap
