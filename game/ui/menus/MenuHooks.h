#pragma once

namespace ExpansionMap
{

class CCoralView;
class CStoneView;

// Points the coral and stone managers' hooks at the progress views and at the upgrade cells that
// send the messages (the cell travels boxed as its own pointer). The game root calls it once the
// views are on its object; either view may be null (its hooks are then left alone). The HUD's
// text refresh is added back to the hooks it replaces (AddHudRefreshToManagerHooks).
void ConnectProgressViews(CStoneView* stoneView, CCoralView* coralView);

} // namespace ExpansionMap
