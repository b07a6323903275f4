#pragma once

#include <string>
#include <string_view>

namespace ExpansionMap
{
class CUser;

// The developer tools of a build made with them: at the end of loading, the tester panel for a tester
// account (and none for any other), and the debug console with the logged-in account. A build without
// them does nothing here.
void OpenDeveloperTools(CUser& user);
// The test scenes, by name; false (and nothing registered) in a build without the tools.
bool RegisterTestScenes();
// The build index of the named test scene, or -1.
int TestSceneIndex(std::string_view name);
// The names, one per line, for the usage text (empty without the tools).
std::string TestSceneNames();

// The game root goes (a restart): the panel and every switch it set go with it.
void CloseDeveloperTools();

} // namespace ExpansionMap
