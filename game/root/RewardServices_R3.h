#pragma once

namespace ExpansionMap
{

class CUser;

// The absence reward's needs of the floors above (IAbsenceRewardScreens): installed by
// InstallGameServices.
void InstallRewardServicesR3();

// The composition root's entry for CAbsenceRewardManager: the manager, and until the entry sequence's
// manager exists, the stand-in of its absence step (game/root/standin/EntryAbsenceStep.h).
void AttachAbsenceRewardManager(CUser& user);

} // namespace ExpansionMap
