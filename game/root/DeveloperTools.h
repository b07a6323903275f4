#pragma once

namespace ExpansionMap
{
class CUser;

// The developer tools of a build made with them: at the end of loading, the tester panel for a tester
// account (and none for any other), and the debug console with the logged-in account. A build without
// them does nothing here.
void OpenDeveloperTools(CUser& user);
// The game root goes (a restart): the panel and every switch it set go with it.
void CloseDeveloperTools();

} // namespace ExpansionMap
