/*
 * Stands in for the screens, sounds, cameras, world objects and servers that the progress managers
 * call, so they can run in a test without them. Most calls are passed on to an optional
 * std::function that a test assigns; a few are only counted, and the Quiet types drop theirs.
 * QuietProgressionServices owns one of each and registers them through ScopedServices guards. A
 * test sets the hooks on that bundle before it triggers the manager code that reaches them.
 */
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/Service.h"
#include "game/progression/IAchievementServices.h"
#include "game/progression/IAttributionMilestones.h"
#include "game/progression/ICoralCameraFlight.h"
#include "game/progression/ICoralSetViews.h"
#include "game/progression/ICoralViews.h"
#include "game/progression/IEffectSounds.h"
#include "game/progression/IFishUnlockPopups.h"
#include "game/progression/IFishWorld.h"
#include "game/progression/IMailboxServices.h"
#include "game/progression/IStoneCamera.h"
#include "game/progression/IStoneObjects.h"
#include "game/progression/IStoneViews.h"
#include "game/progression/ITutorialState.h"
#include "tests/game/progression/RewardFakes_R2.h"

namespace ExpansionMap::ProgressionTest
{

// Fakes of what the progress managers ask of the floors above: an unset member does nothing or
// answers null.
struct FakeCoralSetViews final : ICoralSetViews
{
    std::function<lumar::Transform*()> findCoralRoot;
    std::function<void()> onCoralCreateResult;

    // Without a hook the answer is a null root, so code that needs a coral root in the scene
    // requires the test to supply one. The fake hands on the pointer and does not own the
    // transform.
    lumar::Transform* FindCoralRoot() override { return findCoralRoot ? findCoralRoot() : nullptr; }
    void OnCoralCreateResult() override
    {
        if (onCoralCreateResult)
            onCoralCreateResult();
    }
};

struct FakeCoralCameraFlight final : ICoralCameraFlight
{
    std::function<void()> saveTouchEnable;
    std::function<void(lumar::Transform& target, const CoralCameraFocus& focus)> setCameraFocus;
    std::function<void()> focusStoneView;
    std::function<void()> loadTouchEnable;

    // Calling an empty std::function throws std::bad_function_call, so the check is what makes an
    // unset hook harmless. It is static because the popup, stone object and stone camera fakes use
    // it too.
    static void Call(const std::function<void()>& f)
    {
        if (f)
            f();
    }
    void SaveTouchEnable() override { Call(saveTouchEnable); }
    // Has arguments to pass on, so it checks its hook itself instead of going through Call. The
    // target is handed on by reference, so the hook sees the caller's own transform.
    void SetCameraFocus(lumar::Transform& target, const CoralCameraFocus& focus) override
    {
        if (setCameraFocus)
            setCameraFocus(target, focus);
    }
    void FocusStoneView() override { Call(focusStoneView); }
    void LoadTouchEnable() override { Call(loadTouchEnable); }
};

// Named sounds go to the hook, which can check the name. Random bubble sounds carry no name and
// are only counted, so a test compares bubbleSounds before and after.
struct FakeEffectSounds final : IEffectSounds
{
    std::function<void(std::string_view sound)> playEffectSound;
    int bubbleSounds = 0;

    // The string_view does not own its text, so a hook that keeps the name for later has to copy
    // it into a std::string.
    void PlayEffectSound(std::string_view sound) override
    {
        if (playEffectSound)
            playEffectSound(sound);
    }
    void PlayRandomBubbleSound() override { ++bubbleSounds; }
};

struct FakeFishUnlockPopups final : IFishUnlockPopups
{
    std::function<void()> disableFishPopup;
    std::function<void()> enableFishPopup;

    void DisableFishPopup() override { FakeCoralCameraFlight::Call(disableFishPopup); }
    void EnableFishPopup() override { FakeCoralCameraFlight::Call(enableFishPopup); }
};

// The three answers are independent: setting isForcedTutorialPlaying does not make
// IsTutorialPlaying true. A test that needs a consistent state has to set each hook involved.
struct FakeTutorialState final : ITutorialState
{
    std::function<bool()> isTutorialPlaying;
    std::function<bool()> isForcedTutorialPlaying;
    std::function<bool()> isTutorialTapScene;

    // An unset hook answers false, so no tutorial is running unless a test says so. The short
    // circuit keeps the empty function from being called.
    static bool Ask(const std::function<bool()>& f) { return f && f(); }
    bool IsTutorialPlaying() override { return Ask(isTutorialPlaying); }
    bool IsForcedTutorialPlaying() override { return Ask(isForcedTutorialPlaying); }
    bool IsTutorialTapScene() override { return Ask(isTutorialTapScene); }
};

struct FakeAttributionMilestones final : IAttributionMilestones
{
    std::function<void(int level)> sendStoneLevelUp;

