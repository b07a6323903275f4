/*
 * Loads the options from the preferences at construction, using the shared flag and language
 * helpers of the base class, and adds the ads-out flag with its own key.
 */
#include "game/userdata/OptionData.h"

#include "engine/ui/Localization.h"
#include "game/userdata/OptionKey.h"

namespace ExpansionMap
{

OptionData::OptionData()
{
    ReadFlags(1);
    _isAdsOut = ReadFlag(OptionKey::ADS_OUT, 0);
    ReadLanguage(lumar::ui::Localization::Shared().CurrentLanguage());
}

void OptionData::set_isAdsOut(bool value)
{
    WriteFlag(_isAdsOut, value, OptionKey::ADS_OUT);
}

} // namespace ExpansionMap
