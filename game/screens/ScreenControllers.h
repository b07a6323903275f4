#pragma once

namespace ExpansionMap
{

// Registers the controllers of this floor's screens with the screen registry (server popup, network
// wait, data conflict, add-tank, send-fish and new-fish-friend popups); call before CUIManager::Create.
void RegisterScreenControllers();

} // namespace ExpansionMap
