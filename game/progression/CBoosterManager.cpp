/*
 * Drives each booster from purchase, trial or grant through its run and its cool-down. BOOSTER_BUY
 * may end in a pearl payment or a rewarded video, while BOOSTER_GET grants directly; all three
 * meet in OnCompleteBuy, which updates the saved record, saves and starts the run routine. That
 * routine polls the record each frame and hands over to the cool-down routine when the run ends.
 * The two maps of handles, keyed by booster idx, keep one routine of each kind per booster. On
 * entering the game, OnEnterGame picks up saved boosters at the phase they are in.
 */
#include "game/progression/CBoosterManager.h"

#include <memory>

#include "engine/compat/NetNumber.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/IBoosterScreens.h"
#include "game/progression/IWeatherEffects.h"
#include "game/protocol/Envelope.h"
#include "game/tables/RefBooster.h"
#include "game/userdata/Booster.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// A float as the texts show it: up to four decimals, trailing zeros dropped.
std::string FloatText(float value)
{
    return lumar::compat::FormatCustom(static_cast<double>(value), 1, 4);
}

IBoosterScreens& Screens()
{
    return Service<IBoosterScreens>::Get();
}
} // namespace

void CBoosterManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::ON_ENTER_GAME,
                                 [this](const GameMessageArgs&) { OnEnterGame(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER, [](const GameMessageArgs&) {});
    owner.RegisterMessageHandler(GAME_MESSAGE::BOOSTER_BUY, [this](const GameMessageArgs& args)
                                 { OnBuy(GetGameMessageArg<int>(args, 0)); });
    owner.RegisterMessageHandler(GAME_MESSAGE::BOOSTER_GET,
                                 [this](const GameMessageArgs& args)
                                 {
                                     // Senders box the row as a pointer, const or not.
                                     const RefBooster* row = nullptr;
                                     if (!args.empty())
                                     {
                                         // any_cast needs the exact type, and const RefBooster*
                                         // and RefBooster* are different types to it, so both are
                                         // tried. The attendance reward sends the const one.
                                         if (const auto* c = std::any_cast<const RefBooster*>(&args[0]))
                                             row = *c;
                                         else
                                             row = GetGameMessageArg<RefBooster*>(args, 0);
                                     }
                                     if (row != nullptr)
                                         OnGet(*row);
                                 });
}

// Multiplies the values of the running boosters of this type: 2 and 1.5 together give 3. With none
// running the result is 1, which leaves an amount multiplied by it unchanged.
float CBoosterManager::GetBonusValue(BOOSTER_TYPE type)
{
    float bonus = 1.0f;
    for (const Booster* booster : Booster::FindAll(type))
    {
        const RefBooster* row = RefBooster::Find(booster->idx);
        if (row != nullptr && booster->IsDuration())
            bonus *= row->value;
    }
    return bonus;
}

// A duration of 5400 gives "1.5" hours, and a discount of 0.25 is shown as "25". A type outside
// the three cases gives an empty text.
std::string CBoosterManager::GetDesc(const RefBooster& refData)
{
    auto& texts = lumar::ui::Localization::Shared();
    const std::string hours = FloatText(refData.duration / 3600.0f);
    switch (refData.booster_type)
    {
    case BOOSTER_TYPE::SWIPE:
    case BOOSTER_TYPE::PRODUCT_INCREASE:
        return texts.GetFormat(refData.desc_key, {FloatText(refData.value), hours});
    case BOOSTER_TYPE::FISHCOST_DISCOUNT:
        return texts.GetFormat(refData.desc_key, {FloatText(refData.value * 100.0f), hours});
    }
    return {};
}

// The factor left after the artifact's decrease: 0.2 gives 0.8. It goes to ActivateBooster and
// ActivateBoosterTrial.
float CBoosterManager::GetCoolTimeDecrease() const
{
    return 1.0f - Screens().ArtifactCooltimeDecrease();
}

