#pragma once

namespace ExpansionMap
{

// Registers the controllers of this floor's screens with the screen registry (the gateway page on
// DATA_UI); call before CUIManager::Create.
void RegisterServiceControllers();

} // namespace ExpansionMap
