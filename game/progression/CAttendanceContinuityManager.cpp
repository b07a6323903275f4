/*
 * Runs the daily streak step of the entry sequence, from the check whether a popup is due to the
 * grant, the save and the follow-up popup. OnCheck moves the saved record on and either opens the
 * attendance popup or sends NEXT_TIMING_CONTROL. The cell taken there comes back as
 * GET_ATTENDANCE_CONTINUITY with a row idx; OnGetReward grants and records that row and opens the
 * item-get popup, whose callback runs OnCheck again. Screen callbacks hold this object weakly, and
 * those that need a row look it up again by idx.
 */
#include "game/progression/CAttendanceContinuityManager.h"

#include <optional>
#include <string_view>

#include "engine/compat/NetNumber.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CTimingControlManager.h"
#include "game/progression/IEntryRewardScreens.h"
#include "game/protocol/Envelope.h"
#include "game/tables/RefAttendanceContinuity.h"
#include "game/tables/RefInstantProduct.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// Rows after the fifth do not count in HasTakeableCell, whatever their state.
constexpr std::size_t kShownCells = 5;

IEntryRewardScreens& Screens()
{
    return Service<IEntryRewardScreens>::Get();
}

lumar::ui::Localization& Texts()
{
    return lumar::ui::Localization::Shared();
}

// At least one integer digit and at most six decimals: 5400 / 3600.0 gives "1.5".
std::string Number(double value)
{
    return lumar::compat::FormatCustom(value, 1, 6);
}

// Whether one of the cells the popup shows can be taken: a popup without one could not be closed.
bool HasTakeableCell(const AttendanceContinuity& record)
{
    const auto& rows = RefAttendanceContinuity::FindAll();
    for (std::size_t i = 0; i < rows.size() && i < kShownCells; ++i)
        if (record.GetState(rows[i].idx, rows[i].day) == AttendanceContinuity::STATE::UNLOCK)
            return true;
    return false;
}
} // namespace

void CAttendanceContinuityManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::GET_ATTENDANCE_CONTINUITY,
                                 [this](const GameMessageArgs& args)
                                 {
                                     // The pointer form of any_cast yields null on another type,
                                     // so a message without an int is dropped instead of throwing.
                                     const int* idx = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
                                     if (idx != nullptr)
                                         OnGetReward(*idx);
                                 });
}

// Not a pure query: it may advance or restart the streak and save it. At most one branch runs per
// call, so their order decides which change wins.
bool CAttendanceContinuityManager::OnEnableShowPopup()
{
    CUser* owner = user.get();
    const auto& rows = RefAttendanceContinuity::FindAll();
    if (owner == nullptr || rows.empty())
        return false;
    AttendanceContinuity& record = owner->userData().attendance_continuity;
    bool show = false;
    // While IsInitTime holds, the call only sets the time and saves; a popup can come from a later
    // check at the earliest.
    if (record.IsInitTime())
    {
        record.SetInitTime();
        owner->Save(false);
        return false;
    }
    // Tested before the waiting reward, so a streak that is due for a reset restarts even if a
    // reward was left untaken.
    if (record.IsResetDay())
    {
        record.ResetDay();
        record.ResetReward();
        owner->Save(false);
        show = true;
    }
    else if (record.EnableGetReward())
    {
        show = true;
    }
    else if (record.IsIncreasDay())
    {
        // Takes the last row's day as the longest streak, so the table must end with its highest
        // day. If that day is 5 and IsMaxDay(5) holds, the streak starts over instead of moving to
        // a day without a row.
        if (record.IsMaxDay(rows.back().day))
        {
            record.ResetDay();
            record.ResetReward();
        }
        else
        {
            record.IncreaseDay();
        }
        owner->Save(false);
        show = true;
    }
    // The record may have changed and been saved above and the result still be false, when none of
    // the shown cells is UNLOCK.
    return show && HasTakeableCell(record);
}

void CAttendanceContinuityManager::OnCheck()
{
    if (Screens().IsOffline())
        return;
    if (OnEnableShowPopup())
    {
        // The popup may outlive this component; the weak pointer turns a late callback into a
        // no-op.
        lumar::Weak<CAttendanceContinuityManager> self(this);
        Screens().ShowAttendanceContinuity(
            [self]
            {
                if (self)
                    self->OnCallbackPopup();
            });
    }
    else
    {
        SendNext();
    }
}

