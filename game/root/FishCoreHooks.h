#pragma once

namespace ExpansionMap
{

// Fills the fish behaviour's hooks with the map: its AI controller, and the regions where the stand-in
// states place fish (land along the island's beach).
void FillFishCoreHooks();

} // namespace ExpansionMap
