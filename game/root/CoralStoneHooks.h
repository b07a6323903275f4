#pragma once

namespace ExpansionMap
{

// Fills the coral-set and stone hooks of game/progression with the map's objects, the camera and the
// screen registry: the coral root, the stone object (and its STONE_CREATE), the speech bubble on
// "UI_StoneTalk", the stone's faces and the coral camera flight.
void FillCoralAndStoneHooks();

// Fills the progress views' hooks with the main HUD's redraws and effects, the notification pool's
// toasts and the floating vitality text of a tap.
void FillProgressViewHooks();

} // namespace ExpansionMap
