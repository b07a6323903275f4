#pragma once

namespace ExpansionMap
{

class CUser;

// The absence reward's needs of the floors above (IAbsenceRewardScreens): installed by
// InstallGameServices.
void InstallRewardServicesR3();

// The composition root's entry for CAbsenceRewardManager (the entry sequence runs its check).
void AttachAbsenceRewardManager(CUser& user);

} // namespace ExpansionMap
