#pragma once

namespace ExpansionMap
{

// The notice of a button whose feature is not built yet ("common_coming_soon"): a toast over the
// game, or a one-button dialog while a popup is on top (toasts wait under popups) or before the HUD
// exists. Main thread only.
void ShowComingSoon();

} // namespace ExpansionMap
