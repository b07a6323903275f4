#pragma once

#include <string>

namespace ExpansionMap::GatewayDialogs
{

// Quits through the registry's quit hook (the game root's), else the application's own quit.
void QuitApplication();
// The common dialog without close button whose one button quits the application.
void ShowErrorAndQuit(const std::string& titleKey, const std::string& bodyKey);

} // namespace ExpansionMap::GatewayDialogs
