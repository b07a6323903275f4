/*
 * Runs the entry sequence step that gives a fish for each of the first login days. OnCheck raises
 * the saved day when due and either opens the popup or sends NEXT_TIMING_CONTROL. The popup's
 * choice comes back as GET_ATTENDANCE_INITIAL; OnGetReward then sends ADD_FISH, marks the row,
 * saves, and leaves it to a coroutine to finish the step once the screens are quiet. The check and
 * the grant both pick their row through GetTargetRefData.
 */
#include "game/progression/CAttendanceInitialManager.h"

#include "engine/core/Log.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CTimingControlManager.h"
#include "game/progression/IEntryRewardScreens.h"
#include "game/tables/RefAttendanceInitial.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
IEntryRewardScreens& Screens()
{
    return Service<IEntryRewardScreens>::Get();
}
} // namespace

void CAttendanceInitialManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::GET_ATTENDANCE_INITIAL,
                                 [this](const GameMessageArgs& args)
                                 {
                                     // A missing argument or one that is not a bool counts as a
                                     // refusal, which still moves the sequence on.
                                     const bool* take =
                                         args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
                                     OnGetReward(take != nullptr && *take);
                                 });
}

void CAttendanceInitialManager::RefreshCleared()
{
    CUser* owner = user.get();
    is_cleared = owner != nullptr &&
                 owner->userData().attendance_initial.IsAllCleared(RefAttendanceInitial::FindAll());
}

// With cur_day 3 and day 2 untaken, the day 2 row is returned. With days 1 and 2 taken, the loop
// stops at day 3, as 3 < 3 fails, and Find(3) decides. The row found may already be taken, so
// callers test EnableGetReward again.
const RefAttendanceInitial* CAttendanceInitialManager::GetTargetRefData()
{
    CUser* owner = CUser::Current();
    if (owner == nullptr)
        return nullptr;
    const AttendanceInitial& record = owner->userData().attendance_initial;
    for (const RefAttendanceInitial& row : RefAttendanceInitial::FindAll())
    {
        if (!record.EnableGetReward(row.idx))
            continue;
        if (row.day < record.cur_day)
            return &row;
        // Stops at the first untaken row, which relies on the table being sorted by day.
        break;
    }
    return RefAttendanceInitial::Find(record.cur_day);
}

bool CAttendanceInitialManager::OnEnableShowPopup()
{
    CUser* owner = user.get();
    if (owner == nullptr || RefAttendanceInitial::FindAll().empty())
        return false;
    RefreshCleared();
    // Left before the day is raised, so cur_day stands still once every gift is taken.
    if (is_cleared)
        return false;
    AttendanceInitial& record = owner->userData().attendance_initial;
    if (record.IsIncreaseDay())
    {
        record.IncreaseDay();
        owner->Save(false);
    }
    const RefAttendanceInitial* target = GetTargetRefData();
    return target != nullptr && record.EnableGetReward(target->idx);
}

void CAttendanceInitialManager::OnCheck()
{
    if (Screens().IsOffline())
        return;
    // OnEnableShowPopup returns true only with a live user, so user needs no test of its own here.
    if (OnEnableShowPopup())
        Screens().ShowAttendanceInitial(user->userData().attendance_initial.cur_day);
    else
        SendNext();
}

void CAttendanceInitialManager::OnGetReward(bool take)
{
    CUser* owner = user.get();
    if (owner == nullptr || Screens().IsOffline())
        return;
    if (!take)
    {
        SendNext();
        return;
    }
    const RefAttendanceInitial* target = GetTargetRefData();
    AttendanceInitial& record = owner->userData().attendance_initial;
    // Taken already or not yet due: a repeated or stray report grants nothing twice.
    if (target == nullptr || !record.EnableGetReward(target->idx) || record.cur_day < target->day)
    {
        SendNext();
        return;
    }
    const RefFish* fish = RefFish::Find(target->fish_id);
    if (fish == nullptr)
    {
        lumar::Log::Error("attendance: initial row {} names no fish {}; row marked taken", target->idx,
                          target->fish_id);
        // Marked without a fish, as GetTargetRefData would otherwise keep returning this row and
        // hold back the later gifts.
        record.GetReward(target->idx);
        owner->Save(false);
        RefreshCleared();
        SendNext();
        return;
    }
    owner->HandleMessage(GAME_MESSAGE::ADD_FISH, MakeGameMessageArgs(fish, true));
    record.GetReward(target->idx);
    owner->Save(false);
    RefreshCleared();
    // Stops an earlier wait, so that two of them do not both finish the step.
    if (arrival_)
        StopCoroutine(arrival_);
    arrival_ = StartCoroutine(WaitForArrival());
}

lumar::Routine CAttendanceInitialManager::WaitForArrival()
{
    // Gives the arrival a frame to begin before IsBusy is first asked.
    co_await lumar::NextFrame{};
    // The unlocked popup may follow the arrival scene after a short gap.
    do
    {
        co_await lumar::WaitUntil{[] { return !Screens().IsBusy(); }};
        // If the screens fall quiet at 2.0 s and a popup opens at 2.3 s and stays, the test at 2.5
        // s finds them busy and the wait starts over.
        co_await lumar::WaitForSecondsRealtime{0.5f};
    } while (Screens().IsBusy());
    SendNext();
}

void CAttendanceInitialManager::SendNext()
{
    if (CUser* owner = user.get())
        owner->HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                             MakeGameMessageArgs(CTimingControlManager::TYPE::INITIALIZE_ATTENDANCE));
}

} // namespace ExpansionMap
