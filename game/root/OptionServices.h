#pragma once

namespace ExpansionMap
{

// Installs IOptionActions (the option and about popups' needs): the game server's play data, the
// restart after a cloud load and the ads opt-out popup.
void InstallOptionServices();

} // namespace ExpansionMap
