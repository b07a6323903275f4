#pragma once

#include <string>

namespace ExpansionMap
{

// The player's options, one preferences key each (flags as 1 or 0), read at creation. A setter that
// changes a value writes it to the store at once; an equal value writes nothing. isAdsOut is the
// player's withdrawn consent to interest-based ads.
class OptionData
{
public:
    // Reads the flags (on exactly when stored as 1; defaults on, ads-out off) and the language (empty:
    // the localisation's current language).
    OptionData();

    void InitializeRuntimeData() {}

    bool isEffectSound() const { return _isEffectSound; }
    bool isAudioSound() const { return _isAudioSound; }
    bool isPushAlarm() const { return _isPushAlarm; }
    bool isPowerSave() const { return _isPowerSave; }
    bool isStoneTalk() const { return _isStoneTalk; }
    const std::string& selectedLanguage() const { return _selectedLanguage; }
    bool isAdsOut() const { return _isAdsOut; }

    void set_isEffectSound(bool value);
    void set_isAudioSound(bool value);
    void set_isPushAlarm(bool value);
    void set_isPowerSave(bool value);
    void set_isStoneTalk(bool value);
    void set_selectedLanguage(const std::string& value);
    void set_isAdsOut(bool value);

private:
    bool _isEffectSound = true;
    bool _isAudioSound = true;
    bool _isPushAlarm = true;
    bool _isPowerSave = true;
    bool _isStoneTalk = true;
    std::string _selectedLanguage;
    bool _isAdsOut = false;
};

} // namespace ExpansionMap
