#pragma once

namespace ExpansionMap
{

// The boosters' and the Midas tap's needs of the floors above (IBoosterScreens, IMidasTapScreens,
// IWeatherEffects) and the booster bonus the fish code asks for (IBoosterBonuses): installed by
// InstallGameServices.
void InstallBoostServices();

} // namespace ExpansionMap
