/*
 * Walks a player's entry steps in enumeration order, with current_type as the only record of
 * progress. Messages registered on the user drive it: a check either hands the current step to its
 * manager and stops there, or falls to Advance, which moves on and checks again. Once current_type
 * is END, further checks and step reports do nothing.
 */
#include "game/progression/CTimingControlManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CAbsenceRewardManager.h"
#include "game/progression/CAttendanceContinuityManager.h"
#include "game/progression/CAttendanceInitialManager.h"
#include "game/progression/IEntryRewardScreens.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
bool Online()
{
    return !Service<IEntryRewardScreens>::Get().IsOffline();
}

// The step a NEXT_TIMING_CONTROL names; senders box the enumeration, an int is read too.
bool StepArg(const GameMessageArgs& args, CTimingControlManager::TYPE& out)
{
    if (args.empty())
        return false;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. It matches
    // the exact type only, so a boxed int needs its own try below.
    if (const auto* type = std::any_cast<CTimingControlManager::TYPE>(&args[0]))
    {
        out = *type;
        return true;
    }
    if (const auto* number = std::any_cast<int>(&args[0]))
    {
        // The number is not range-checked here; a 7, for example, equals no step, so OnNext
        // ignores it.
        out = static_cast<CTimingControlManager::TYPE>(*number);
        return true;
    }
    return false;
}
} // namespace

void CTimingControlManager::Initialize(CUser& owner)
{
    user = &owner;
    current_type = TYPE::INITIALIZE_ATTENDANCE;
    owner.RegisterMessageHandler(GAME_MESSAGE::CHECK_TIMING_CONTROL,
                                 [this](const GameMessageArgs&) { OnCheck(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                                 [this](const GameMessageArgs& args)
                                 {
                                     TYPE finished{};
                                     if (StepArg(args, finished))
                                         OnNext(finished);
                                     else
                                         lumar::Log::Warning(
                                             "timing control: NEXT_TIMING_CONTROL without a step");
                                 });
    owner.RegisterMessageHandler(GAME_MESSAGE::ON_ENTER_GAME_WITHOUT_TUTORIAL,
                                 [this](const GameMessageArgs&) { OnEnterGame(); });
}

CTimingControlManager::TYPE CTimingControlManager::GetNextType(TYPE type)
{
    // From CONTINUITY_ATTENDANCE (1) the loop tries 2 and returns ABSENCE_REWARD; from
    // ABSENCE_REWARD the first candidate, 3, is already END, so the loop body never runs.
    for (int next = static_cast<int>(type) + 1; next < static_cast<int>(TYPE::END); ++next)
        if (EnableCheck(static_cast<TYPE>(next)))
            return static_cast<TYPE>(next);
    return TYPE::END;
}

void CTimingControlManager::OnCheck()
{
    CUser* owner = user.get();
    if (owner == nullptr || current_type == TYPE::END)
        return;
    lumar::GameObject& object = owner->gameObject();
    switch (current_type)
    {
    case TYPE::INITIALIZE_ATTENDANCE:
        if (auto* initial = object.GetComponent<CAttendanceInitialManager>(); initial != nullptr && Online())
        {
            // Returning without Advance keeps current_type, so another CHECK_TIMING_CONTROL
            // repeats this same step.
            initial->OnCheck();
            return;
        }
        break;
    case TYPE::CONTINUITY_ATTENDANCE:
    {
        auto* initial = object.GetComponent<CAttendanceInitialManager>();
        auto* continuity = object.GetComponent<CAttendanceContinuityManager>();
        // Continuity runs only once the initial attendance is cleared; until then the sequence
        // goes on to the absence reward.
        if (continuity != nullptr && initial != nullptr && initial->is_cleared && Online())
        {
            continuity->OnCheck();
            return;
        }
        break;
    }
    case TYPE::ABSENCE_REWARD:
        if (auto* absence = object.GetComponent<CAbsenceRewardManager>(); absence != nullptr && Online())
        {
            // The flag must be set before this step is reached, or the tutorial branch is taken.
            if (is_without_tutorial)
                absence->OnCheck();
            else
                absence->OnWithTutorial();
            return;
        }
        break;
    case TYPE::END:
        return;
    }
    Advance();
}

void CTimingControlManager::OnNext(TYPE finished)
{
    // A duplicate report is harmless: the first one moves current_type on, so the second no longer
    // matches.
    if (finished == current_type)
        Advance();
}

void CTimingControlManager::Advance()
{
    if (current_type == TYPE::END)
        return;
    // The step changes before OnCheck runs, so the mutual recursion ends: offline, one check goes
    // 0, 1, 2, 3 and stops at END.
    current_type = GetNextType(current_type);
    OnCheck();
}

} // namespace ExpansionMap
