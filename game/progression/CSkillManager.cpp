/*
 * Drives the player's skills through run, cool-down and idle, and handles their unlocking,
 * levelling and recharge. Messages registered in Initialize lead to the On... handlers, which
 * change the Skill records in the user data, save them and start coroutines. The records' end
 * times decide when a run or cool-down is over; the coroutines only poll them frame by frame, make
 * payouts and update the view. OnEnterGame has to repair the saved records before it restarts
 * their coroutines. The coroutine maps and playingEnv are keyed by skill index, and view stays
 * null until OnEnterGame creates it, hence the checks.
 */
#include "game/progression/CSkillManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/ISkillServices.h"
#include "game/progression/ISkillView.h"
#include "game/progression/UnlockActionSender.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillLevel.h"
#include "game/tables/RefSkillRecharge.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/userdata/Skill.h"
#include "game/userdata/SkillRecharge.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{

namespace
{
using STATE = ISkillView::STATE;

ISkillServices& Services()
{
    return Service<ISkillServices>::Get();
}

// A float as its shortest round-trip text ("1.22", "30").
std::string FloatText(float value)
{
    // The shortest text of a float fits well within 32 characters; a failed conversion would give
    // an empty string.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

float Seconds(int64_t ticks)
{
    return RecordTime::ToSeconds(ticks);
}
} // namespace

// The handlers capture this directly, so the component must live as long as the user can still
// deliver messages to it. Only the asynchronous callbacks further down hold a Weak.
void CSkillManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::ON_ENTER_GAME,
                                 [this](const GameMessageArgs&) { OnEnterGame(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER, [](const GameMessageArgs&) {});
    owner.RegisterMessageHandler(
        GAME_MESSAGE::SKILL_UNLOCK_ACTION, [this](const GameMessageArgs& args)
        { OnUnlock(GetGameMessageArg<int>(args, 0), GetGameMessageArg<bool>(args, 1)); });
    owner.RegisterMessageHandler(GAME_MESSAGE::LEVELUP_SKILL, [this](const GameMessageArgs& args)
                                 { OnLevelup(GetGameMessageArg<int>(args, 0)); });
    owner.RegisterMessageHandler(GAME_MESSAGE::ACTIVATE_SKILL, [this](const GameMessageArgs& args)
                                 { OnActivateSkill(GetGameMessageArg<int>(args, 0)); });
    owner.RegisterMessageHandler(GAME_MESSAGE::RECHARGE_SKILL,
                                 [this](const GameMessageArgs&) { OnRechargeSkill(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::RECHARGE_SKILL_TEST,
                                 [this](const GameMessageArgs&) { OnRechargeSkill_Test(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::CHANGE_COOLTIME,
                                 [this](const GameMessageArgs&) { OnChangeCoolTime(); });
}

// ---- queries ----

float CSkillManager::GetBonusValue(SKILL_TYPE type)
{
    // Multiplies the multipliers of the running skills of this type: 1.5 and 2 together give 3.
    // Nothing running gives 1, and a skill without a level row leaves the product unchanged.
    float value = 1.0f;
    for (const Skill* skill : Skill::FindAll(type))
    {
        if (!skill->IsDuration())
            continue;
        if (const RefSkillLevel* level = RefSkill::FindLevel(skill->idx, skill->level))
            value *= level->multiplier;
    }
    return value;
}

std::string CSkillManager::GetDesc(const RefSkill& refData, const RefSkillLevel* refDataLevel)
{
    if (refDataLevel == nullptr)
        return {};
    auto& texts = lumar::ui::Localization::Shared();
    const RefSkillLevel& l = *refDataLevel;
    switch (refData.type)
    {
    case SKILL_TYPE::AUTO_TAP:
        // The order of the arguments is the order of the placeholders in the localised text: taps
        // per second, multiplier, duration. Changing it here means changing the texts too.
        return texts.GetFormat(refData.textcode_desc,
                               {FloatText(l.tapping), FloatText(l.multiplier), FloatText(l.duration)});
    case SKILL_TYPE::PRODUCT_IMMEDIATELY:
        return texts.GetFormat(refData.textcode_desc, {FloatText(l.multiplier)});
    case SKILL_TYPE::PRODUCT_INCREASE:
        return texts.GetFormat(refData.textcode_desc, {FloatText(l.multiplier), FloatText(l.duration)});
    default:
        return {};
    }
}

// Tells whether a recharge would have anything to reset, that is, whether at least one skill is
// running or cooling down. It does not look at the recharge's own cool-down.
bool CSkillManager::IsActiveRecharge()
{
    CUser* current = CUser::Current();
    if (current == nullptr)
        return false;
    const auto& skills = current->userData().skills;
    return std::any_of(skills.begin(), skills.end(),
                       [](const Skill& s) { return s.IsDuration() || s.IsCooldown(); });
}

float CSkillManager::GetCoolTimeDecrease() const
{
    // The result is the share of the cool-down that remains, not the reduction: a decrease of 0.2
    // gives 0.8. A negative decrease is held at 1, a very large one at kMinCoolTimeFactor.
    const float factor = 1.0f - Services().CooltimeDecrease();
    // NaN has to be caught before the clamp, which would pass it through into the end times.
    if (!std::isfinite(factor))
        return 1.0f;
    return std::clamp(factor, kMinCoolTimeFactor, 1.0f);
}

// The pointer refers into the user's skill list and is good only until the list grows. The
// coroutines therefore look the skill up again after each wait instead of keeping it.
Skill* CSkillManager::FindSkill(int idx) const
{
    if (user == nullptr)
        return nullptr;
    for (Skill& skill : user->userData().skills)
        if (skill.idx == idx)
            return &skill;
    return nullptr;
}

// ---- game entry ----

void CSkillManager::Repair(Skill& skill, const RefSkill& row)
{
    const int maxLevel = RefSkill::MaxLevel(skill.idx);
    // The inner min keeps the lower bound from exceeding the upper one when the table has no level
    // above 0, which std::clamp does not allow. With ten levels, a saved 14 becomes 10 and a saved
    // 0 becomes 1.
    const int level = std::clamp(skill.level, std::min(1, maxLevel), maxLevel);
    if (level != skill.level)
    {
        lumar::Log::Warning("skill {}: saved level {} is outside the table's 1..{}; set to {}", skill.idx,
                            skill.level, maxLevel, level);
        skill.level = level;
    }
    skill.SetType(row.type);
    const int64_t now = RecordTime::Now();
    const RefSkillLevel* levelRow = RefSkill::FindLevel(skill.idx, skill.level);
    // The run's end is checked first because the cool-down limit below is built on it.
    if (RecordTime::ToSeconds(skill.endDurationTime - now) > kMaxRunAheadSeconds)
    {
        lumar::Log::Warning("skill {}: saved run ends {} s from now; cut to {} s", skill.idx,
                            Seconds(skill.endDurationTime - now), kMaxRunAheadSeconds);
        skill.FixEndTime();
    }
    // A cool-down never ends later than a whole cool-down after the run.
    const int64_t cooldownLimit = std::max(now, skill.endDurationTime) +
                                  RecordTime::Seconds(levelRow != nullptr ? levelRow->cooltime : 0.0f);
    // With a run ending 30 s from now and a cool-down of 600 s, the limit lies 630 s ahead, so a
    // saved end 900 s ahead is cut to 630. For a run already over, the limit counts from now.
    // Without a level row the cool-down length counts as 0.
    if (skill.endCooldownTime > cooldownLimit)
    {
        lumar::Log::Warning("skill {}: saved cool-down ends {} s from now; cut to {} s", skill.idx,
                            Seconds(skill.endCooldownTime - now), Seconds(cooldownLimit - now));
        skill.endCooldownTime = cooldownLimit;
    }
    // Starts after their ends (a clock set back, or a hand-edited save) give no negative lengths.
    skill.startDurationTime = std::min(skill.startDurationTime, skill.endDurationTime);
    // The lower bound is the end of the run, but not later than the cool-down's own end, so the
    // bounds stay in order even when the cool-down ends before the run does.
    skill.startCooldownTime =
        std::clamp(skill.startCooldownTime, std::min(skill.endDurationTime, skill.endCooldownTime),
                   skill.endCooldownTime);
}

void CSkillManager::OnEnterGame()
{
    if (user == nullptr)
        return;
    // Clears what an earlier entry may have left, so that entering again does not run two
    // coroutines for one skill. This also stops the recharge coroutine, which is in neither map
    // and is started again at the end.
    StopAllCoroutines();
    runRoutines.clear();
    cooldownRoutines.clear();
    for (auto& [idx, key] : playingEnv)
        user->HandleMessage(GAME_MESSAGE::RESTORE_ENV_EFFECT, MakeGameMessageArgs(key));
    // Without the clear, PlayEnv would take these effects for still playing and would not send
    // them again for resumed runs.
    playingEnv.clear();
    if (view == nullptr)
        view = &Services().CreateSkillView(*user);

    SkillRecharge& recharge = user->userData().skillRecharge;
    if (const RefSkillRecharge* row = RefSkillRecharge::Find())
    {
        // A recharge cool-down can end at most one full table cool-down from now; with 600 s in
        // the table, a saved end 2000 s ahead becomes 600 s.
        const int64_t limit = RecordTime::Now() + RecordTime::Seconds(row->cooltime);
        if (recharge.endCooldownTime > limit)
        {
            lumar::Log::Warning("skill recharge: saved cool-down ends {} s from now; cut to {} s",
                                Seconds(recharge.endCooldownTime - RecordTime::Now()), row->cooltime);
            recharge.endCooldownTime = limit;
            recharge.startCooldownTime = std::min(recharge.startCooldownTime, limit);
        }
    }

    // Indices, not pointers: a later unlock may grow the list.
    std::vector<int> present;
    // The first pass repairs the records and the second starts coroutines, so no coroutine runs
    // while a record is still unrepaired. A record without a table row is left in the save as it
    // is and gets no coroutine.
    for (Skill& skill : user->userData().skills)
    {
        const RefSkill* row = RefSkill::Find(skill.idx);
        if (row == nullptr)
        {
            lumar::Log::Warning("skill {}: saved, but the skill table has no such row; skipped", skill.idx);
            continue;
        }
        Repair(skill, *row);
        present.push_back(skill.idx);
    }
    for (int idx : present)
    {
        Skill* skill = FindSkill(idx);
        const RefSkillLevel* level = RefSkill::FindLevel(idx, skill->level);
        // A run is resumed only if its level row gives it a positive duration; otherwise the skill
        // goes on with its cool-down, if it has one. An idle skill starts nothing.
        if (skill->IsDuration() && level != nullptr && level->duration > 0.0f)
            OnStartRoutine_Duration(idx, true);
        else if (skill->IsCooldown())
            OnStartRoutine_Cooldown(idx);
    }
    if (recharge.IsCooldown())
        OnStartCooldown_Recharge();
}

// ---- unlock ----

void CSkillManager::OnUnlock(int stoneLevel, bool isShowPopup)
{
    std::vector<int> unlocked;
    for (const RefSkill& row : RefSkill::FindAll())
    {
        // One message can unlock several skills: at stone level 50, rows with unlock levels 10 and
        // 40 are added and one with 60 is not. Owned skills are passed over, so repeating the
        // message adds no duplicates.
        if (Skill::IsHave(row.idx) || row.unlock_level > stoneLevel)
            continue;
        user->userData().skills.emplace_back(row.idx, row.type, row.start_level);
        user->Save(false);
        unlocked.push_back(row.idx);
        if (view != nullptr)
            view->OnSkillUnlock(row.idx);
    }
    if (isShowPopup && !unlocked.empty())
        ShowUnlockPopups(std::move(unlocked), 0);
}

// Shows one popup at a time: its callback calls this method again with from + 1, and the chain
// ends when from reaches the size of the list. The callback holds a Weak because the manager may
// be gone by the time it is called.
void CSkillManager::ShowUnlockPopups(std::vector<int> idxs, std::size_t from)
{
    if (from >= idxs.size())
        return;
    const RefSkill* row = RefSkill::Find(idxs[from]);
    if (row == nullptr)
        return;
    auto& texts = lumar::ui::Localization::Shared();
    const std::string desc = texts.GetFormat(
        "popup_skillunlock",
        {texts.Get(row->textcode_name), GetDesc(*row, RefSkill::FindLevel(row->idx, row->start_level))});
    lumar::Weak<CSkillManager> self(this);
    Services().ShowUnlockPopup(*row, texts.Get("popup_skill_title"), desc,
                               [self, idxs, from]
                               {
                                   if (CSkillManager* manager = self.get())
                                       manager->ShowUnlockPopups(idxs, from + 1);
                               });
}

// ---- activation and runs ----

void CSkillManager::OnActivateSkill(int idx)
{
    // All checks come before the first change, so a refused activation leaves the record, the
    // achievement count and the save untouched.
    Skill* skill = FindSkill(idx);
    if (skill == nullptr)
    {
        lumar::Log::Warning("skill {}: activation of a skill the player does not own; ignored", idx);
        return;
    }
    const RefSkill* row = RefSkill::Find(idx);
    if (row == nullptr)
    {
        lumar::Log::Warning("skill {}: no skill row; activation ignored", idx);
        return;
    }
    // Without the server's time a new run would read as over at once: nothing starts.
    if (!RecordTime::HasServerTime())
    {
        lumar::Log::Warning("skill {}: activation before the server clock is synchronised; ignored", idx);
        return;
    }
    // A busy skill is not started again; the view is only set back to the true state, with a run
    // taking precedence over a cool-down.
    if (skill->IsDuration() || skill->IsCooldown())
    {
        if (view != nullptr)
        {
            view->OnChangeState(*row, skill->IsDuration() ? STATE::DURATION : STATE::COOLDOWN);
            view->OnChangeState_Recharge();
        }
        return;
    }
    const RefSkillLevel* level = RefSkill::FindLevel(idx, skill->level);
    if (level == nullptr)
    {
        lumar::Log::Warning("skill {}: no level row for level {}; activation ignored", idx, skill->level);
        return;
    }
    user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::USE_SKILL_COUNT, 1));
    UnlockActionSender::SendSkillUse(*row);
    // The record must carry its new times before the coroutine starts, because the coroutine ends
    // as soon as it finds IsDuration() false. The cool-down factor of this moment goes into the
    // activation; later changes arrive through OnChangeCoolTime.
    skill->ActivateSkill(*row, *level, GetCoolTimeDecrease());
    user->Save(false);
    OnStartRoutine_Duration(idx, false);
    Services().PlaySound("skill");
}

void CSkillManager::OnStartRoutine_Duration(int idx, bool is_init)
{
    const RefSkill* row = RefSkill::Find(idx);
    Skill* skill = FindSkill(idx);
    if (row == nullptr || skill == nullptr)
        return;
    if (view != nullptr)
    {
        view->OnChangeState(*row, STATE::DURATION);
        view->OnEffect_Active(idx);
        view->OnRefresh_Notification(*skill, *row, is_init);
        view->OnChangeState_Recharge();
    }
    // An earlier coroutine for the same skill would pay out alongside the new one. Stopping it
    // also skips its closing steps, so its environment effect may still be playing; PlayEnv then
    // leaves it running.
    if (auto it = runRoutines.find(idx); it != runRoutines.end())
        StopCoroutine(it->second);
    PlayEnv(idx, row->env_effect_key);
    switch (row->type)
    {
    case SKILL_TYPE::PRODUCT_IMMEDIATELY:
        runRoutines[idx] = StartCoroutine(PayoutRoutine(idx, is_init));
        break;
    case SKILL_TYPE::AUTO_TAP:
        runRoutines[idx] = StartCoroutine(AutoTapRoutine(idx));
        break;
    // Other types pay nothing themselves; their multiplier is what GetBonusValue picks up while
    // the run lasts.
    default:
        runRoutines[idx] = StartCoroutine(RunRoutine(idx));
        break;
    }
}

void CSkillManager::OnStartRoutine_Cooldown(int idx)
{
    const RefSkill* row = RefSkill::Find(idx);
    if (row == nullptr)
        return;
    if (view != nullptr)
    {
        view->OnChangeState(*row, STATE::COOLDOWN);
        view->OnChangeState_Recharge();
    }
    // Run coroutines call this method themselves, so only the cool-down map is touched here; the
    // caller must be able to carry on with its closing steps.
    if (auto it = cooldownRoutines.find(idx); it != cooldownRoutines.end())
        StopCoroutine(it->second);
    cooldownRoutines[idx] = StartCoroutine(CooldownRoutine(idx));
}

void CSkillManager::PlayEnv(int idx, const std::string& key)
{
    // Each skill holds at most one environment effect: a second request while one is recorded
    // sends nothing, and an empty key means the skill has none.
    if (key.empty() || playingEnv.count(idx) != 0)
        return;
    playingEnv[idx] = key;
    user->HandleMessage(GAME_MESSAGE::PLAY_ENV_EFFECT, MakeGameMessageArgs(key));
}

// Does nothing when no effect is recorded for the skill, so every path that ends a run may call it
// without checking first.
void CSkillManager::RestoreEnv(int idx)
{
    auto it = playingEnv.find(idx);
    if (it == playingEnv.end())
        return;
    // The key is copied because erasing the entry destroys the string that the message still
    // needs.
    const std::string key = it->second;
    playingEnv.erase(it);
    user->HandleMessage(GAME_MESSAGE::RESTORE_ENV_EFFECT, MakeGameMessageArgs(key));
}

void CSkillManager::Pay(const BigInteger& amount)
{
    user->userData().vitality.IncreaseVitiality(amount);
    user->Save(false);
}

lumar::Routine CSkillManager::RunRoutine(int idx)
{
    while (true)
    {
        // The end is read from the record and not from a timer of its own, so a changed end time
        // takes effect on the next frame.
        const Skill* skill = FindSkill(idx);
        if (skill == nullptr || !skill->IsDuration())
            break;
        if (view != nullptr)
            view->Update_Duration(*skill);
        co_await lumar::WaitForEndOfFrame{};
    }
    if (view != nullptr)
        view->OnEffect_Finish(idx);
    OnStartRoutine_Cooldown(idx);
    RestoreEnv(idx);
}

lumar::Routine CSkillManager::AutoTapRoutine(int idx)
{
    // The level row is read once: a level-up during the run changes neither tap rate nor
    // multiplier until the next run. The stone value, in contrast, is read afresh at each payout.
    const Skill* start = FindSkill(idx);
    const RefSkillLevel* level = start != nullptr ? RefSkill::FindLevel(idx, start->level) : nullptr;
    // Five taps per second give an interval of 0.2 s. An interval of 0 means no level row or no
    // tap rate; the run then passes without payouts, and level is not dereferenced below.
    const float interval = level != nullptr && level->tapping > 0.0f ? 1.0f / level->tapping : 0.0f;
    float elapsed = 0.0f;
    int count = 0;
    while (true)
    {
        const Skill* skill = FindSkill(idx);
        if (skill == nullptr || !skill->IsDuration())
            break;
        elapsed += lumar::Time::deltaTime();
        if (interval > 0.0f && elapsed >= interval)
        {
            // The time beyond each interval is carried, so a long frame pays every tap it spans.
            const int taps = static_cast<int>(elapsed / interval);
            // After 0.5 s at an interval of 0.2 s, two taps are paid and 0.1 s is carried into the
            // next frame.
            elapsed -= static_cast<float>(taps) * interval;
            const BigInteger value = CStoneManager::GetStoneValue() * level->multiplier;
            Pay(value * static_cast<float>(taps));
            // Every other payout is shown on the stone, starting with the first.
            if (taps > 1 || count % 2 == 0)
                Services().ShowStoneTapResult(value, kAutoTapEffectScale, kAutoTapEffectScale);
            // Holds only whether the number of taps so far is odd or even. Single taps go 0, 1, 0,
            // so the first and third are shown and the second is not; a payout of several taps is
            // shown in any case, with the value of one tap.
            count = (count + taps) % 2;
        }
        if (view != nullptr)
            view->Update_Duration(*skill);
        co_await lumar::WaitForEndOfFrame{};
    }
    if (view != nullptr)
        view->OnEffect_Finish(idx);
    OnStartRoutine_Cooldown(idx);
    RestoreEnv(idx);
}

lumar::Routine CSkillManager::PayoutRoutine(int idx, bool is_init)
{
    // The cool-down coroutine starts together with the run here, while the other two run
    // coroutines start it when the run ends.
    OnStartRoutine_Cooldown(idx);
    const Skill* start = FindSkill(idx);
    const RefSkillLevel* level = start != nullptr ? RefSkill::FindLevel(idx, start->level) : nullptr;
    if (level != nullptr)
    {
        // The amount is fixed before the animation, so a stone value that changes while it plays
        // does not alter the payout.
        const BigInteger amount = CStoneManager::GetStoneValue() * level->multiplier;
        float t = level->time_animation;
        // t counts down, so the payout time is turned into time remaining: an animation of 3 s
        // with the reward at 1 s pays once t has fallen to 2.
        const float rewardTime = level->time_animation - level->time_getreward;
        bool paid = false;
        if (is_init)
        {
            // Presented again after a restart: the payout was made at its time in the earlier session.
            const float elapsed = Seconds(RecordTime::Now() - start->startDurationTime);
            // A start time later than now would give a negative elapsed time; it counts as 0 so
            // that the animation does not grow longer than its table value.
            t -= std::max(0.0f, elapsed);
            paid = elapsed >= level->time_getreward;
        }
        while (t > 0.0f)
        {
            co_await lumar::NextFrame{};
            t -= lumar::Time::deltaTime();
            // The check follows the subtraction, so a long frame that jumps past the end of the
            // animation still pays before the loop ends, provided time_getreward is not greater
            // than time_animation. The paid flag keeps it to one payout.
            if (!paid && t <= rewardTime)
            {
                Pay(amount);
                if (view != nullptr)
                    view->OnEffect_GetReward(idx, NumberUtil::StringTrans(amount, 3));
                paid = true;
            }
        }
    }
    if (view != nullptr)
        view->OnEffect_Finish(idx);
    // The animation can be shorter than the run. The finish effect above belongs to the animation,
    // while the environment effect is held until the run itself is over.
    while (true)
    {
        const Skill* skill = FindSkill(idx);
        if (skill == nullptr || !skill->IsDuration())
            break;
        co_await lumar::WaitForEndOfFrame{};
    }
    RestoreEnv(idx);
}

lumar::Routine CSkillManager::CooldownRoutine(int idx)
{
    while (true)
    {
        const Skill* skill = FindSkill(idx);
        if (skill == nullptr || !skill->IsCooldown())
            break;
        if (view != nullptr)
            view->Update_Cooldown(*skill);
        co_await lumar::WaitForEndOfFrame{};
    }
    // When the cool-down is over the skill goes back to idle in the view; the record needs no
    // change, because its end time has simply passed.
    if (const RefSkill* row = RefSkill::Find(idx); row != nullptr && view != nullptr)
    {
        view->OnChangeState(*row, STATE::IDLE);
        view->OnEffect_Reset(idx);
        view->OnChangeState_Recharge();
    }
}

// ---- level-up ----

void CSkillManager::OnLevelup(int idx)
{
    Skill* skill = FindSkill(idx);
    const RefSkill* row = RefSkill::Find(idx);
    if (skill == nullptr || row == nullptr)
    {
        lumar::Log::Warning("skill {}: level-up of a skill the player does not own; ignored", idx);
        return;
    }
    // The limit is tested before the level row is looked up, so reaching the top level and a gap
    // in the table give different errors.
    if (RefSkill::MaxLevel(idx) < skill->level + 1)
    {
        lumar::Log::Error("{}", kMaxLevelError);
        return;
    }
    const RefSkillLevel* next = RefSkill::FindLevel(idx, skill->level + 1);
    if (next == nullptr)
    {
        lumar::Log::Error("skill {}: no level row for level {}", idx, skill->level + 1);
        return;
    }
    if (next->currency_type != SHOP_PURCHASE_CURRENCY::PEARL)
    {
        lumar::Log::Error("{}", kCurrencyError);
        return;
    }
    // Without enough pearls the player is led to the pearl guide and no payment request is sent.
    if (!user->account().IsEnoughCash(next->cost))
    {
        Services().PopupPearlGuide();
        return;
    }
    Protocol::CashPaymentReq request(Protocol::CashPaymentContent::LEVELUP_SKILL, idx, next->cost,
                                     next->_secret, next->level);
    lumar::Weak<CSkillManager> self(this);
    // The target level is fixed when the payment is requested, so the answer raises the skill to
    // the level that was paid for, whatever its level is by then.
    const int target = next->level;
    Services().PayPearls(request, next->cost,
                         [self, idx, target](const Protocol::CashPaymentAck&)
                         {
                             if (CSkillManager* manager = self.get())
                                 manager->OnLevelupPaid(idx, target);
                         });
}

void CSkillManager::OnLevelupPaid(int idx, int level)
{
    Skill* skill = FindSkill(idx);
    const RefSkill* row = RefSkill::Find(idx);
    if (skill == nullptr || row == nullptr)
        return;
    const int target = std::min(level, RefSkill::MaxLevel(idx));
    // The level is set to the target and not counted up, so an answer that arrives when the skill
    // is already there changes nothing: at level 5, an answer for level 5 is only logged.
    if (skill->level >= target)
    {
        lumar::Log::Warning("skill {}: payment for level {} answered at level {}; nothing more to apply", idx,
                            level, skill->level);
        return;
    }
    skill->level = target;
    user->Save(false);
    UnlockActionSender::SendSkillLevel(*row, skill->level);
    if (view != nullptr)
    {
        const RefSkillLevel* levelRow = RefSkill::FindLevel(idx, skill->level);
        view->OnSkillLevelup(*row,
                             levelRow != nullptr ? levelRow->currency_type : SHOP_PURCHASE_CURRENCY::PEARL);
        view->OnChangeState(*row, STATE::IDLE);
    }
}

// ---- recharge ----

void CSkillManager::OnRechargeSkill()
{
    SkillRecharge& recharge = user->userData().skillRecharge;
    if (!RecordTime::HasServerTime())
    {
        lumar::Log::Warning("skill recharge: asked before the server clock is synchronised; ignored");
        return;
    }
    if (recharge.IsCooldown())
    {
        lumar::Log::Error("{}", kRechargeCooldownError);
        return;
    }
    if (rechargePending)
    {
        lumar::Log::Warning("skill recharge: a video for it is already on screen; ignored");
        return;
    }
    // Raised before the video is requested so that a second message cannot open another one. The
    // callback lowers it whether or not the video was watched to the end.
    rechargePending = true;
    lumar::Weak<CSkillManager> self(this);
    Services().ShowRewardedVideo(
        [self](bool watched)
        {
            CSkillManager* manager = self.get();
            if (manager == nullptr)
                return;
            manager->rechargePending = false;
            // The cool-down is checked again because it may have begun while the video was on, for
            // example through OnRechargeSkill_Test, which goes straight to Recharge.
            if (watched && !manager->user->userData().skillRecharge.IsCooldown())
                manager->Recharge();
        });
}

void CSkillManager::OnRechargeSkill_Test()
{
    Recharge();
}

void CSkillManager::Recharge()
{
    SkillRecharge& recharge = user->userData().skillRecharge;
    recharge.Activate(GetCoolTimeDecrease());
    // Coroutines have to stop before the records are reset; otherwise they would see their runs
    // end and start cool-downs. As their closing steps are skipped, the loop below restores the
    // environment effects and sets the view back to idle itself.
    StopAllCoroutines();
    runRoutines.clear();
    cooldownRoutines.clear();
    for (Skill& skill : user->userData().skills)
    {
        if (!skill.IsDuration() && !skill.IsCooldown())
        {
            // An idle skill can still have an effect playing if its run ended after its coroutine
            // last looked and the coroutine was stopped before it could restore it.
            RestoreEnv(skill.idx);
            continue;
        }
        const RefSkill* row = RefSkill::Find(skill.idx);
        skill.Reset();
        RestoreEnv(skill.idx);
        if (view != nullptr && row != nullptr)
        {
            view->OnEffect_Reset(skill.idx);
            view->OnChangeState(*row, STATE::IDLE);
            view->OnRemove_Notification(skill, *row);
        }
    }
    // Saved once after the loop, so the reset skills and the recharge's new cool-down are stored
    // together.
    user->Save(false);
    if (view != nullptr)
        view->OnRefresh_Notification_Recharge(RefSkillRecharge::Find());
    OnStartCooldown_Recharge();
}

void CSkillManager::OnStartCooldown_Recharge()
{
    if (view != nullptr)
        view->OnChangeState_Recharge();
    // The handle is not kept. Both callers, OnEnterGame and Recharge, stop all coroutines
    // beforehand, which is what keeps this to one coroutine at a time; a new caller must do the
    // same.
    StartCoroutine(RechargeCooldownRoutine());
}

lumar::Routine CSkillManager::RechargeCooldownRoutine()
{
    while (user != nullptr && user->userData().skillRecharge.IsCooldown())
    {
        if (view != nullptr)
            view->Update_Recharge_Cooldown(user->userData().skillRecharge);
        co_await lumar::WaitForEndOfFrame{};
    }
    if (view != nullptr && user != nullptr)
    {
        view->OnChangeState_Recharge();
        // One more update after the loop, because the last one inside it still showed a cool-down
        // in progress.
        view->Update_Recharge_Cooldown(user->userData().skillRecharge);
    }
}

// ---- cool-time ----

void CSkillManager::OnChangeCoolTime()
{
    const float factor = GetCoolTimeDecrease();
    // The factor goes to each skill, idle ones included, and to the recharge. Coroutines already
    // under way need no restart, since they read the end times from the records on each frame.
    for (Skill& skill : user->userData().skills)
        skill.ChangeCoolTime(factor);
    user->userData().skillRecharge.ChangeCoolTime(factor);
    user->Save(false);
}

} // namespace ExpansionMap