// Every path that gets past the first test ends in OnCheck, ShowItemGet or SendNext, now or in the
// pearl callbacks. That is what keeps the entry sequence going, so a new reward type needs such an
// ending too.
void CAttendanceContinuityManager::OnGetReward(int idx)
{
    CUser* owner = user.get();
    if (owner == nullptr || Screens().IsOffline())
        return;
    const RefAttendanceContinuity* found = RefAttendanceContinuity::FindIdx(idx);
    const AttendanceContinuity& record = owner->userData().attendance_continuity;
    // The message brings only an idx, so the state is tested again here: a second message for a
    // row already taken grants nothing. OnCheck then reopens the popup or moves the sequence on.
    if (found == nullptr || record.GetState(found->idx, found->day) != AttendanceContinuity::STATE::UNLOCK)
    {
        lumar::Log::Warning("attendance: continuity row {} cannot be taken now; ignored", idx);
        OnCheck();
        return;
    }
    const RefAttendanceContinuity& row = *found;
    switch (row.type)
    {
    case REWARD_TYPE::INSTANT_PRODUCT:
        if (const RefInstantProduct* product = GetInstantProduct(row))
        {
            owner->HandleMessage(GAME_MESSAGE::TAKE_INSTANT_PRODUCT,
                                 MakeGameMessageArgs(product->idx, false, true));
            break;
        }
        lumar::Log::Error("sub_type 에 잘못된 값을 입력했습니다. (continuity row {}: '{}')", row.idx,
                          row.sub_type);
        // Recorded although nothing was granted, so that the following OnCheck does not offer the
        // same unusable row again.
        Record(row);
        OnCheck();
        return;
    case REWARD_TYPE::BOOSTER:
        if (GetDataBooster(row, grantedBooster_))
        {
            // The message carries a pointer, so the copy lives in a member and not on the stack;
            // the next booster reward overwrites it. as_const makes the boxed type const
            // RefBooster*, which the BOOSTER_GET handler tries first.
            owner->HandleMessage(GAME_MESSAGE::BOOSTER_GET,
                                 MakeGameMessageArgs(&std::as_const(grantedBooster_)));
            break;
        }
        lumar::Log::Error("부스터 sub_type 에 잘못된 값을 입력했습니다. (continuity row {}: '{}')", row.idx,
                          row.sub_type);
        Record(row);
        OnCheck();
        return;
    case REWARD_TYPE::PEARL:
    {
        // Recorded and shown once the server granted the pearls; a refusal leaves the row for later.
        const Protocol::CashPaymentReq request(Protocol::CashPaymentContent::TAKE_ATTENDANCE_REWARD, row.idx,
                                               static_cast<int32_t>(row.value), row._secret, row.day);
        lumar::Weak<CAttendanceContinuityManager> self(this);
        // The answer comes later, so the callbacks keep the idx and not a reference to the row.
        const int rowIdx = row.idx;
        Screens().GrantPearls(
            request,
            [self, rowIdx]
            {
                const RefAttendanceContinuity* paid = RefAttendanceContinuity::FindIdx(rowIdx);
                if (!self || paid == nullptr)
                    return;
                self->Record(*paid);
                self->ShowItemGet(*paid);
            },
            [self, rowIdx]
            {
                lumar::Log::Warning("attendance: the pearls of continuity row {} were not granted; kept",
                                    rowIdx);
                // SendNext and not OnCheck: the row is still UNLOCK, so a new check would open the
                // popup again at once.
                if (self)
                    self->SendNext();
            });
        // Leaves before the shared Record and ShowItemGet below, which would mark the row before
        // the grant is known.
        return;
    }
    default:
        break;
    }
    // Recorded and saved before the popup opens, so the OnCheck that follows the popup already
    // sees the row as taken.
    Record(row);
    ShowItemGet(row);
}

void CAttendanceContinuityManager::Record(const RefAttendanceContinuity& row)
{
    if (CUser* owner = user.get())
    {
        owner->userData().attendance_continuity.GetReward(row.idx);
        owner->Save(false);
    }
}

