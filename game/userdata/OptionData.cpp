#include "game/userdata/OptionData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Localization.h"
#include "game/userdata/OptionKey.h"

namespace ExpansionMap
{

namespace
{
using lumar::prefs::PlayerPrefs;

bool ReadFlag(const char* key, int fallback)
{
    return PlayerPrefs::GetInt(key, fallback) == 1;
}

void WriteFlag(bool& field, bool value, const char* key)
{
    if (field == value)
        return;
    field = value;
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}
} // namespace

OptionData::OptionData()
{
    _isEffectSound = ReadFlag(OptionKey::EFFECT_SOUND, 1);
    _isAudioSound = ReadFlag(OptionKey::AUDIO_SOUND, 1);
    _isPushAlarm = ReadFlag(OptionKey::PUSHALARM, 1);
    _isStoneTalk = ReadFlag(OptionKey::STONE_TALK, 1);
    _isPowerSave = ReadFlag(OptionKey::POWER_SAVE, 1);
    _isAdsOut = ReadFlag(OptionKey::ADS_OUT, 0);
    _selectedLanguage = PlayerPrefs::GetString(OptionKey::SELECT_LANGUAGE, "");
    if (_selectedLanguage.empty())
        _selectedLanguage = lumar::ui::Localization::Shared().CurrentLanguage();
}

void OptionData::set_isEffectSound(bool value) { WriteFlag(_isEffectSound, value, OptionKey::EFFECT_SOUND); }
void OptionData::set_isAudioSound(bool value) { WriteFlag(_isAudioSound, value, OptionKey::AUDIO_SOUND); }
void OptionData::set_isPushAlarm(bool value) { WriteFlag(_isPushAlarm, value, OptionKey::PUSHALARM); }
void OptionData::set_isPowerSave(bool value) { WriteFlag(_isPowerSave, value, OptionKey::POWER_SAVE); }
void OptionData::set_isStoneTalk(bool value) { WriteFlag(_isStoneTalk, value, OptionKey::STONE_TALK); }
void OptionData::set_isAdsOut(bool value) { WriteFlag(_isAdsOut, value, OptionKey::ADS_OUT); }

void OptionData::set_selectedLanguage(const std::string& value)
{
    if (_selectedLanguage == value)
        return;
    _selectedLanguage = value;
    PlayerPrefs::SetString(OptionKey::SELECT_LANGUAGE, value);
}

} // namespace ExpansionMap
