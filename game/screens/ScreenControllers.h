#pragma once

namespace ExpansionMap
{

// Registers the controllers of this floor's screens with the screen registry (server popup, network
// wait, data conflict); call before CUIManager::Create.
void RegisterScreenControllers();

} // namespace ExpansionMap