    // Forwards the level unchanged and on every call, so a hook that collects the levels also
    // shows repeated reports.
    void SendStoneLevelUp(int level) override
    {
        if (sendStoneLevelUp)
            sendStoneLevelUp(level);
    }
};

struct FakeStoneObjects final : IStoneObjects
{
    std::function<void(Stone& stoneData)> createStone;
    std::function<void()> createStoneTalk;
    std::function<void()> showStoneTalk;
    std::function<void()> hideStoneTalk;
    std::function<void(int face)> playAnimationRandomFace;
    std::function<void()> playAnimationTap;
    std::function<void()> playAnimationWakeUp;

    using C = FakeCoralCameraFlight;
    // The stone is passed as a non-const reference, so the hook works on the caller's record and
    // can change it. A hook that only wants a snapshot should copy it.
    void CreateStone(Stone& stoneData) override
    {
        if (createStone)
            createStone(stoneData);
    }
    void CreateStoneTalk() override { C::Call(createStoneTalk); }
    void ShowStoneTalk() override { C::Call(showStoneTalk); }
    void HideStoneTalk() override { C::Call(hideStoneTalk); }
    // The face index is passed on as received, without a range check, so a test can see exactly
    // what the caller chose.
    void PlayAnimationRandomFace(int face) override
    {
        if (playAnimationRandomFace)
            playAnimationRandomFace(face);
    }
    void PlayAnimationTap() override { C::Call(playAnimationTap); }
    void PlayAnimationWakeUp() override { C::Call(playAnimationWakeUp); }
};

// An unset cast answers nullopt (the last result stands).
struct FakeStoneCamera final : IStoneCamera
{
    std::function<void()> beginEvolutionScene;
    std::function<void()> endEvolutionScene;
    // Has three outcomes: true, false, or nullopt when there is no new result. A hook may return
    // nullopt itself, so a test can mix real results with frames that keep the previous one.
    std::function<std::optional<bool>(const lumar::Transform& target)> castTowardStone;

    void BeginEvolutionScene() override { FakeCoralCameraFlight::Call(beginEvolutionScene); }
    void EndEvolutionScene() override { FakeCoralCameraFlight::Call(endEvolutionScene); }
    std::optional<bool> CastTowardStone(const lumar::Transform& target) override
    {
        // The check separates an unset hook from a result of false, which would replace the last
        // result instead of letting it stand.
        return castTowardStone ? castTowardStone(target) : std::nullopt;
    }
};

// Refreshes of the fish cells are counted even with no hook set, while an expansion step is
// visible only through its hook.
struct FakeFishWorld final : IFishWorld
{
    int fishCellRefreshes = 0;
    std::function<void(int step)> enableExpansionStep;

    void RefreshFishCells() override { ++fishCellRefreshes; }
    void EnableExpansionStep(int step) override
    {
        if (enableExpansionStep)
            enableExpansionStep(step);
    }
};

// The members keep the names the managers' news had as hooks; unset: nothing happens.
struct FakeCoralViews final : ICoralViews
{
    std::function<void(int coral_idx, float progress_time)> onRefreshCoralLifeTimeProgress;
    std::function<void(const BigInteger& income)> onCoralLifeCoralResult;
    std::function<void(const BigInteger& bonus, const std::string& icon)> onCoralBonusUpResult;
    std::function<void()> onCoralLevelUp;
    std::function<void()> onRefresh;
    // The cell is an opaque std::any that the fake never opens. A hook has to any_cast it to the
    // type the test put in, and a reference cast to another type throws std::bad_any_cast.
    std::function<void(const std::any& cell)> refreshCell;
    std::function<void(const std::any& cell, const BonusCellParam& param)> showCellBonus;

    // Does for hooks with arguments what FakeCoralCameraFlight::Call does for those without, and
    // works for any signature because the hook type is deduced. Arguments travel as const
    // references, so nothing is copied on the way. A hook that takes a non-const reference, such
    // as FakeStoneObjects::createStone, cannot be called through it.
    template <class F, class... A> static void Tell(const F& f, const A&... args)
    {
        if (f)
            f(args...);
    }
    void OnRefreshCoralLifeTimeProgress(int coral_idx, float progress_time) override
    {
        Tell(onRefreshCoralLifeTimeProgress, coral_idx, progress_time);
    }
    void OnCoralLifeCoralResult(const BigInteger& income) override { Tell(onCoralLifeCoralResult, income); }
    void OnCoralBonusUpResult(const BigInteger& bonus, const std::string& icon) override
    {
        Tell(onCoralBonusUpResult, bonus, icon);
    }
    void OnCoralLevelUp() override { Tell(onCoralLevelUp); }
    void OnRefresh() override { Tell(onRefresh); }
    void RefreshCell(const std::any& cell) override { Tell(refreshCell, cell); }
    void ShowCellBonus(const std::any& cell, const BonusCellParam& param) override
    {
        Tell(showCellBonus, cell, param);
    }
};

// Shares Tell with the coral fake, so an unset hook behaves the same in both. Each hook is
// separate: setting onTapResult does not catch artifact taps.
struct FakeStoneViews final : IStoneViews
{
    std::function<void(const BigInteger& value)> onTapResult;
    std::function<void(const BigInteger& value)> onArtifactTapResult;
    std::function<void(const BigInteger& bonus)> onStoneBonusUpResult;
    std::function<void()> onStoneLevelupResult;
    std::function<void(bool evolved)> onStoneEvolutionResult;
    std::function<void(const std::any& cell, const BonusCellParam& param)> showCellBonus;

