#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

class ADFree;
class CUser;
class RefADFree;

// The rewarded-video offers of the menu: on ADFREE_GET (after a server ping) a video, then vitality
// worth seconds of coral income or pearls through the server, and the offer's cool-down, which starts
// only once the reward is granted. One offer waits for one answer at a time. The records are the saved
// ad_frees; the cells hear of every state change through IADFreeScreens::OnChangeState.
class CADFreeManager : public lumar::Component
{
public:
    // Stores the user and registers POST_CREATE_USER, ADFREE_GET and ADFREE_RESET.
    void Initialize(CUser& owner);

    // 0 for no row; the corals' income per second x reward_value for VITALITY; else reward_value.
    static BigInteger GetRewardValue(const RefADFree* row);
    // 1 - the artifacts' cool-time decrease.
    static float GetCoolTimeDecrease();

    void OnInit();
    void OnGet(const RefADFree& row);
    void OnCompleteGet(const RefADFree& row);
    void OnReset();
    void ShowMessage(const RefADFree& row);
    void StartRoutine_Cooldown(const ADFree& record);

    // Whether the offer waits for its video or its grant's answer.
    bool IsPending(int idx) const;

    lumar::Weak<CUser> user;

private:
    lumar::Routine Routine_Cooldown(int idx);
    void StartCooldown(const RefADFree& row);
    void Finish(int idx);

    std::map<int, lumar::RoutineHandle> routines_;
    std::map<int, bool> pending_;
};

} // namespace ExpansionMap
