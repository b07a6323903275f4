#pragma once

#include <string>

namespace ExpansionMap
{

// What the two options classes share: five flags and the language, one preferences key each (flags
// as 1 or 0). A setter that changes a value writes it to the store at once; an equal value writes
// nothing. The derived class reads the stored values with its own defaults.
class OptionValues
{
public:
    bool isEffectSound() const { return _isEffectSound; }
    bool isAudioSound() const { return _isAudioSound; }
    bool isPushAlarm() const { return _isPushAlarm; }
    bool isPowerSave() const { return _isPowerSave; }
    bool isStoneTalk() const { return _isStoneTalk; }
    const std::string& selectedLanguage() const { return _selectedLanguage; }

    void set_isEffectSound(bool value);
    void set_isAudioSound(bool value);
    void set_isPushAlarm(bool value);
    void set_isPowerSave(bool value);
    void set_isStoneTalk(bool value);
    void set_selectedLanguage(const std::string& value);

protected:
    OptionValues() = default;
    ~OptionValues() = default;

    // On exactly when the stored integer is 1; `fallback` when the key is absent.
    static bool ReadFlag(const char* key, int fallback);
    static void WriteFlag(bool& field, bool value, const char* key);
    // Reads "EffectSound", "AudioSound", "Notification", "StoneScript" (absent: on) and "PowerSave"
    // (absent: powerSaveFallback), in this order.
    void ReadFlags(int powerSaveFallback);
    // The stored language, or `fallback` when it is absent or empty.
    void ReadLanguage(const std::string& fallback);

private:
    bool _isEffectSound = true;
    bool _isAudioSound = true;
    bool _isPushAlarm = true;
    bool _isPowerSave = true;
    bool _isStoneTalk = true;
    std::string _selectedLanguage;
};

} // namespace ExpansionMap