// Uses user without a test; each caller has checked it. The reference points into the saved
// records, so it must not be relied on after a call that may add one.
Booster& CBoosterManager::FindOrAdd(const RefBooster& row)
{
    if (Booster* booster = Booster::Find(row.idx))
        return *booster;
    auto& boosters = user->userData().boosters;
    boosters.emplace_back(row.idx, row.booster_type);
    return boosters.back();
}

void CBoosterManager::OnEnterGame()
{
    if (!user)
        return;
    // The view is created before the loop, whose routines already report states and effects to the
    // screens.
    Screens().CreateBoosterView(*user);
    // Indexes, not pointers: a presentation may add records.
    auto& boosters = user->userData().boosters;
    for (std::size_t i = 0; i < boosters.size(); ++i)
    {
        Booster& booster = boosters[i];
        const RefBooster* row = RefBooster::Find(booster.idx);
        if (row == nullptr)
        {
            lumar::Log::Warning("booster {}: saved booster has no table row; skipped", booster.idx);
            continue;
        }
        // Runs before IsDuration and IsCooldown are asked, so they judge the corrected end time.
        booster.FixEndTime();
        booster.SetType(row->booster_type);
        // Copied out because the calls below may add records and leave the reference dangling.
        const int idx = booster.idx;
        if (booster.IsDuration())
            OnStartRoutine_Duration(idx, true);
        else if (booster.IsCooldown())
            OnStartRoutine_Cooldown(idx);
    }
}

// A running booster, a regular cool-down or a pending video ends the request here. A trial
// cool-down does not: it only removes the free choice, so the booster can still be bought.
void CBoosterManager::OnBuy(int idx)
{
    const RefBooster* row = RefBooster::Find(idx);
    if (row == nullptr || !user)
    {
        lumar::Log::Error("booster {}: no booster row; buy ignored", idx);
        return;
    }
    Booster& booster = FindOrAdd(*row);
    if (booster.IsDuration())
    {
        lumar::Log::Error("부스터가 사용중입니다.");
        return;
    }
    if (booster.IsCooldown())
    {
        lumar::Log::Error("부스터가 쿨다운 상태입니다.");
        return;
    }
    if (pendingVideos_.count(idx) != 0)
    {
        lumar::Log::Warning("booster {}: a trial video is still pending; buy ignored", idx);
        return;
    }
    const bool trialCooling = booster.IsCooldown_Trial();
    // With the trial cooling there is only the pearl purchase left to choose, so the popup is
    // skipped. A booster with another currency still gets the popup, without the trial.
    if (trialCooling && row->currency_type == SHOP_PURCHASE_CURRENCY::PEARL)
    {
        Purchase(*row);
        return;
    }
    lumar::Weak<CBoosterManager> self(this);
    Screens().ShowBoosterPopup(*row, !trialCooling,
                               [self](const RefBooster& chosen, bool isTrial)
                               {
                                   if (!self)
                                       return;
                                   if (isTrial)
                                       self->StartTrial(chosen);
                                   else
                                       self->Purchase(chosen);
                               });
}

void CBoosterManager::Purchase(const RefBooster& row)
{
    if (row.currency_type != SHOP_PURCHASE_CURRENCY::PEARL)
    {
        lumar::Log::Error("부스터 비용 재화 타입에 따른 로직을 추가해 주세요.");
        return;
    }
    // Checked before the request is built, so too few pearls lead to the guide and not to the
    // payment screen.
    if (!user->account().IsEnoughCash(row.cost))
    {
        Screens().ShowPearlGuide();
        return;
    }
    Protocol::CashPaymentReq request(Protocol::CashPaymentContent::PURCHASE_BOOSTER, row.idx, row.cost,
                                     row._secret, 0);
    // A repeated answer to the same payment applies once.
    auto answered = std::make_shared<bool>(false);
    lumar::Weak<CBoosterManager> self(this);
    // The answer may come much later, so the callback keeps the idx and finds the row again. The
    // answered flag is a shared pointer so that copies of the callback share one flag.
    const int idx = row.idx;
    Screens().ShowCashPayment(request, row.cost,
                              [self, answered, idx]
                              {
                                  if (*answered || !self)
                                      return;
                                  *answered = true;
                                  const RefBooster* paid = RefBooster::Find(idx);
                                  if (paid == nullptr)
                                      return;
                                  Screens().Refresh_CostUI(paid->currency_type);
                                  // Reached only after the payment's answer; nothing is activated
                                  // when the payment is merely requested.
                                  self->OnCompleteBuy(*paid, false);
                              });
}

