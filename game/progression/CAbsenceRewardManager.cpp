#include "game/progression/CAbsenceRewardManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/progression/IAbsenceRewardScreens.h"
#include "game/userdata/AbsenceReward.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{

namespace
{
constexpr double kTicksPerSecond = 10'000'000.0;

IAbsenceRewardScreens& Screens()
{
    return Service<IAbsenceRewardScreens>::Get();
}

double SecondsBetween(const lumar::compat::DateTime& from, const lumar::compat::DateTime& to)
{
    return static_cast<double>(to.Ticks() - from.Ticks()) / kTicksPerSecond;
}

std::string RewardText(const BigInteger& amount)
{
    return NumberUtil::StringTrans(amount, 3);
}
} // namespace

void CAbsenceRewardManager::Initialize(CUser& owner)
{
    user = &owner;
    pivot_time = DateTime();
    owner.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { pivot_time = ServerTime::CurrentTime(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::ABSENCE_UPDATE_TIME,
                                 [this](const GameMessageArgs&) { OnUpdateTime(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::ABSENCE_GET_REWARD,
                                 [this](const GameMessageArgs&) { GetReward(reward); });
    owner.RegisterMessageHandler(GAME_MESSAGE::ABSENCE_NOTI_REWARD, [this](const GameMessageArgs& args)
                                 { OnNotiReward(GetGameMessageArg<std::string>(args, 0)); });
    owner.RegisterMessageHandler(GAME_MESSAGE::ABSENCE_SHOW_VIDEO,
                                 [this](const GameMessageArgs&) { OnShowVideo(); });
    pivot_time = ServerTime::CurrentTime();
    reward = BigInteger();
}

AbsenceReward* CAbsenceRewardManager::Record()
{
    CUser* owner = user.get();
    return owner != nullptr ? &owner->userData().absenceReward : nullptr;
}

void CAbsenceRewardManager::OnCheck()
{
    AbsenceReward* record = Record();
    if (record == nullptr || !Screens().IsOnline())
        return;
    is_checked = true;
    const bool show = EnableShowPopup();
    if (!notificationRead_)
    {
        notificationRead_ = true;
        Screens().ResetNotificationLaunch();
    }
    if (!HasReward())
    {
        record->InitTime(pivot_time);
        user->Save(false);
    }
    if (!show)
        Screens().QueueAppLaunchOfferwall();
    else
        ShowNormal();
}

bool CAbsenceRewardManager::EnableShowPopup()
{
    const AbsenceReward* record = Record();
    if (record == nullptr)
        return false;
    // No saved leave time: a first start, nothing was earned away.
    if (record->last_time.Ticks() <= 0)
        return HasReward();
    const DateTime from = std::max(record->last_time, countedTo_);
    const double elapsed = SecondsBetween(from, pivot_time);
    if (elapsed >= AbsenceReward::pivot_sec)
    {
        const auto seconds = static_cast<int64_t>(std::min(elapsed, kMaxSeconds));
        const BigInteger earned =
            CCoralManager::GetCoralValueAll() * BigInteger(seconds) * GetLocalNotificationValue();
        if (earned > BigInteger())
        {
            reward = HasReward() ? reward + earned : earned;
            progress += static_cast<float>(elapsed / kMaxSeconds);
        }
    }
    if (HasReward())
        countedTo_ = std::max(countedTo_, pivot_time);
    return HasReward();
}

float CAbsenceRewardManager::GetLocalNotificationValue()
{
    return !notificationRead_ && Screens().IsLaunchedFromNotification() ? 2.0f : 1.0f;
}

void CAbsenceRewardManager::ShowNormal()
{
    Screens().ShowPopup(false, RewardText(reward), progress);
}

void CAbsenceRewardManager::GetReward(const BigInteger& r)
{
    CUser* owner = user.get();
    AbsenceReward* record = Record();
    if (owner == nullptr || record == nullptr || !(r > BigInteger()))
        return;
    if (!Screens().IsOnline())
    {
        // Nothing is granted offline; the reward and its popup wait for the connection.
        ShowNormal();
        return;
    }
    owner->userData().vitality.IncreaseVitiality(r);
    record->last_time = std::max(record->last_time, countedTo_);
    countedTo_ = DateTime();
    reward = BigInteger();
    progress = 0.0f;
    owner->Save(false);
    Screens().RefreshVitality(owner->userData().vitality.currentVitality);
    owner->HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                         MakeGameMessageArgs(CTimingControlManager::TYPE::ABSENCE_REWARD));
    Screens().ResetNotificationLaunch();
}

void CAbsenceRewardManager::OnUpdateTime()
{
    if (AbsenceReward* record = Record(); record != nullptr && !HasReward())
    {
        record->UpdateTime(ServerTime::CurrentTime());
        user->Save(false);
    }
}

void CAbsenceRewardManager::OnNotiReward(const std::string& rewardText)
{
    if (!Screens().IsOnline())
        return;
    Screens().ShowRewardNotice(rewardText);
}

void CAbsenceRewardManager::OnShowVideo()
{
    if (!Screens().IsOnline() || videoPending_ || !HasReward())
        return;
    videoPending_ = true;
    lumar::Weak<CAbsenceRewardManager> self(this);
    Screens().ShowRewardedVideo(
        [self](bool watched)
        {
            CAbsenceRewardManager* manager = self.get();
            if (manager == nullptr)
                return;
            manager->videoPending_ = false;
            if (!watched || !manager->HasReward())
                return;
            const BigInteger doubled = manager->reward * MULTIPLE_AD;
            const float shownProgress = manager->progress * MULTIPLE_AD;
            manager->GetReward(doubled);
            if (manager->HasReward())
                return; // not granted (offline): the plain offer stays
            if (CUser* owner = manager->user.get())
                owner->HandleMessage(GAME_MESSAGE::ADD_BUBBLE_BONUS, MakeGameMessageArgs(MULTIPLE_AD));
            Screens().HidePopup();
            Screens().ShowPopup(true, RewardText(doubled), shownProgress);
        });
}

void CAbsenceRewardManager::Update()
{
    if (is_checked)
        lastFrame_ = ServerTime::CurrentTime();
}

void CAbsenceRewardManager::OnApplicationFocus(bool focused)
{
    if (!is_checked)
        return;
    if (focused)
    {
        ServerTime::CalculateCurrentTime();
        pivot_time = ServerTime::CurrentTime();
        // A window that lost focus keeps playing and its corals keep paying: only the time without
        // frames counts as away.
        countedTo_ = std::max(countedTo_, lastFrame_);
        OnCheck();
        return;
    }
    Leave();
}

void CAbsenceRewardManager::OnApplicationPause(bool paused)
{
    if (paused && is_checked)
        Leave();
}

void CAbsenceRewardManager::OnApplicationQuit()
{
    // Before the entry's check, or with a reward unclaimed, the saved leave time stays so the next
    // start counts the absence.
    if (is_checked)
        Leave();
}

void CAbsenceRewardManager::Leave()
{
    const DateTime now = ServerTime::CurrentTime();
    if (HasReward())
    {
        // The waiting reward counts up to now; the next check counts from here.
        countedTo_ = std::max(countedTo_, now);
        return;
    }
    if (CUser* owner = user.get())
    {
        owner->userData().absenceReward.UpdateTime(now);
        // Written at once: the save manager wrote its copy before this component heard of the leave.
        owner->Save(true);
    }
}

} // namespace ExpansionMap
