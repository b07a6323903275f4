#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class CUser;
class RefAttendanceInitial;

// The first-days attendance of the player object: a fish for each of the first login days, offered
// at the entry sequence's first step (GET_ATTENDANCE_INITIAL reports the popup's choice).
class CAttendanceInitialManager : public lumar::Component
{
public:
    // Stores the user and registers GET_ATTENDANCE_INITIAL.
    void Initialize(CUser& owner);

    // Opens the popup when a gift is due, else moves the sequence on. Nothing offline.
    void OnCheck();
    // Raises the login day when its time came; whether the target gift is still untaken.
    bool OnEnableShowPopup();
    // A gift left behind on an earlier day, else the gift of the saved day; nullptr on an empty table.
    static const RefAttendanceInitial* GetTargetRefData();
    // Takes the target gift (ADD_FISH) or moves the sequence on. Nothing offline.
    void OnGetReward(bool take);

    // Every row of the table taken; false until the first check.
    bool is_cleared = false;
    lumar::Weak<CUser> user;

private:
    void RefreshCleared();
    void SendNext();
    // A fish that opens no unlocked popup would hold the sequence: once the arrival and its popups are
    // over, the step is finished here (a later NEXT_TIMING_CONTROL for it is ignored).
    lumar::Routine WaitForArrival();

    lumar::RoutineHandle arrival_;
};

} // namespace ExpansionMap
