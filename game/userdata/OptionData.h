#pragma once

#include "game/userdata/OptionValues.h"

namespace ExpansionMap
{

// The player's options, one preferences key each (flags as 1 or 0), read at creation. A setter that
// changes a value writes it to the store at once; an equal value writes nothing. isAdsOut is the
// player's withdrawn consent to interest-based ads.
class OptionData : public OptionValues
{
public:
    // Reads the flags (on exactly when stored as 1; defaults on, ads-out off) and the language (empty:
    // the localisation's current language).
    OptionData();

    void InitializeRuntimeData() {}

    bool isAdsOut() const { return _isAdsOut; }
    void set_isAdsOut(bool value);

private:
    bool _isAdsOut = false;
};

} // namespace ExpansionMap