    using C = FakeCoralViews;
    void OnTapResult(const BigInteger& value) override { C::Tell(onTapResult, value); }
    void OnArtifactTapResult(const BigInteger& value) override { C::Tell(onArtifactTapResult, value); }
    void OnStoneBonusUpResult(const BigInteger& bonus) override { C::Tell(onStoneBonusUpResult, bonus); }
    void OnStoneLevelupResult() override { C::Tell(onStoneLevelupResult); }
    void OnStoneEvolutionResult(bool evolved) override { C::Tell(onStoneEvolutionResult, evolved); }
    void ShowCellBonus(const std::any& cell, const BonusCellParam& param) override
    {
        C::Tell(showCellBonus, cell, param);
    }
};

// Every fake above, installed for the bundle's lifetime (the progression fixture holds one).
// Achievements and the mailbox: no server, nothing shown.
struct QuietAchievementServices final : IAchievementServices
{
    // Neither callback is called, so a payment request stays unanswered: there is no success and
    // no error. State that the caller changes only in a callback keeps its value from before the
    // request.
    void SendRewardPayment(const Protocol::CashPaymentReq&,
                           std::function<void(const Protocol::CashPaymentAck&)>,
                           std::function<void(Protocol::ErrorCode)>) override
    {
    }
    void RefreshNewIcon() override {}
    void OnRewardReceived(MISSION_TYPE) override {}
    void ShowItemGet(const std::string&, const std::string&, const std::string&) override {}
    void PlayEffectSound(std::string_view) override {}
};
// Requests for the list and for a reward are dropped together with their callbacks, so a test sees
// the mailbox as it is while an answer is pending.
struct QuietMailboxServices final : IMailboxServices
{
    void RequestMailList(std::function<void(const Protocol::GetListMailAck&)>) override {}
    void RequestMailReward(const Protocol::GetRewardMailReq&,
                           std::function<void(const Protocol::GetRewardMailAck&)>,
                           std::function<void()>) override
    {
    }
    void RefreshMailViews() override {}
    void RefreshPearls() override {}
    void ShowNotification(const std::string&, const std::string&, float, float) override {}
    void PlayNotificationSound() override {}
    void SendPearlMailEvent() override {}
};

// The order of the members matters. Members are built from top to bottom and destroyed in reverse,
// so each fake exists before the guard that receives it and outlives that guard. Moving a guard
// above its fakes would break both.
struct QuietProgressionServices
{
    FakeCoralSetViews coralSetViews;
    FakeCoralCameraFlight coralCameraFlight;
    FakeEffectSounds effectSounds;
    FakeFishUnlockPopups fishUnlockPopups;
    FakeTutorialState tutorialState;
    FakeAttributionMilestones attributionMilestones;
    FakeStoneObjects stoneObjects;
    FakeStoneCamera stoneCamera;
    FakeFishWorld fishWorld;
    FakeCoralViews coralViews;
    FakeStoneViews stoneViews;
    // The interfaces in the template list and the fakes in the braces stand in the same order, so
    // a new service needs its place in both lists as well as a member above.
    ScopedServices<ICoralSetViews, ICoralCameraFlight, IEffectSounds, IFishUnlockPopups, ITutorialState,
                   IAttributionMilestones, IStoneObjects, IStoneCamera, IFishWorld, ICoralViews, IStoneViews>
        guard{coralSetViews,    coralCameraFlight, effectSounds,
              fishUnlockPopups, tutorialState,     attributionMilestones,
              stoneObjects,     stoneCamera,       fishWorld,
              coralViews,       stoneViews};
    // Achievements and the mailbox
    QuietAchievementServices achievementServices;
    QuietMailboxServices mailboxServices;
    // A separate guard placed after its own two services, which are declared below the first guard
    // and so could not be part of it.
    ScopedServices<IAchievementServices, IMailboxServices> rewardGuard{achievementServices, mailboxServices};
    // The entry sequence and attendance: offline, so the sequence ends at once.
    FakeEntryRewardScreens entryRewardScreens{true};
    FakeGiftboxScreens giftboxScreens;
    // The third guard follows the same rule: both screens are declared above it.
    ScopedServices<IEntryRewardScreens, IGiftboxScreens> entryRewardGuard{entryRewardScreens, giftboxScreens};
};

} // namespace ExpansionMap::ProgressionTest