void CAttendanceContinuityManager::ShowItemGet(const RefAttendanceContinuity& row)
{
    lumar::Weak<CAttendanceContinuityManager> self(this);
    const int rowIdx = row.idx;
    Screens().ShowItemGet(
        [self, rowIdx]
        {
            const RefAttendanceContinuity* shown = RefAttendanceContinuity::FindIdx(rowIdx);
            if (self && shown != nullptr)
                self->ShowMessage(*shown);
        },
        row.icon_name, Texts().Get("popup_itemget_title"),
        Texts().GetFormat("popup_itemget_single_desc", {GetDesc(row)}));
}

void CAttendanceContinuityManager::ShowMessage(const RefAttendanceContinuity& row)
{
    // The check comes first, so the next popup is requested, or the sequence moved on, before the
    // notice is sent.
    OnCheck();
    if (row.type != REWARD_TYPE::INSTANT_PRODUCT && row.type != REWARD_TYPE::BOOSTER)
        Screens().Notify(row.icon_name, Texts().GetFormat("popup_itemget_single_desc", {GetDesc(row)}));
}

// Rows whose sub_type names nothing give an empty text. For a booster the value is shown by type:
// a discount of 0.25 becomes "25", while a product increase of 2 stays "2". Other booster types
// also give an empty text.
std::string CAttendanceContinuityManager::GetDesc(const RefAttendanceContinuity& row)
{
    switch (row.type)
    {
    case REWARD_TYPE::INSTANT_PRODUCT:
    {
        const RefInstantProduct* product = GetInstantProduct(row);
        return product != nullptr ? product->GetTitleText(Texts().Get(product->name_key)) : std::string();
    }
    case REWARD_TYPE::BOOSTER:
    {
        RefBooster booster;
        if (!GetDataBooster(row, booster))
            return {};
        const std::string hours = Number(booster.duration / 3600.0);
        if (booster.booster_type == BOOSTER_TYPE::FISHCOST_DISCOUNT)
            return Texts().Get(booster.name_key) + "\n" +
                   Texts().GetFormat("popup_attendance_boost1", {Number(booster.value * 100.0), hours});
        if (booster.booster_type == BOOSTER_TYPE::PRODUCT_INCREASE)
            return Texts().Get(booster.name_key) + "\n" +
                   Texts().GetFormat("popup_attendance_boost2", {Number(booster.value), hours});
        return {};
    }
    default:
        return Texts().GetFormat(row.key_desc, {std::to_string(row.value)});
    }
}

// Differs from GetDesc only for boosters, where it puts the name and the hours on one line and
// leaves the effect out.
std::string CAttendanceContinuityManager::GetName_Cell(const RefAttendanceContinuity& row)
{
    if (row.type == REWARD_TYPE::BOOSTER)
    {
        RefBooster booster;
        if (!GetDataBooster(row, booster))
            return {};
        return Texts().Get(booster.name_key) + " " +
               Texts().GetFormat("text_time_hour", {Number(booster.duration / 3600.0)});
    }
    return GetDesc(row);
}

// With sub_type "3" and value 7200, out becomes booster 3 with a duration of 7200 seconds, which
// the texts show as 2 hours. On false, out is left untouched.
bool CAttendanceContinuityManager::GetDataBooster(const RefAttendanceContinuity& row, RefBooster& out)
{
    const std::optional<int> idx = NumberUtil::ParseInt(row.sub_type);
    const RefBooster* booster = idx ? RefBooster::Find(*idx) : nullptr;
    if (booster == nullptr)
        return false;
    // Works on a copy, so the changed duration does not reach the shared table row.
    out = RefBooster::Copy(*booster);
    out.SetAnotherValue(static_cast<float>(row.value), 0.0f);
    return true;
}

const RefInstantProduct* CAttendanceContinuityManager::GetInstantProduct(const RefAttendanceContinuity& row)
{
    const std::optional<int> idx = NumberUtil::ParseInt(row.sub_type);
    return idx ? RefInstantProduct::Find(*idx) : nullptr;
}

// Names its own step, so that the receiver can tell which step has finished.
void CAttendanceContinuityManager::SendNext()
{
    if (CUser* owner = user.get())
        owner->HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                             MakeGameMessageArgs(CTimingControlManager::TYPE::CONTINUITY_ATTENDANCE));
}

} // namespace ExpansionMap