void CBoosterManager::StartTrial(const RefBooster& row)
{
    const int idx = row.idx;
    // insert reports false when the idx is already present, so the test and the reservation are
    // one step. OnBuy looks at the same set and refuses a purchase while the video is pending.
    if (!pendingVideos_.insert(idx).second)
    {
        lumar::Log::Warning("booster {}: a trial video is still pending; trial ignored", idx);
        return;
    }
    lumar::Weak<CBoosterManager> self(this);
    Screens().ShowRewardedVideo(
        [self, idx](bool watched)
        {
            if (!self)
                return;
            // Released before the outcome is examined, so an unwatched video does not block later
            // requests for this booster.
            self->pendingVideos_.erase(idx);
            const RefBooster* trialRow = RefBooster::Find(idx);
            if (!watched || trialRow == nullptr)
                return;
            // The state may have changed while the video played (a reward, a purchase).
            const Booster* booster = Booster::Find(idx);
            if (booster != nullptr && (booster->IsDuration() || booster->IsCooldown_Trial()))
            {
                lumar::Log::Warning("booster {}: runs or cools down after the video; trial not started", idx);
                return;
            }
            self->OnCompleteBuy(*trialRow, true);
        });
}

// The row may be a copy with its own duration, as the attendance reward sends, so it is passed on
// as it is. The table is asked only whether the idx exists, since the routines find their row by
// idx later.
void CBoosterManager::OnGet(const RefBooster& row)
{
    if (!user)
        return;
    if (RefBooster::Find(row.idx) == nullptr)
    {
        lumar::Log::Error("booster {}: granted booster has no table row; ignored", row.idx);
        return;
    }
    FindOrAdd(row);
    OnCompleteBuy(row, false);
}

// Common end of purchase, trial and grant. A trial starts through its own call, a booster already
// running is extended, and otherwise a new run starts. Only the two starting calls take the
// cool-time factor.
void CBoosterManager::OnCompleteBuy(const RefBooster& refBooster, bool isTrial)
{
    if (!user)
        return;
    Booster& booster = FindOrAdd(refBooster);
    if (refBooster.booster_type == BOOSTER_TYPE::PRODUCT_INCREASE)
        user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                            MakeGameMessageArgs(MISSION_TYPE::USE_BOOSTER_1_TIME, 1));
    else if (refBooster.booster_type == BOOSTER_TYPE::FISHCOST_DISCOUNT)
        user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                            MakeGameMessageArgs(MISSION_TYPE::USE_BOOSTER_0_TIME, 1));
    // The handlers above may have added records.
    Booster* record = Booster::Find(refBooster.idx);
    if (record == nullptr)
        record = &booster;
    if (isTrial)
        record->ActivateBoosterTrial(refBooster, GetCoolTimeDecrease());
    else if (record->IsDuration())
        record->AddDurationBooster(refBooster);
    else
        record->ActivateBooster(refBooster, GetCoolTimeDecrease());
    // Saved after the record has its new times and before the routine and the screens react to
    // them.
    user->Save(false);
    OnStartRoutine_Duration(refBooster.idx, false);
    Screens().PlayEffectSound("booster");
}

