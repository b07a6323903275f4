#pragma once

namespace ExpansionMap
{
class CUser;
}

namespace ExpansionMap::standin
{

// The absence step of the entry sequence until CTimingControlManager runs it: on CHECK_TIMING_CONTROL
// the absence manager checks when the game was entered without the forced tutorial
// (ON_ENTER_GAME_WITHOUT_TUTORIAL), else only marks itself checked. Does nothing on a player object
// that carries a CTimingControlManager.
void AttachEntryAbsenceStep(CUser& user);

} // namespace ExpansionMap::standin
