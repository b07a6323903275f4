/*
 * Taps for the player while a touch is held, once the feature is bought or during a timed trial.
 * The saved record holds purchase, trial and cool-down, and OnPostCreateUser rebuilds the running
 * state from it. An offer leads from OnSelect through OnChoice to the shop or to a video, after
 * which StartTrial writes the record and one coroutine follows the trial and another the
 * cool-down. Both use the handle trialRoutine_, while is_active is the switch that lets Update
 * start the separate hold coroutine. Record needs a live user, so Initialize comes first.
 */
#include "game/progression/CMidasTapManager.h"

#include "engine/compat/NetNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/IMidasTapScreens.h"
#include "game/tables/RefMidasTap.h"
#include "game/tables/RefShop.h"
#include "game/userdata/CUser.h"
#include "game/userdata/MidasTap.h"
#include "game/userdata/RecordTime.h"

namespace ExpansionMap
{

namespace
{
using lumar::platform::Input;
using lumar::platform::TouchPhase;

// How far along the ray through the pointer the effect is placed.
constexpr float kEffectDistance = 8.0f;

IMidasTapScreens& Screens()
{
    return Service<IMidasTapScreens>::Get();
}

bool Lifted(TouchPhase phase)
{
    // A canceled touch counts as lifted, so a hold also ends when the system takes the touch away.
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
bool PointerHeld()
{
    // Only touch 0 is looked at; further fingers neither start nor keep a hold.
    return Input::touchCount() > 0 && !Lifted(Input::GetTouch(0).phase);
}
bool PointerReleased()
{
    return Input::touchCount() > 0 && Lifted(Input::GetTouch(0).phase);
}
bool PointerWentDown()
{
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
}
glm::vec2 PointerPosition()
{
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

// A saved trial window never has more left than it was granted nor ends later than the row grants from
// its start (a clock set back, a damaged save); logged when clamped.
void ClampWindow(const char* name, int64_t start, int64_t& end, float grantedSeconds)
{
    const int64_t now = RecordTime::Now();
    // A window that is already over needs no limit and stays as saved.
    if (end <= now)
        return;
    const int64_t rowLimit = RecordTime::Seconds(grantedSeconds);
    // In seconds: with a grant of 600, now 1000, start 900 and end 5000, the saved length of 4100
    // is cut to 600, which allows an end at 1600. The start then lowers that to 900 + 600 = 1500,
    // so 500 s remain.
    int64_t limit = end - start < rowLimit ? end - start : rowLimit;
    // An end before its start gives a negative length; 0 leaves no time at all.
    if (limit < 0)
        limit = 0;
    int64_t latest = now + limit;
    // Applies only to a start that is not in the future, where part of the grant has already been
    // used up.
    if (start <= now && start + rowLimit < latest)
        latest = start + rowLimit;
    if (end > latest)
    {
        lumar::Log::Warning("midas tap: saved {} end is {} s ahead, more than granted; clamped to {} s", name,
                            (end - now) / RecordTime::kTicksPerSecond,
                            (latest - now) / RecordTime::kTicksPerSecond);
        end = latest;
    }
}
} // namespace

void CMidasTapManager::Initialize(CUser& owner)
{
    user = &owner;
    is_active = false;
    owner.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { OnPostCreateUser(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::MIDASTAP_SELECT,
                                 [this](const GameMessageArgs&) { OnSelect(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::MIDASTAP_BUY, [this](const GameMessageArgs&) { OnBuy(); });
}

std::string CMidasTapManager::GetDesc(const RefMidasTap& refData)
{
    return lumar::ui::Localization::Shared().GetFormat(
        refData.desc_key, {lumar::compat::FormatCustom(static_cast<double>(refData.value), 1, 4)});
}

float CMidasTapManager::GetSpeed() const
{
    const RefMidasTap* row = RefMidasTap::Find();
    const MidasTap* record = MidasTap::Find();
    // Speed 1 is the answer without a row or record as well as for a player with neither purchase
    // nor running trial.
    if (row == nullptr || record == nullptr)
        return 1.0f;
    return record->is_bought || record->IsDuration_Tiral() ? row->value : 1.0f;
}

MidasTap& CMidasTapManager::Record()
{
    MidasTap& record = user->sharingData().midasTap;
    // An idx of 0 is taken as not yet set, so the record is tied to the row on first use. The
    // result refers to the user's own data, and changes to it are kept.
    if (record.idx == 0)
        if (const RefMidasTap* row = RefMidasTap::Find())
            record.idx = row->idx;
    return record;
}

void CMidasTapManager::OnPostCreateUser()
{
    if (!user)
        return;
    // Created before the row is checked, so the view exists even without a row, and before the
    // presentation calls below.
    Screens().CreateMidasTapView(*user);
    const RefMidasTap* row = RefMidasTap::Find();
    if (row == nullptr)
        return;
    MidasTap& record = Record();
    // The clamp measures from the current time, so it waits for the synchronised clock.
    if (RecordTime::HasServerTime())
    {
        ClampWindow("trial", record.startDurationTime_Trial, record.endDurationTime_Trial,
                    row->duration_trial);
        ClampWindow("trial cool-down", record.startCooldownTime_Trial, record.endCooldownTime_Trial,
                    row->cooltime_trial);
    }
    // A purchase outranks both windows, and no routine is started for it.
    if (record.is_bought)
        is_active = true;
    else if (record.IsDuration_Tiral())
        StartTrialPresentation();
    else if (record.IsCooldown_Trial())
        StartCooldownPresentation();
}

void CMidasTapManager::OnSelect()
{
    lumar::Weak<CMidasTapManager> self(this);
    Screens().Ping(
        [self]
        {
            // The ping answers later, when the manager or its user may be gone.
            if (!self || !self->user)
                return;
            const RefMidasTap* row = RefMidasTap::Find();
            if (row == nullptr)
            {
                lumar::Log::Error("midas tap: no default row; offer not shown");
                return;
            }
            const MidasTap& record = self->Record();
            // A missing shop row does not stop the offer: icon and price stay empty, and OnChoice
            // refuses the purchase.
            const RefShop* shop = RefShop::Find(row->shop_idx);
            // A trial needs the synchronised clock: its checks are off without it.
            const bool trialOffered = RecordTime::HasServerTime() && !self->videoPending_ &&
                                      !record.IsDuration_Tiral() && !record.IsCooldown_Trial();
            auto& texts = lumar::ui::Localization::Shared();
            Screens().ShowMidasTapPopup(
                [self](bool isTrial)
                {
                    if (self)
                        self->OnChoice(isTrial);
                },
                texts.Get(row->name_key), shop ? shop->icon_name : std::string(), GetDesc(*row),
                texts.Get("popup_midas_desc"), shop ? shop->localized_price : std::string(), trialOffered);
        });
}

void CMidasTapManager::OnChoice(bool isTrial)
{
    const RefMidasTap* row = RefMidasTap::Find();
    if (row == nullptr)
        return;
    if (!isTrial)
    {
        const RefShop* shop = RefShop::Find(row->shop_idx);
        if (shop == nullptr)
        {
            lumar::Log::Error("midas tap: shop row {} is missing; purchase not started", row->shop_idx);
            return;
        }
        // This only starts the purchase; the record changes in OnBuy, when MIDASTAP_BUY arrives.
        Screens().BuyProductID(shop->product_id_engine);
        return;
    }
    // The popup may have stood open for a while, so what allowed the trial when it was offered is
    // tested again.
    if (!RecordTime::HasServerTime())
    {
        lumar::Log::Warning("midas tap: the clock is not synchronised; trial refused before its video");
        return;
    }
    if (videoPending_)
    {
        lumar::Log::Warning("midas tap: a trial video is still pending; trial ignored");
        return;
    }
    const MidasTap& record = Record();
    if (record.IsDuration_Tiral() || record.IsCooldown_Trial())
    {
        lumar::Log::Warning("midas tap: the trial runs or cools down; trial ignored");
        return;
    }
    // Set before the video is requested: if the callback ran at once and the flag were set
    // afterwards, it would stay true and block every later trial.
    videoPending_ = true;
    lumar::Weak<CMidasTapManager> self(this);
    Screens().ShowRewardedVideo(
        [self](bool watched)
        {
            if (!self)
                return;
            // Cleared whether or not the video was watched, so that a broken-off one can be tried
            // again.
            self->videoPending_ = false;
            if (watched)
                self->StartTrial();
        });
}

void CMidasTapManager::StartTrial()
{
    const RefMidasTap* row = RefMidasTap::Find();
    if (row == nullptr || !user)
        return;
    MidasTap& record = Record();
    // Checked again: the clock or the record may have changed while the video played.
    if (!RecordTime::HasServerTime() || record.IsDuration_Tiral() || record.IsCooldown_Trial())
    {
        lumar::Log::Warning("midas tap: trial no longer possible after the video; not started");
        return;
    }
    // The record must be activated before the presentation starts, or TrialRoutine would find no
    // running trial and go straight on to the cool-down.
    record.ActivateTrial(*row);
    user->Save(false);
    StartTrialPresentation();
}

void CMidasTapManager::StartTrialPresentation()
{
    const RefMidasTap* row = RefMidasTap::Find();
    if (row == nullptr)
        return;
    is_active = true;
    Screens().Active_Trial(*row, Record());
    // A routine left from an earlier trial or cool-down is stopped, so that only one follows the
    // record.
    if (trialRoutine_.isRunning())
        StopCoroutine(trialRoutine_);
    trialRoutine_ = StartCoroutine(TrialRoutine());
}

lumar::Routine CMidasTapManager::TrialRoutine()
{
    // The record is asked anew every frame, so a changed end time takes effect without restarting
    // the routine.
    while (Record().IsDuration_Tiral())
        co_await lumar::WaitForEndOfFrame{};
    StartCooldownPresentation();
}

void CMidasTapManager::StartCooldownPresentation()
{
    const RefMidasTap* row = RefMidasTap::Find();
    if (row == nullptr)
        return;
    MidasTap& record = Record();
    // After a purchase made during the trial, the end of the trial must not switch the feature off
    // or break a hold.
    if (!record.is_bought)
    {
        is_active = false;
        // A hold of the ended trial stops with its effect.
        StopSwipe();
    }
    Screens().Finish_Trial(*row, record);
    if (trialRoutine_.isRunning())
        StopCoroutine(trialRoutine_);
    trialRoutine_ = StartCoroutine(CooldownRoutine());
}

lumar::Routine CMidasTapManager::CooldownRoutine()
{
    // With no cool-down running, the loop is skipped and the finish is shown at once.
    while (Record().IsCooldown_Trial())
        co_await lumar::WaitForEndOfFrame{};
    if (const RefMidasTap* row = RefMidasTap::Find())
        Screens().Finish_Cooldown(*row, Record());
}

void CMidasTapManager::OnBuy()
{
    const RefMidasTap* row = RefMidasTap::Find();
    if (row == nullptr || !user)
        return;
    MidasTap& record = Record();
    // A repeated purchase answer applies once.
    if (record.is_bought)
        return;
    record.Bought();
    user->Save(false);
    is_active = true;
    Screens().Bought(*row, record);
}

void CMidasTapManager::Update()
{
    if (!is_active)
        return;
    // A stopped hold does not resume by itself: StartSwipe needs a touch that has just begun, so
    // after a popup the finger has to be lifted and set down again.
    if (Screens().IsPopup() || !PointerHeld() || PointerReleased())
        StopSwipe();
    else if (PointerWentDown())
        StartSwipe();
}

void CMidasTapManager::StartSwipe()
{
    // A touch that begins over the UI starts no hold, even if it slides off later.
    if (!is_active || Screens().IsPointerOverUI())
        return;
    const float speed = GetSpeed();
    // The routine divides by the speed, so it has to be above 0.
    if (speed <= 0.0f)
        return;
    StopSwipe();
    holdTicks_ = 0;
    swipe_routine = StartCoroutine(SwipeRoutine(speed));
}

void CMidasTapManager::StopSwipe()
{
    // Update comes here on every frame without a touch; the test keeps HideEffect to holds that
    // were really running.
    if (!swipe_routine.isRunning())
        return;
    StopCoroutine(swipe_routine);
    swipe_routine = {};
    Screens().HideEffect();
}

lumar::Routine CMidasTapManager::SwipeRoutine(float speed)
{
    // A touch lifted within this delay is stopped before its first tick, so a short tap adds none.
    co_await lumar::WaitForSeconds{kStartDelay};
    const float interval = 1.0f / speed;
    float elapsed = 0.0f;
    int count = 0;
    while (true)
    {
        co_await lumar::WaitForEndOfFrame{};
        elapsed += lumar::Time::deltaTime();
        lumar::render::Camera* camera = lumar::render::Camera::main();
        // Camera::main() is null while the main camera is disabled.
        if (camera == nullptr || Screens().IsPointerOverUI())
        {
            Screens().HideEffect();
            continue;
        }
        // The remainder of a tick is carried, so the rate does not depend on the frame rate.
        bool ticked = false;
        // At speed 4 the interval is 0.25 s: 0.6 s elapsed gives two ticks and carries 0.1 s over
        // to the next frame.
        while (elapsed >= interval)
        {
            // Tested before every tick, not once a frame, so that a switch-off while an earlier
            // tick was handled drops the remaining ones.
            if (!is_active)
            {
                // The routine ends itself here without StopSwipe, so it clears the handle and
                // hides the effect on its own.
                swipe_routine = {};
                Screens().HideEffect();
                co_return;
            }
            // The count starts at 0, so the first tick taps at once. Were kTicksPerTap 5, ticks 1,
            // 6 and 11 would tap.
            if (count % kTicksPerTap == 0)
            {
                user->HandleMessage(GAME_MESSAGE::SCREEN_TAP);
                count = 0;
            }
            ++count;
            ++holdTicks_;
            elapsed -= interval;
            ticked = true;
        }
        // The effect is placed once a frame, however many ticks the frame made up, and stays as it
        // was on frames without a tick.
        if (ticked)
        {
            Screens().ShowEffect(camera->ScreenPointToRay(PointerPosition()).GetPoint(kEffectDistance));
        }
    }
}

} // namespace ExpansionMap