// The screens are told on every call, also when a run is extended, but a routine starts only if
// none is registered. isInit is true just for boosters resumed on entering the game.
void CBoosterManager::OnStartRoutine_Duration(int idx, bool isInit)
{
    const RefBooster* row = RefBooster::Find(idx);
    const Booster* booster = Booster::Find(idx);
    if (row == nullptr || booster == nullptr)
        return;
    Screens().OnChangeState(*row);
    Screens().OnEffect_Active(idx);
    Screens().OnRefresh_Notification(*booster, *row, isInit);
    // One run routine per booster: an extended run is already followed to its new end.
    if (runRoutines_.count(idx) != 0)
        return;
    // A new run ends the cool-down display. If the old routine went on, it would report
    // OnEffect_Reset in the middle of the run.
    auto cooldown = cooldownRoutines_.find(idx);
    if (cooldown != cooldownRoutines_.end())
    {
        StopCoroutine(cooldown->second);
        cooldownRoutines_.erase(cooldown);
    }
    lumar::RoutineHandle handle = StartCoroutine(RunRoutine(idx));
    // A routine that has already finished has also erased its key. Storing its handle now would
    // leave a dead entry, and the count test above would then refuse every later run of this
    // booster.
    if (handle.isRunning())
        runRoutines_[idx] = handle;
}

lumar::Routine CBoosterManager::RunRoutine(int idx)
{
    const RefBooster* row = RefBooster::Find(idx);
    // Key and weather are copied before the first wait, so the end of the run undoes exactly what
    // its start switched on.
    const std::string envKey = row != nullptr ? row->env_effect_key : std::string();
    const WEATHER_TYPE weather = row != nullptr ? row->weather_type : WEATHER_TYPE::NONE;
    user->HandleMessage(GAME_MESSAGE::PLAY_ENV_EFFECT, MakeGameMessageArgs(envKey));
    Service<IWeatherEffects>::Get().EnableWeatherEffect(weather);
    while (true)
    {
        // Looked up again each frame, as added records can move the old one. An extension needs no
        // signal: the loop goes on for as long as IsDuration holds.
        const Booster* booster = Booster::Find(idx);
        if (booster == nullptr || !booster->IsDuration())
            break;
        co_await lumar::WaitForEndOfFrame{};
    }
    // Erased before the cool-down starts, so that a new run begun from here on finds no stale
    // entry and gets its own routine.
    runRoutines_.erase(idx);
    OnStartRoutine_Cooldown(idx);
    user->HandleMessage(GAME_MESSAGE::RESTORE_ENV_EFFECT, MakeGameMessageArgs(envKey));
    Service<IWeatherEffects>::Get().DisableWeatherEffect(weather);
}

// Reached when a run ends or when a saved booster is still cooling on entry. A booster that is in
// neither cool-down is reported as finished, but no routine is started.
void CBoosterManager::OnStartRoutine_Cooldown(int idx)
{
    const RefBooster* row = RefBooster::Find(idx);
    const Booster* booster = Booster::Find(idx);
    if (row == nullptr || booster == nullptr)
        return;
    Screens().OnChangeState(*row);
    Screens().OnEffect_Finish(idx);
    auto running = cooldownRoutines_.find(idx);
    // The old routine is stopped and replaced, so two of them do not both report the end of the
    // cool-down.
    if (running != cooldownRoutines_.end())
    {
        StopCoroutine(running->second);
        cooldownRoutines_.erase(running);
    }
    lumar::RoutineHandle handle;
    // The regular cool-down wins when both hold. The flag passed on fixes which of the two the
    // routine polls until its end.
    if (booster->IsCooldown())
        handle = StartCoroutine(CooldownRoutine(idx, false));
    else if (booster->IsCooldown_Trial())
        handle = StartCoroutine(CooldownRoutine(idx, true));
    // As for the run, a routine that is already over, or was not started, is not stored.
    if (handle.isRunning())
        cooldownRoutines_[idx] = handle;
}

lumar::Routine CBoosterManager::CooldownRoutine(int idx, bool trial)
{
    while (true)
    {
        const Booster* booster = Booster::Find(idx);
        if (booster == nullptr || !(trial ? booster->IsCooldown_Trial() : booster->IsCooldown()))
            break;
        co_await lumar::WaitForEndOfFrame{};
    }
    // Removed before the screens are told, so the map no longer lists this routine when they
    // react.
    cooldownRoutines_.erase(idx);
    // A missing row skips only the state change; the effect is reset in either case.
    if (const RefBooster* row = RefBooster::Find(idx))
        Screens().OnChangeState(*row);
    Screens().OnEffect_Reset(idx);
}

} // namespace ExpansionMap
