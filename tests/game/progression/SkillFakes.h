/*
 * Lets tests that attach the skill manager run it with no visible or audible effect. The services
 * hand out a view whose methods do nothing, and the guard in the last struct installs them for its
 * own lifetime. Nothing is recorded, so these fakes suit tests that look at something other than
 * skills.
 */
#pragma once

#include <functional>
#include <string>

#include "game/base/Service.h"
#include "game/progression/ISkillServices.h"
#include "game/progression/ISkillView.h"

namespace ExpansionMap::ProgressionTest
{

// A skill view that draws nothing.
struct SilentSkillView : ISkillView
{
    void OnSkillUnlock(int) override {}
    void OnChangeState(const RefSkill&, STATE) override {}
    void OnEffect_Active(int) override {}
    void OnEffect_Finish(int) override {}
    void OnEffect_Reset(int) override {}
    void OnEffect_GetReward(int, const std::string&) override {}
    void OnRefresh_Notification(const Skill&, const RefSkill&, bool) override {}
    void OnRemove_Notification(const Skill&, const RefSkill&) override {}
    void OnRefresh_Notification_Recharge(const RefSkillRecharge*) override {}
    void OnChangeState_Recharge() override {}
    void OnSkillLevelup(const RefSkill&, SHOP_PURCHASE_CURRENCY) override {}
    void Update_Duration(const Skill&) override {}
    void Update_Cooldown(const Skill&) override {}
    void Update_Recharge_Cooldown(const SkillRecharge&) override {}
};

// The skill manager's services for tests that attach every manager: no popups, no video (never
// watched), no payment, no artifacts.
struct SilentSkillServices : ISkillServices
{
    // Returns the same member view for any user, so the reference is valid only while this
    // services object lives.
    ISkillView& CreateSkillView(CUser&) override { return view; }
    void ShowStoneTapResult(const BigInteger&, float, float) override {}
    void ShowUnlockPopup(const RefSkill&, const std::string&, const std::string&,
                         std::function<void()>) override
    {
    }
    // The callback is dropped without being called, so a flow that waits for the video's result
    // stays waiting.
    void ShowRewardedVideo(std::function<void(bool)>) override {}
    void PopupPearlGuide() override {}
    // The acknowledgement callback is never run, so whatever a caller does only on payment does
    // not happen here.
    void PayPearls(const Protocol::CashPaymentReq&, int,
                   std::function<void(const Protocol::CashPaymentAck&)>) override
    {
    }
    void PlaySound(std::string_view) override {}
    float CooltimeDecrease() override { return 0.0f; }

    SilentSkillView view;
};

struct SkillFakes
{
    SilentSkillServices services;
    // Placed after services, so it is built later and destroyed earlier than the object it
    // installs.
    ScopedServices<ISkillServices> guard{services};
};

} // namespace ExpansionMap::ProgressionTest
